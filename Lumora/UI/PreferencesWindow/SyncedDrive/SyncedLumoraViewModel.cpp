/*
 * Follows one drive in the cached user data and turns clicks on its page into jobs, router moves
 * and sheet flags. start() takes a first value from the snapshot and then live values from the
 * publisher; both end in updateMainSynchro(), which sets the mode, emits changed() and reloads the
 * excluded folders when the synchronisation is a different one. Background tasks carry a guard and
 * drop their result once the model is gone. Sheets and alerts are not opened here: flags are
 * raised, and the view acts on them.
 */
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraViewModel.h"

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {
std::optional<UISynchro> displayed(const std::optional<Synchro> &synchro)
{
    return synchro ? std::optional(UISynchro(*synchro)) : std::nullopt;
}
} // namespace

// The storeOnline mode holds only until updateMainSynchro() resets it from the drive's state.
// Nothing is fetched or observed before start().
SyncedLumoraViewModel::SyncedLumoraViewModel(QuorvantixDI::SimpleResolvable &container, UIDrive drive, qint64 userDbId,
                                             SyncCreatorFactory creatorFactory, QObject *parent)
    : QObject(parent), m_container(container), m_drive(std::move(drive)), m_userDbId(userDbId),
      m_creatorFactory(std::move(creatorFactory)), m_matomo(container.resolve<MatomoUtils>()),
      m_mainSynchroMode(
          container, QStringLiteral("SyncedLumora.switchSynchroMode"), UISynchroMode::storeOnline,
          [this] { Q_EMIT changed(); }, [this](const std::exception_ptr &) { m_isShowingGenericError = true; })
{
}

SyncedLumoraViewModel::~SyncedLumoraViewModel() = default;

// Copies the synchronisation out of the drive, so the result stays valid when the caller's drive
// is a short-lived local, as in start().
std::optional<Synchro> SyncedLumoraViewModel::mainSynchro(const Drive &drive)
{
    const Synchro *main = drive.mainSynchro();
    return main ? std::optional(*main) : std::nullopt;
}

void SyncedLumoraViewModel::start()
{
    if (m_started)
        return;
    m_started = true;
    const qint32 driveDbId = this->driveDbId().value;
    const auto cache = m_container.resolve<CoherentCacheObservable>();
    // The snapshot value lets the page fill without waiting for the publisher. If the drive is not
    // in the cache, the publisher alone supplies the state.
    if (const std::optional<Drive> drive = UsersObservation::drive(cache->usersSnapshot(), driveDbId))
        Platform::runDetached(fetchSynchros(mainSynchro(*drive)), QStringLiteral("SyncedLumora.fetchSynchros"));

    m_driveSubscription = m_container.resolve<UsersObservation>()->drivePublisher(driveDbId).receiveOnMain().sink(
        [this](const std::optional<Drive> &drive) {
            // Set even when no drive is reported, so a slower fetchSynchros() cannot bring back a
            // synchronisation the live data has already dropped.
            m_hasLiveDrive = true;
            updateMainSynchro(drive ? displayed(mainSynchro(*drive)) : std::nullopt);
        });
    m_conversionSubscription =
        m_container.resolve<VFSConversionCacheObservable>()->convertingSynchroIdsPublisher().receiveOnMain().sink(
            [this](const QSet<qint32> &ids) { setConvertingSynchroIds(ids); });
}

// Asks whether a conversion is running before it publishes the snapshot value; without a main
// synchronisation or a conversion cache, the answer stays no.
QCoro::Task<> SyncedLumoraViewModel::fetchSynchros(std::optional<Synchro> main)
{
    const Platform::TaskGuard guard(this, m_container.lifetime());
    bool converting = false;
    if (main) {
        if (const auto conversions = m_container.resolve<VFSConversionCaching>())
            converting = co_await conversions->isConverting(main->dbId);
    }
    // A value from the publisher is newer than the snapshot this started from.
    if (!guard || m_hasLiveDrive)
        co_return;
    // Known before the modes are set, so a conversion under way keeps them.
    if (converting)
        m_convertingSynchroIds.insert(main->dbId);
    updateMainSynchro(displayed(main));
}

bool SyncedLumoraViewModel::isUpdatingMainSynchroMode() const
{
    return m_mainSynchro && m_convertingSynchroIds.contains(qint32(m_mainSynchro->dbId));
}

void SyncedLumoraViewModel::updateMainSynchro(std::optional<UISynchro> synchro)
{
    // Worked out before the value is moved away on the next line. The member in turn has to be
    // stored before isUpdatingMainSynchroMode(), which reads it.
    const UISynchroMode mode = SynchroModeSwitch::modeOf(synchro && synchro->useVirtualFileSystem);
    m_mainSynchro = std::move(synchro);
    // During a conversion the mode on display is kept, rather than overwritten from the drive's
    // data.
    if (!isUpdatingMainSynchroMode())
        m_mainSynchroMode.reset(mode);
    const std::optional<qint64> key = m_mainSynchro ? std::optional(m_mainSynchro->dbId) : std::nullopt;
    // Only a different id calls the loader: 7 followed by 7 with a new path does not, 7 followed
    // by 9 does, and 7 followed by none calls it just to void a load under way.
    const bool keyChanged = key != m_blacklistKey;
    m_blacklistKey = key;
    Q_EMIT changed();
    if (keyChanged)
        fetchBlacklistedNodes();
}

void SyncedLumoraViewModel::setConvertingSynchroIds(QSet<qint32> ids)
{
    // An equal set would only cause a needless refresh of the page.
    if (ids == m_convertingSynchroIds)
        return;
    m_convertingSynchroIds = std::move(ids);
    Q_EMIT changed();
}

void SyncedLumoraViewModel::fetchBlacklistedNodes()
{
    // A load started for an earlier synchronisation no longer writes.
    m_blacklistLoads.advance();
    if (!m_mainSynchro)
        return;
    Platform::runDetached(fetchBlacklistedNodes(qint32(m_mainSynchro->dbId),
                                                Platform::TaskGuard(this, m_blacklistLoads, m_container.lifetime())),
                          QStringLiteral("SyncedLumora.fetchBlacklistedNodes"));
}

// The guard also carries the load counter: if the load for 7 is still waiting when 9 becomes the
// main synchronisation, its answer is dropped. The error path tests only the owner and the
// container, so the failure of an outdated load is still reported.
QCoro::Task<> SyncedLumoraViewModel::fetchBlacklistedNodes(qint32 synchroDbId, Platform::TaskGuard guard)
{
    QuorvantixDI::SimpleResolvable *container = &m_container;
    try {
        const QStringList nodeIds = co_await BlacklistJobs(container).getBlacklistedNodeList(synchroDbId);
        if (!guard)
            co_return;
        m_blacklistNodes = QSet<QString>(nodeIds.begin(), nodeIds.end());
        Q_EMIT changed();
    } catch (...) {
        // The page keeps what it had; Manage stays off until a load succeeds.
        if (guard.ownerAlive() && guard.containerAlive())
            SentryDebug::captureError(QStringLiteral("[LM] Failed to load the excluded folders"),
                                      std::current_exception(), *container);
    }
}

Binding<UISynchroMode> SyncedLumoraViewModel::mainSynchroModeBinding()
{
    // The setter holds a QPointer, so a late write after the model is deleted does nothing.
    return Binding<UISynchroMode>([this] { return m_mainSynchroMode.mode(); },
                                  [self = QPointer(this)](const UISynchroMode &mode) {
                                      if (self)
                                          self->setMainSynchroMode(mode);
                                  });
}

void SyncedLumoraViewModel::setMainSynchroMode(UISynchroMode mode)
{
    m_mainSynchroMode.setMode(mode, m_mainSynchro ? std::optional(qint32(m_mainSynchro->dbId)) : std::nullopt);
}

Binding<bool> SyncedLumoraViewModel::isShowingGenericErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; },
        [this](const bool &value) {
            // Writing back the value already held stops here; otherwise a write made during a
            // refresh could set off changed() again.
            if (value == m_isShowingGenericError)
                return;
            m_isShowingGenericError = value;
            Q_EMIT changed();
        });
}

SynchroConfiguration SyncedLumoraViewModel::configuration() const
{
    return SynchroConfiguration::defaultFor(m_drive);
}

void SyncedLumoraViewModel::mainSynchroModeSwitchAnswered(UISynchroMode pending, bool confirmed)
{
    m_mainSynchroMode.recordAnswer(MatomoUtils::EventCategory::driveManagementPage(), pending, confirmed);
}

void SyncedLumoraViewModel::track(const QString &name)
{
    m_matomo->track(MatomoUtils::EventCategory::driveManagementPage(), MatomoUtils::UserAction::click, name);
}

void SyncedLumoraViewModel::openLocalFolder()
{
    // Without a main synchronisation there is no local path to open, and the click is not recorded
    // either.
    if (!m_mainSynchro)
        return;
    track(QStringLiteral("openSyncDir"));
    m_container.resolve<Platform::URLOpening>()->open(m_mainSynchro->localPath);
}

void SyncedLumoraViewModel::openRemoteFolder()
{
    track(QStringLiteral("openRemoteSyncDir"));
    const SyncedRemoteDriveId driveId{qint32(m_drive.driveId)};
    m_container.resolve<Platform::URLOpening>()->open(
        URLConstants::lumora(*m_container.resolve<ServiceHosts>(), driveId.value));
}

void SyncedLumoraViewModel::navigateToManageSynchro()
{
    track(QStringLiteral("showItemExclusion"));
    if (!m_mainSynchro)
        return;
    // The ids come from the drive as the mirror holds it, not from what the page was given.
    const auto cache = m_container.resolve<CoherentCacheObservable>();
    // Comes back empty if the cache does not hold the drive at this moment; no page is opened
    // then.
    const std::optional<Drive> drive = UsersObservation::drive(cache->usersSnapshot(), driveDbId().value);
    if (!drive)
        return;
    const SyncedRemoteDriveId driveId{drive->driveId};
    m_container.resolve<ViewRouter<PreferencesViewTab>>()->append(
        PreferencesViewDetail::blacklist(drive->userDbId, driveId.value, m_mainSynchro->dbId, std::nullopt));
}

void SyncedLumoraViewModel::navigateToAdvancedSynchro()
{
    track(QStringLiteral("manageAdvancedSync"));
    m_container.resolve<ViewRouter<PreferencesViewTab>>()->append(PreferencesViewDetail::advancedSynchros(m_drive));
}

void SyncedLumoraViewModel::enableMainSynchro()
{
    track(QStringLiteral("create"));
    m_isShowingSynchronizeDriveView = true;
    Q_EMIT changed();
}

void SyncedLumoraViewModel::hideSynchronizeDriveView()
{
    // Both the sheet's callback and configureMainSynchro() come here; whichever is second finds
    // the flag down and emits nothing.
    if (!m_isShowingSynchronizeDriveView)
        return;
    m_isShowingSynchronizeDriveView = false;
    Q_EMIT changed();
}

// Receives the outcome of the flow sheet. An empty list leaves nothing to create and just closes
// the sheet; otherwise only the first configuration is used, as the page sets up a single main
// synchronisation. The creator factory is called anew for each run.
QCoro::Task<> SyncedLumoraViewModel::configureMainSynchro(QList<SynchroConfiguration> configurations)
{
    if (configurations.isEmpty()) {
        hideSynchronizeDriveView();
        co_return;
    }
    const Platform::TaskGuard guard(this, m_container.lifetime());
    bool failed = false;
    try {
        co_await synchronizeDrive(m_container, driveDbId(), m_creatorFactory(), configurations.constFirst());
    } catch (...) {
        // The error is only noted here, so that success and failure share the guard check and the
        // closing of the sheet; the alert then follows with its own changed().
        failed = true;
    }
    if (!guard)
        co_return;
    hideSynchronizeDriveView();
    if (failed) {
        m_isShowingGenericError = true;
        Q_EMIT changed();
    }
}

// The arguments other than the container are taken by value, since they must last through the
// wait. The drive is looked up in the cache at this moment, and a missing one throws, which
// configureMainSynchro() turns into the generic alert.
QCoro::Task<> SyncedLumoraViewModel::synchronizeDrive(QuorvantixDI::SimpleResolvable &container,
                                                      SyncedDriveDbId driveDbId, std::shared_ptr<SyncCreator> creator,
                                                      SynchroConfiguration configuration)
{
    const auto cache = container.resolve<CoherentCacheObservable>();
    std::optional<Drive> drive = UsersObservation::drive(cache->usersSnapshot(), driveDbId.value);
    if (!drive)
        throw CacheError::driveNotFound(driveDbId.value);
    // Built before the await: a temporary inside it would be destroyed twice by the compiler.
    NewSyncCandidate candidate{SyncOrigin::storedDrive(std::move(*drive)), SyncRemoteFolder::lumoraRoot(),
                               configuration.localFolder.url, configuration.blackList, configuration.useNimbra};
    co_await creator->create(std::move(candidate));
}

void SyncedLumoraViewModel::askToRemoveMainSynchro()
{
    if (!m_mainSynchro)
        return;
    // A copy, so the request keeps its target if the main synchronisation changes while the sheet
    // is open.
    m_synchroToDelete = m_mainSynchro;
    Q_EMIT changed();
}

// Has to run once the request is over: while the value is set, a refresh that finds no sheet open
// presents the confirmation again.
void SyncedLumoraViewModel::clearSynchroToDelete()
{
    m_synchroToDelete.reset();
}

// A null pointer means that the removal succeeded, and the router moves on to the accounts page; a
// failure stays on this page and raises the alert.
void SyncedLumoraViewModel::handleSynchroIsDeleted(const std::exception_ptr &failure)
{
    if (failure) {
        m_isShowingGenericError = true;
        Q_EMIT changed();
        return;
    }
    m_container.resolve<ViewRouter<PreferencesViewTab>>()->append(PreferencesViewDetail::accounts());
}

} // namespace Lumora
