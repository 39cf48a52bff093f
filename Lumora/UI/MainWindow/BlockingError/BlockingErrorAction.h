#pragma once

#include "LumoraCore/Models/DTOs/BlockingSynchroError.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"

#include <QString>

namespace Lumora {

// What the blocking-error pane's button does for one kind of error, and the usage event it
// sends first.
struct BlockingErrorAction {
    enum class Effect { openDriveWebPage, openShop, restartSynchro, signIn };

    const MatomoUtils::EventCategory *category;
    QString eventName;
    Effect effect;

    static BlockingErrorAction of(BlockingSynchroError error, bool isAdmin);
    // Kinds a restart could make worse stay disabled while the on-demand mode is converted.
    static bool isButtonEnabled(BlockingSynchroError error, bool isAdmin, bool isConverting);
};

} // namespace Lumora
