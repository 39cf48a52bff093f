#pragma once

#include "LumoraCore/Models/DTOs/BlockingSynchroError.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QString>

#include <optional>

namespace Lumora {

class LumoraLocalizable;

// The pane shown in place of a synchronisation that cannot run at all: its texts, action,
// badge and the drive, synchronisation and error it concerns. Texts are read from the texts
// given when the value is built; the badge keeps its picture by asset and its colours by
// token, so two values built alike are equal.
struct UIBlockingError {
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> actionTitle;
    bool isLoading = false;
    UIDrive drive;
    UISynchro synchro;
    ImageAsset badgeIcon;
    ColorToken badgeBackgroundColor;
    ColorToken badgeColor;
    BlockingSynchroError error;

    // Every field but the three given ones comes from the error (and, for an expired
    // subscription, from whether the user administers the drive).
    UIBlockingError(UIDrive uiDrive, UISynchro uiSynchro, BlockingSynchroError error, const LumoraLocalizable &texts);

    // Absent when nothing blocks the synchronisation.
    static std::optional<UIBlockingError> fromDrive(const Drive &drive, const Synchro &synchro,
                                                    std::optional<BlockingSynchroError> error,
                                                    const LumoraLocalizable &texts);

    bool operator==(const UIBlockingError &) const = default;

    // One row of the table that fills the pane; defined beside the table.
    struct Pane;

private:
    UIBlockingError(UIDrive uiDrive, UISynchro uiSynchro, BlockingSynchroError error, const Pane &pane,
                    const LumoraLocalizable &texts);
};

} // namespace Lumora
