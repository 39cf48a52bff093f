/*
 * Decides from the kind of error, and for notRenew also from the user's admin right, which event
 * the button sends and what it does. A second switch decides whether the button can be pressed.
 * The two belong together: the kinds that restart the synchronisation are the ones that wait for a
 * conversion to end.
 */
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorAction.h"

namespace Lumora {

namespace {
const QString kOpenRenewWeb = QStringLiteral("openRenewWeb");
const QString kStartSync = QStringLiteral("startSync");
const QString kOpenSignInWeb = QStringLiteral("openSignInWeb");
} // namespace

BlockingErrorAction BlockingErrorAction::of(BlockingSynchroError error, bool isAdmin)
{
    using Category = MatomoUtils::EventCategory;
    switch (error) {
    case BlockingSynchroError::asleep:
        // This kind and wakingUp share a category, so the event name tells them apart.
        return {&Category::asleepErrorPage(), kOpenRenewWeb, Effect::openDriveWebPage};
    case BlockingSynchroError::wakingUp:
        return {&Category::asleepErrorPage(), kStartSync, Effect::restartSynchro};
    case BlockingSynchroError::notRenew:
        // An admin is sent to the shop; anyone else can only try the synchronisation again.
        return isAdmin ? BlockingErrorAction{&Category::notRenewErrorPage(), kOpenRenewWeb, Effect::openShop}
                       : BlockingErrorAction{&Category::notRenewErrorPage(), kStartSync, Effect::restartSynchro};
    case BlockingSynchroError::maintenance:
        return {&Category::maintenanceErrorPage(), kStartSync, Effect::restartSynchro};
    case BlockingSynchroError::accessDenied:
        return {&Category::driveAccessDeniedPage(), kStartSync, Effect::restartSynchro};
    case BlockingSynchroError::loggingError:
        return {&Category::loginErrorPage(), kOpenSignInWeb, Effect::signIn};
    }
    // A value outside the enum is treated like a login error.
    return {&Category::loginErrorPage(), kOpenSignInWeb, Effect::signIn};
}

bool BlockingErrorAction::isButtonEnabled(BlockingSynchroError error, bool isAdmin, bool isConverting)
{
    switch (error) {
    case BlockingSynchroError::asleep:
    case BlockingSynchroError::loggingError:
        return true;
    case BlockingSynchroError::notRenew:
        // The shop does not touch the synchronisation, so an admin need not wait; for others the
        // button restarts it.
        return isAdmin || !isConverting;
    case BlockingSynchroError::wakingUp:
    case BlockingSynchroError::maintenance:
    case BlockingSynchroError::accessDenied:
        return !isConverting;
    }
    return !isConverting;
}

} // namespace Lumora
