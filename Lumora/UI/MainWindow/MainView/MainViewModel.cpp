/*
 * Keeps one synchronisation selected and the router's tab in line with its blocking error. The
 * initial load and the live subscription both end in handleUpdatedSynchroContexts(), which either
 * refreshes the selection in place or asks for another through setCurrentSynchro(). That second
 * path goes back to the cache, and only its answer changes the context, the stored id and the tab.
 * Calls to the cache and the engine run as detached coroutines, which test their guard after
 * waiting and before they touch the model again.
 */
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"

#include "Lumora/UI/MainWindow/MainView/PauseResumeDecision.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

namespace Lumora {

namespace {

constexpr auto kWelcomeFlagAppStateKey = static_cast<LMC::AppStateKey>(MainViewModel::kWelcomeFlagKey);
// The engine holds the flag as text, and only an exact "1" shows the welcome block; any other
// answer hides it.
const QString kWelcomeShown = QStringLiteral("1");
const QString kWelcomeDismissed = QStringLiteral("0");

} // namespace

MainViewModel::MainViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : CurrentSynchroProviding(parent), m_container(container), m_coherentCache(&container),
      m_usersObservation(&container), m_vfsConversionCache(&container), m_router(&container),
      m_synchroStateObserver(&container), m_synchroNodesObserver(&container), m_synchroErrorsObserver(&container),
      m_synchroActions(&container)
{
    // Delivers the current set at once, then on the next turn like every later set.
    m_convertingSubscription =
        m_vfsConversionCache->convertingSynchroIdsPublisher().receiveOnMain().sink([this](const QSet<qint32> &ids) {
            m_convertingSynchroIds = ids;
            Q_EMIT changed();
        });

    Platform::runDetached(runInitialLoad(guard(), this), QStringLiteral("MainViewModel initial load"));

    // The map step comes before receiveOnMain(), so it goes through a QPointer and yields an empty
    // set once the model is gone. Duplicates are judged on the indexed display contexts, so a new
    // set that displays the same does not reach the sink.
    const QPointer<MainViewModel> owner(this);
    m_synchrosSubscription =
        m_usersObservation->allSynchrosPublisher()
            .map([owner](const SynchroContexts &list) { return owner ? owner->indexed(list) : UISynchroContexts(); })
            .removeDuplicates()
            .receiveOnMain()
            .sink([this](const UISynchroContexts &contexts) {
                // Set before the contexts are handled and even for an empty set, so an initial
                // load that answers afterwards is dropped.
                m_hasAppliedLiveSet = true;
                handleUpdatedSynchroContexts(contexts);
            });
}

MainViewModel::~MainViewModel() = default;

std::optional<UISynchro> MainViewModel::currentSynchro() const
{
    const auto &context = currentSynchroContext();
    return context ? std::optional(context->synchro) : std::nullopt;
}

std::optional<UIDrive> MainViewModel::currentDrive() const
{
    const auto &context = currentSynchroContext();
    return context ? std::optional(context->drive) : std::nullopt;
}

std::optional<UIUser> MainViewModel::currentUser() const
{
    const auto &context = currentSynchroContext();
    return context ? std::optional(context->user) : std::nullopt;
}

// The context's error is itself optional, so an empty result means either no selection or a
// selection without a blocking error.
std::optional<UIBlockingError> MainViewModel::currentBlockingError() const
{
    const auto &context = currentSynchroContext();
    return context ? context->blockingError : std::nullopt;
}

bool MainViewModel::isCurrentSynchroConverting() const
{
    const auto synchro = currentSynchro();
    // The ids are published as qint32 while dbId is wider, hence the cast before the lookup.
    // Without a selection the answer is false.
    return synchro && convertingSynchroIds().contains(static_cast<qint32>(synchro->dbId));
}

void MainViewModel::setCurrentSynchro(const UISynchro &synchro)
{
    // Must come before the guard is made: advancing outdates the guards of earlier selections, and
    // the new one has to carry the new generation. Choose A, then B, and A's late answer fails its
    // guard.
    m_selections.advance();
    Platform::runDetached(
        runSelection(Platform::TaskGuard(this, m_selections, m_container.lifetime()), this, synchro.dbId),
        QStringLiteral("MainViewModel selection"));
}

void MainViewModel::loadShowOnboarding()
{
    Platform::runDetached(runLoadShowOnboarding(guard(), this), QStringLiteral("MainViewModel welcome flag read"));
}

void MainViewModel::dismissOnboarding()
{
    Platform::runDetached(runDismissOnboarding(guard(), this), QStringLiteral("MainViewModel welcome flag write"));
}

UISynchroContexts MainViewModel::indexed(const SynchroContexts &contexts) const
{
    const LumoraLocalizable texts(*m_container.resolve<LocalizedTextLookup>());
    return UISynchroContext::indexedSynchro(contexts, texts, m_container);
}

void MainViewModel::handleUpdatedSynchroContexts(const UISynchroContexts &contexts)
{
    // The selection goes first because the tab is chosen from the current context's error. When
    // this only asks for a new selection, the context is still the old one here, and
    // runSelection() sets the tab again once it has changed.
    updateCurrentSynchro(contexts);
    updateRouterTabForCurrentSynchro();
}

void MainViewModel::updateCurrentSynchro(const UISynchroContexts &contexts)
{
    // With 7 selected, a set holding 3 and 7 refreshes 7 in place, while a set holding 3 and 5
    // moves the selection to the first entry.
    const auto synchro = currentSynchro();
    if (!synchro) {
        restoreLastSelection(contexts);
        return;
    }
    // Assigned even when equal: the observers restart on every set that still holds the selection.
    if (const auto refreshed = contexts.value(synchro->dbId)) {
        assignCurrentSynchroContext(*refreshed);
        return;
    }
    selectFirstAvailableSynchro(contexts);
}

void MainViewModel::restoreLastSelection(const UISynchroContexts &contexts)
{
    const qint64 storedId =
        m_container.resolve<Platform::Settings>()->value(Platform::SettingsKeys::selectedSynchroDbId);
    // A stored id that is not in this set, such as one removed since, falls through to the first
    // entry.
    if (const auto stored = contexts.value(storedId)) {
        setCurrentSynchro(stored->synchro);
        return;
    }
    selectFirstAvailableSynchro(contexts);
}

void MainViewModel::selectFirstAvailableSynchro(const UISynchroContexts &contexts)
{
    // With nothing left, the last selection stays.
    if (contexts.isEmpty())
        return;
    // Valid only after the empty check above; the container's own order decides which entry is
    // first.
    setCurrentSynchro(contexts.begin()->second.synchro);
}

void MainViewModel::updateRouterTabForCurrentSynchro()
{
    auto &router = *m_router;
    if (currentBlockingError()) {
        // Republished on purpose: the pane is rebuilt with the latest error.
        router.setCurrentTab(MainViewTab::blockingError);
        return;
    }
    // Only the error tab is left for home, so a set that arrives while another page is open does
    // not move the user.
    if (router.currentPath().mainTab == MainViewTab::blockingError)
        router.setCurrentTab(MainViewTab::home);
}

void MainViewModel::assignCurrentSynchroContext(std::optional<UISynchroContext> context)
{
    // Publishes the context before the observers are pointed at its id; changed() follows both.
    // Given no context, the observers keep their earlier id and changed() is still emitted.
    m_currentSynchroContext = std::move(context);
    if (const auto &assigned = currentSynchroContext()) {
        const auto id = static_cast<qint32>(assigned->synchro.dbId);
        m_synchroStateObserver->observeSynchro(id);
        m_synchroNodesObserver->observeSynchro(id);
        m_synchroErrorsObserver->observeSynchro(id);
    }
    Q_EMIT changed();
}

Platform::TaskGuard MainViewModel::guard() const
{
    // Carries no generation, so a later call does not cancel an earlier one, unlike selections and
    // info loads.
    return Platform::TaskGuard(this, m_container.lifetime());
}

QCoro::Task<> MainViewModel::runInitialLoad(Platform::TaskGuard guard, MainViewModel *self)
{
    const auto cache = self->m_coherentCache.wrappedValue();
    const QList<SynchroContext> list = co_await cache->getSynchroContexts();
    // The guard is tested first, since reading the flag already touches the model.
    if (!guard || self->m_hasAppliedLiveSet)
        co_return;
    self->handleUpdatedSynchroContexts(self->indexed(list));
}

QCoro::Task<> MainViewModel::runSelection(Platform::TaskGuard guard, MainViewModel *self, qint64 synchroDbId)
{
    const auto cache = self->m_coherentCache.wrappedValue();
    const std::optional<SynchroContext> found = co_await cache->getSynchroContext(static_cast<qint32>(synchroDbId));
    // A synchronisation the cache no longer knows leaves the selection, the stored id and the tab
    // as they were.
    if (!guard || !found)
        co_return;
    const LumoraLocalizable texts(*self->m_container.resolve<LocalizedTextLookup>());
    self->assignCurrentSynchroContext(UISynchroContext(*found, texts));
    self->m_container.resolve<Platform::Settings>()->setValue(Platform::SettingsKeys::selectedSynchroDbId, synchroDbId);
    self->updateRouterTabForCurrentSynchro();
}

void MainViewModel::loadInfoThenShowOnboarding()
{
    m_loadInfos.advance();
    Platform::runDetached(runLoadInfo(Platform::TaskGuard(this, m_loadInfos, m_container.lifetime()), this),
                          QStringLiteral("MainViewModel load info"));
}

void MainViewModel::dropPendingLoadInfo()
{
    // Starts nothing: it only outdates the waiting task's guard. The engine call still runs to its
    // end, but the flag read after it is skipped.
    m_loadInfos.advance();
}

QCoro::Task<> MainViewModel::runLoadInfo(Platform::TaskGuard guard, MainViewModel *self)
{
    const UtilityJobs jobs(&self->m_container);
    try {
        co_await jobs.activateLoadInfo();
    } catch (...) {
        // Nothing to tell the user: the welcome flag is still read.
    }
    if (!guard)
        co_return;
    self->loadShowOnboarding();
}

QCoro::Task<> MainViewModel::runLoadShowOnboarding(Platform::TaskGuard guard, MainViewModel *self)
{
    const UtilityJobs jobs(&self->m_container);
    bool shown = false;
    try {
        shown = co_await jobs.getAppState(kWelcomeFlagAppStateKey) == kWelcomeShown;
    } catch (...) {
        // A flag that cannot be read hides the welcome block.
        shown = false;
    }
    if (!guard)
        co_return;
    self->m_showOnboarding = shown;
    Q_EMIT self->changed();
}

QCoro::Task<> MainViewModel::runDismissOnboarding(Platform::TaskGuard guard, MainViewModel *self)
{
    const UtilityJobs jobs(&self->m_container);
    try {
        co_await jobs.setAppState(kWelcomeFlagAppStateKey, kWelcomeDismissed);
    } catch (...) {
        // The read that follows shows whatever the engine still holds.
    }
    // Reads the flag back instead of clearing it locally, so a failed write does not hide a block
    // the engine still counts as shown.
    if (guard)
        self->loadShowOnboarding();
}

void MainViewModel::togglePauseResume()
{
    const std::optional<UISynchro> synchro = currentSynchro();
    if (!synchro)
        return;
    const auto syncDbId = static_cast<qint32>(synchro->dbId);
    Platform::spawnNextTurn(
        [guard = guard(), self = this, syncDbId] { return runTogglePauseResume(guard, self, syncDbId); },
        QStringLiteral("MainViewModel pause/resume"));
}

QCoro::Task<> MainViewModel::runTogglePauseResume(Platform::TaskGuard guard, MainViewModel *self, qint32 syncDbId)
{
    // The coroutine is created a turn after the click, so the model may be gone before its first
    // line.
    if (!guard)
        co_return;
    // The status now, not the one the button showed when clicked. The button itself changes when
    // the engine's new status is published.
    const UISynchroStatus status = self->m_synchroStateObserver->synchroState().status;
    // The local shared pointer keeps the service alive through the wait, even if the model goes
    // meanwhile.
    const std::shared_ptr<SynchroActing> actions = self->m_synchroActions.wrappedValue();
    if (PauseResumeDecision::command(status) == PauseResumeDecision::Command::start)
        co_await actions->start(syncDbId, SynchroActionOrigin::pauseResumeButton());
    else
        co_await actions->pause(syncDbId, SynchroActionOrigin::pauseResumeButton());
}

} // namespace Lumora
