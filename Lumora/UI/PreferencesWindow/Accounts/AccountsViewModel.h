#pragma once

#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;
struct SynchroConfiguration;

// What the Accounts pane asks of the rest of the application: its usage events, the onboarding
// window, the drive page on the preferences router, new synchronisations (each through a fresh
// creator from the pane's factory) and signing users out. Shared by the page, its user sections
// and their drive rows; GUI thread only.
class AccountsViewModel {
public:
    // The usage events, all "click" in the accounts page's category.
    static constexpr const char *kOpenOnboarding = "openOnboarding";
    static constexpr const char *kOpenDriveSettings = "openDriveSettings";
    static constexpr const char *kDisconnect = "disconnect";
    static constexpr const char *kCancelDisconnect = "cancelDisconnect";
    static constexpr const char *kConfirmDisconnect = "confirmDisconnect";

    AccountsViewModel(QuorvantixDI::SimpleResolvable &container, SyncCreatorFactory creatorFactory);

    void track(const char *name) const;
    // Does nothing without an application delegate.
    void openOnboardingWindow() const;
    // The button below the users: opens the onboarding window, then records it.
    void connectAccount() const;
    // Records the event, then pushes the synchronised drive's page on the preferences router.
    void manageSynchronizedDrive(const UIDrive &drive, qint64 userDbId) const;

    // Creates the synchronisation of the configuration's available drive on its root. Throws the
    // creator's failure, or CacheError::driveNotFound when the mirror no longer offers the drive to
    // the user (then nothing is created).
    QCoro::Task<> synchronizeDrive(SynchroConfiguration configuration, qint64 userDbId) const;
    // Asks the engine to delete the user; throws its failure.
    QCoro::Task<> deleteUser(qint64 userDbId) const;

private:
    QuorvantixDI::SimpleResolvable &m_container;
    SyncCreatorFactory m_creatorFactory;
    std::shared_ptr<MatomoUtils> m_matomo;
};

} // namespace Lumora
