#pragma once

#include "LumoraCore/Models/DTOs/BlockingSynchroError.h"
#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/SynchroErrors/SynchroError.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroContext.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroNodeContext.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"
#include "LumoraCoreUI/DisplayValues/UIDriveContext.h"

#include <QIcon>

namespace Lumora {

// Ready-made sample models for design-time renderings of screens, and for the rows drawn
// redacted while the advanced synchronisations of a drive load. Each sample is made on first
// use and kept; samples that refer to others use those very ones, so they agree.
struct PreviewHelper {
    PreviewHelper() = delete;

    // The avatar picture of the sample user, from this library's own resources.
    static const QIcon &userImage();
    static const UIUser &user();
    static const UIAccount &account();

    static const UIDrive &drive1();
    static const UIDrive &drive2();
    static const UIDriveContext &driveContext1();
    static const UIAvailableDrive &availableDrive1();
    static const UIAvailableDrive &availableDrive2();

    static const UISynchro &synchro();
    static const UISynchroContext &synchroContext();
    static const UISynchroNode &synchroNode1();
    static const UISynchroNode &synchroNode2();
    static const UISynchroNode &synchroNode3();
    static const UISynchroNodeContext &synchroNodeContext();
    static const UISynchroNodeContext &synchroNodeContext2();

    static const SynchroError &synchroError();
    static const VersionInfo &versionInfo();

    // Built anew on every call, for drive1 and synchro.
    static UIBlockingError blockingErrorFor(BlockingSynchroError syncError, const LumoraLocalizable &texts);
};

} // namespace Lumora
