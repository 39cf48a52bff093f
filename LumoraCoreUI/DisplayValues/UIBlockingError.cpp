/*
 * Turns a blocking error into the pane that explains it, using a table of constant rows. fromDrive
 * returns early when there is no error; otherwise the public constructor picks a row with paneRow
 * and hands it to the private one, which calls the row's text getters on the given texts and its
 * icon function. The rows hold member pointers rather than strings, so the table is independent of
 * language and the wording is fixed only when a pane is built.
 */
#include "LumoraCoreUI/DisplayValues/UIBlockingError.h"

#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

// One row of the pane table.
struct UIBlockingError::Pane {
    using Text = QString (LumoraLocalizable::*)() const;

    // Has no null test where it is called, so each row must set it.
    Text title;
    Text subtitle; // nullptr: none
    // Called without a null test as well, although the pane's own actionTitle is optional.
    Text actionTitle;
    bool isLoading;
    // A function rather than an image, so the asset is fetched when a pane is built and not when
    // the static rows are initialised.
    ImageAsset (*badgeIcon)();
    ColorToken badgeBackgroundColor;
    ColorToken badgeColor;
};

namespace {

using L = LumoraLocalizable;
using PaneRow = UIBlockingError::Pane;

// The null subtitle gives a pane whose subtitle is absent, not empty.
const PaneRow kAsleep{
    .title = &L::driveAsleepErrorTitle,
    .subtitle = nullptr,
    .actionTitle = &L::buttonWakeUp,
    .isLoading = false,
    .badgeIcon = &LumoraResources::moonSleep,
    .badgeBackgroundColor = ColorToken::statusLightSecurity,
    .badgeColor = ColorToken::statusMediumSecurity,
};
// The one row with isLoading set; it still offers a refresh action.
const PaneRow kWakingUp{
    .title = &L::driveWakingUpErrorTitle,
    .subtitle = &L::driveWakingUpErrorDescription,
    .actionTitle = &L::buttonRefresh,
    .isLoading = true,
    .badgeIcon = &LumoraResources::sun,
    .badgeBackgroundColor = ColorToken::statusLightSecurity,
    .badgeColor = ColorToken::statusMediumSecurity,
};
// Differs from kNotRenew only in subtitle and action: an administrator is offered the subscription
// update, other users a refresh.
const PaneRow kNotRenewAdmin{
    .title = &L::driveLockedErrorTitle,
    .subtitle = &L::driveLockedAdminErrorDescription,
    .actionTitle = &L::buttonUpdateSubscription,
    .isLoading = false,
    .badgeIcon = &LumoraResources::warning,
    .badgeBackgroundColor = ColorToken::statusLightWarning,
    .badgeColor = ColorToken::statusMediumWarning,
};
const PaneRow kNotRenew{
    .title = &L::driveLockedErrorTitle,
    .subtitle = &L::driveLockedErrorDescription,
    .actionTitle = &L::buttonRefresh,
    .isLoading = false,
    .badgeIcon = &LumoraResources::warning,
    .badgeBackgroundColor = ColorToken::statusLightWarning,
    .badgeColor = ColorToken::statusMediumWarning,
};
const PaneRow kMaintenance{
    .title = &L::errDriveMaintenanceTitle,
    .subtitle = &L::errDriveMaintenanceDescription,
    .actionTitle = &L::buttonRefresh,
    .isLoading = false,
    .badgeIcon = &LumoraResources::wrench,
    .badgeBackgroundColor = ColorToken::statusLightWarning,
    .badgeColor = ColorToken::statusMediumWarning,
};
const PaneRow kAccessDenied{
    .title = &L::driveAccessDeniedErrorTitle,
    .subtitle = &L::driveAccessDeniedErrorDescription,
    .actionTitle = &L::buttonRetry,
    .isLoading = false,
    .badgeIcon = &LumoraResources::warning,
    .badgeBackgroundColor = ColorToken::statusLightWarning,
    .badgeColor = ColorToken::statusMediumWarning,
};
const PaneRow kLoggingError{
    .title = &L::driveLoggingErrorTitle,
    .subtitle = &L::driveLoggingErrorDescription,
    .actionTitle = &L::buttonLogin,
    .isLoading = false,
    .badgeIcon = &LumoraResources::doorArrowRight,
    .badgeBackgroundColor = ColorToken::statusLightNeutral,
    .badgeColor = ColorToken::statusMediumNeutral,
};

// Returns a reference to one of the rows above, which live as long as the program, so the
// constructor can read it without a copy.
const PaneRow &paneRow(BlockingSynchroError error, bool isAdmin)
{
    switch (error) {
    case BlockingSynchroError::asleep:
        return kAsleep;
    case BlockingSynchroError::wakingUp:
        return kWakingUp;
    case BlockingSynchroError::notRenew:
        // The only error for which isAdmin matters.
        return isAdmin ? kNotRenewAdmin : kNotRenew;
    case BlockingSynchroError::maintenance:
        return kMaintenance;
    case BlockingSynchroError::accessDenied:
        return kAccessDenied;
    case BlockingSynchroError::loggingError:
        return kLoggingError;
    }
    // A value outside the enumerators gets the access denied pane, so the returned reference has a
    // row to bind to.
    return kAccessDenied;
}

} // namespace

// uiDrive is copied into the delegated call while uiSynchro is moved: uiDrive.isAdmin is read in
// the same argument list, and C++ does not fix the order in which those arguments are evaluated.
UIBlockingError::UIBlockingError(UIDrive uiDrive, UISynchro uiSynchro, BlockingSynchroError aError,
                                 const LumoraLocalizable &texts)
    : UIBlockingError(uiDrive, std::move(uiSynchro), aError, paneRow(aError, uiDrive.isAdmin), texts)
{
}

// The subtitle pointer is tested before the call, so a null one becomes an absent value. The
// colours are stored as tokens, leaving their resolution to whoever paints the badge.
UIBlockingError::UIBlockingError(UIDrive uiDrive, UISynchro uiSynchro, BlockingSynchroError aError, const Pane &pane,
                                 const LumoraLocalizable &texts)
    : title((texts.*pane.title)()), subtitle(pane.subtitle ? std::optional((texts.*pane.subtitle)()) : std::nullopt),
      actionTitle((texts.*pane.actionTitle)()), isLoading(pane.isLoading), drive(std::move(uiDrive)),
      synchro(std::move(uiSynchro)), badgeIcon(pane.badgeIcon()), badgeBackgroundColor(pane.badgeBackgroundColor),
      badgeColor(pane.badgeColor), error(aError)
{
}

std::optional<UIBlockingError> UIBlockingError::fromDrive(const Drive &drive, const Synchro &synchro,
                                                          std::optional<BlockingSynchroError> error,
                                                          const LumoraLocalizable &texts)
{
    // Leaves before the drive and synchronisation are converted, so an unblocked one costs no
    // copies.
    if (!error)
        return std::nullopt;
    return UIBlockingError(UIDrive(drive), UISynchro(synchro), *error, texts);
}

} // namespace Lumora
