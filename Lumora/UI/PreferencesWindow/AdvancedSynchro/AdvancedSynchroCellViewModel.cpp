/*
 * Holds the state behind one cell and carries out its commands. appear() starts the two sources of
 * live state, a one-time load of the excluded folders and a subscription to the conversion state,
 * and each reports through changed(). Mode changes are handed to m_synchroMode, which calls back
 * on a change or a failure. Work that waits on the cache or the engine runs in detached coroutines
 * holding a GuardedOwner, which they test after each wait, because the cell may be gone by then.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellViewModel.h"

#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroEvents.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// Members are initialised in the order of their declaration, so m_synchro must stay declared ahead
// of m_synchroMode, whose starting mode is read from it.
AdvancedSynchroCellViewModel::AdvancedSynchroCellViewModel(UISynchro synchro, std::optional<qint64> userDbId,
                                                           std::optional<qint64> driveId,
                                                           std::function<void()> onDelete,
                                                           QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_synchro(std::move(synchro)), m_userDbId(userDbId), m_driveId(driveId),
      m_onDelete(std::move(onDelete)), m_container(container),
      m_synchroMode(
          container, QStringLiteral("Advanced sync mode switch"),
          SynchroModeSwitch::modeOf(m_synchro.useVirtualFileSystem), [this] { Q_EMIT changed(); },
          [this](const std::exception_ptr &failure) {
              SentryDebug::captureError(QStringLiteral("[LM] Failed to switch the advanced synchronisation's mode"),
                                        failure, m_container);
              m_isShowingGenericError = true;
          })
{
}

Binding<UISynchroMode> AdvancedSynchroCellViewModel::synchroModeBinding()
{
    // A copy of this binding may outlive the view model. Reads then return the mode held when the
    // binding was made, and writes do nothing.
    return Binding<UISynchroMode>(
        [self = QPointer(this), fallback = m_synchroMode.mode()] {
            return self ? self->m_synchroMode.mode() : fallback;
        },
        [self = QPointer(this)](const UISynchroMode &mode) {
            if (self)
                self->setSynchroMode(mode);
        });
}

Binding<bool> AdvancedSynchroCellViewModel::isShowingGenericErrorBinding()
{
    return Binding<bool>(
        this, [this] { return m_isShowingGenericError; }, [this](const bool &value) { setShowingGenericError(value); });
}

void AdvancedSynchroCellViewModel::appear()
{
    // The view calls this at each show event. Without the flag, a second one would load the
    // folders again and replace the subscription.
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    Platform::runDetached(
        fetchBlacklistedNodes(Platform::GuardedOwner<AdvancedSynchroCellViewModel>(this, m_container.lifetime())),
        QStringLiteral("Advanced sync excluded folders"));
    if (const auto conversions = m_container.resolve<VFSConversionCacheObservable>()) {
        const Platform::GuardedOwner<AdvancedSynchroCellViewModel> self(this, m_container.lifetime());
        // Delivery moves to the main thread because changed() leads straight to widget updates.
        m_conversionSubscription = conversions->isConvertingPublisher(static_cast<qint32>(m_synchro.dbId))
                                       .receiveOnMain()
                                       .sink([self](bool isConverting) {
                                           // A value equal to the current one is dropped, so
                                           // changed() fires here just for a real switch.
                                           if (!self || self->m_isConverting == isConverting)
                                               return;
                                           self->m_isConverting = isConverting;
                                           Q_EMIT self->changed();
                                       });
    }
}

void AdvancedSynchroCellViewModel::setSynchroMode(UISynchroMode mode)
{
    m_synchroMode.setMode(mode, static_cast<qint32>(m_synchro.dbId));
}

QCoro::Task<>
AdvancedSynchroCellViewModel::fetchBlacklistedNodes(Platform::GuardedOwner<AdvancedSynchroCellViewModel> self)
{
    // Taken while the owner is still there; after the wait below, self has to be tested before it
    // is used.
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    QStringList nodes;
    try {
        nodes = co_await BlacklistJobs(&container).getBlacklistedNodeList(static_cast<qint32>(self->m_synchro.dbId));
    } catch (...) {
        // The failure is reported but raises no alert. m_blacklistNodes keeps no value, so Manage
        // stays disabled in the view.
        if (self)
            SentryDebug::captureError(QStringLiteral("[LM] Failed to load the excluded folders"),
                                      std::current_exception(), container);
        co_return;
    }
    if (!self)
        co_return;
    // An empty answer still sets a value, and that is what tells "nothing excluded" from "not
    // loaded". Duplicate ids collapse in the set.
    self->m_blacklistNodes = QSet<QString>(nodes.cbegin(), nodes.cend());
    Q_EMIT self->changed();
}

void AdvancedSynchroCellViewModel::modeSwitchAnswered(UISynchroMode pending, bool confirmed)
{
    m_synchroMode.recordAnswer(MatomoUtils::EventCategory::advancedSettingsPage(), pending, confirmed);
}

void AdvancedSynchroCellViewModel::openInFinder()
{
    // The event is tracked before the opener is looked up, so it counts even if none is found.
    AdvancedSynchroEvents::track(m_container, AdvancedSynchroEvents::kOpenSyncDir);
    if (const auto opener = m_container.resolve<Platform::URLOpening>())
        opener->open(m_synchro.localPath);
}

void AdvancedSynchroCellViewModel::openInBrowser()
{
    AdvancedSynchroEvents::track(m_container, AdvancedSynchroEvents::kOpenRemoteSyncDir);
    // The drive has to be fetched from the cache before the address can be built, so this returns
    // at once and the browser opens later.
    Platform::runDetached(
        openRemoteFolder(Platform::GuardedOwner<AdvancedSynchroCellViewModel>(this, m_container.lifetime())),
        QStringLiteral("Advanced sync remote folder"));
}

QCoro::Task<> AdvancedSynchroCellViewModel::openRemoteFolder(Platform::GuardedOwner<AdvancedSynchroCellViewModel> self)
{
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    // Copied before the wait, so the id used afterwards is the one the cell had at the click.
    const std::optional<QString> targetNodeId = self->m_synchro.targetNodeId;
    const auto cache = container.resolve<CoherentCache>();
    if (!cache)
        co_return;
    const std::optional<Drive> drive = co_await cache->getDrive(static_cast<qint32>(self->m_synchro.driveDbId));
    // With no drive or no remote folder id there is no address to build, and the command ends
    // without an alert.
    if (!self || !drive || !targetNodeId)
        co_return;
    const auto generator = container.resolve<NodeURLGenerator>();
    const auto opener = container.resolve<Platform::URLOpening>();
    // Two different ids are in play: driveDbId found the drive in the cache, while the address is
    // built from that drive's own driveId.
    if (generator && opener)
        opener->open(generator->remoteURL(*targetNodeId, drive->driveId));
}

void AdvancedSynchroCellViewModel::navigateToManageSynchro()
{
    // The exclusion page is addressed by both ids, so without either one nothing is opened or
    // tracked.
    if (!m_userDbId || !m_driveId)
        return;
    AdvancedSynchroEvents::track(m_container, AdvancedSynchroEvents::kShowItemExclusion);
    if (const auto router = m_container.resolve<ViewRouter<PreferencesViewTab>>())
        router->append(
            PreferencesViewDetail::blacklist(*m_userDbId, *m_driveId, m_synchro.dbId, m_synchro.targetNodeId));
}

void AdvancedSynchroCellViewModel::remove()
{
    AdvancedSynchroEvents::track(m_container, AdvancedSynchroEvents::kDelete);
    // The deletion itself is left to the callback given at construction; this object does not
    // change its own state.
    if (m_onDelete)
        m_onDelete();
}

void AdvancedSynchroCellViewModel::setShowingGenericError(bool value)
{
    // An unchanged value sends no signal, so the alert writing back its current state does not set
    // off another refresh.
    if (m_isShowingGenericError == value)
        return;
    m_isShowingGenericError = value;
    Q_EMIT changed();
}

} // namespace Lumora
