/*
 * Carries out what the Accounts pane's widgets ask for, looking up the router, the application
 * delegate and the drive cache in the container at each call; the analytics service alone is
 * resolved at construction and kept. Tracking and navigation quietly do nothing when their service
 * resolves to null. Creating a synchronisation and deleting a user instead return tasks, and their
 * failures reach whoever awaits them as exceptions.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsViewModel.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/UserJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AccountsViewModel::AccountsViewModel(QuorvantixDI::SimpleResolvable &container, SyncCreatorFactory creatorFactory)
    : m_container(container), m_creatorFactory(std::move(creatorFactory)), m_matomo(container.resolve<MatomoUtils>())
{
}

// The name is read as Latin-1, so event names must stay within that character set.
void AccountsViewModel::track(const char *name) const
{
    if (m_matomo)
        m_matomo->track(MatomoUtils::EventCategory::accountsSettingsPage(), MatomoUtils::UserAction::click,
                        QString::fromLatin1(name));
}

void AccountsViewModel::openOnboardingWindow() const
{
    if (const auto app = m_container.resolve<AppDelegating>())
        app->openOnboardingWindow();
}

void AccountsViewModel::connectAccount() const
{
    openOnboardingWindow();
    track(kOpenOnboarding);
}

void AccountsViewModel::manageSynchronizedDrive(const UIDrive &drive, qint64 userDbId) const
{
    track(kOpenDriveSettings);
    if (const auto router = m_container.resolve<ViewRouter<PreferencesViewTab>>())
        router->append(PreferencesViewDetail::syncedLumora(drive, userDbId));
}

QCoro::Task<> AccountsViewModel::synchronizeDrive(SynchroConfiguration configuration, qint64 userDbId) const
{
    // Copies in this frame: the pane may go while the engine works.
    QuorvantixDI::SimpleResolvable &container = m_container;
    // The container is kept by reference, so it must outlive this coroutine; the view model itself
    // is not touched after the first suspension.
    const SyncCreatorFactory creatorFactory = m_creatorFactory;
    const auto driveId = qint32(configuration.drive.id());
    const auto cache = container.resolve<CoherentCache>();
    // Stays empty without a cache too, so that case ends in the same driveNotFound as a drive that
    // is gone.
    std::optional<AvailableDrive> availableDrive;
    if (cache)
        availableDrive = co_await cache->getAvailableDrive(driveId, qint32(userDbId));
    // Gone meanwhile (signed out, or synchronised elsewhere): a failure rather than a silent
    // success, so the user learns that nothing was created.
    if (!availableDrive)
        throw CacheError::driveNotFound(driveId);
    NewSyncCandidate candidate{.origin = SyncOrigin::availableDrive(*availableDrive),
                               .remoteFolder = SyncRemoteFolder::lumoraRoot(),
                               .localFolder = configuration.localFolder.url,
                               .blackList = configuration.blackList,
                               .useNimbra = configuration.useNimbra};
    // Held in the coroutine's frame, which keeps the creator alive until create() has finished.
    const std::shared_ptr<SyncCreator> creator = creatorFactory();
    co_await creator->create(std::move(candidate));
}

// Not a coroutine itself: it passes on the job's task, so no frame of its own refers to the view
// model while the engine answers.
QCoro::Task<> AccountsViewModel::deleteUser(qint64 userDbId) const
{
    return UserJobs(&m_container).userDelete(qint32(userDbId));
}

} // namespace Lumora
