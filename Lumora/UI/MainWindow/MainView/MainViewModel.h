#pragma once

#include "Lumora/Observers/SynchroErrorsObserving.h"
#include "Lumora/Observers/UISynchroNodesObserving.h"
#include "Lumora/Observers/UISynchroStateObserving.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Services/SynchroActing.h"
#include "Lumora/UI/MainWindow/ScreenServices/CurrentSynchroProviding.h"
#include "Lumora/UI/MainWindow/ScreenServices/WelcomeFlagProviding.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCacheObservable.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroContext.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <optional>

namespace Lumora {

// The main window's selected synchronisation and what the window derives from it: the selection
// restored from the last one chosen (else the first), kept current from the cache, the three
// state observers and the blocking-error tab following it, and the engine's welcome flag. One per
// main content; owned by the GUI thread. Pages read it through the two interfaces and listen to
// changed(); the core's publishers give the same values to other models.
class MainViewModel final : public CurrentSynchroProviding, public WelcomeFlagProviding {
    Q_OBJECT

public:
    // The engine's application-state key of the welcome flag.
    static constexpr qint32 kWelcomeFlagKey = 9;

    // Services are resolved from the container on first use.
    MainViewModel(QuorvantixDI::SimpleResolvable &container, QObject *parent);
    ~MainViewModel() override;

    bool showOnboarding() const override { return m_showOnboarding.value(); }
    const QSet<qint32> &convertingSynchroIds() const { return m_convertingSynchroIds.value(); }
    const std::optional<UISynchroContext> &currentSynchroContext() const { return m_currentSynchroContext.value(); }
    // The current context at once, then every context assigned (the same one again included).
    Platform::Publisher<std::optional<UISynchroContext>> currentSynchroContextPublisher() const
    {
        return m_currentSynchroContext.publisher();
    }
    Platform::Publisher<bool> showOnboardingPublisher() const { return m_showOnboarding.publisher(); }

    std::optional<UISynchro> currentSynchro() const override;
    std::optional<UIDrive> currentDrive() const override;
    std::optional<UIUser> currentUser() const override;
    std::optional<UIBlockingError> currentBlockingError() const;
    bool isCurrentSynchroConverting() const override;

    // Returns at once; the selection applies once the cache has answered, unless a later one was
    // asked for in the meantime.
    void setCurrentSynchro(const UISynchro &synchro);
    void loadShowOnboarding();
    // Asks the engine to load its info, then reads the welcome flag, unless
    // dropPendingLoadInfo() came first (the page that asked left the screen).
    void loadInfoThenShowOnboarding() override;
    void dropPendingLoadInfo() override;
    void dismissOnboarding() override;
    // The toolbar's pause/resume: on the next turn, pauses or starts the current synchronisation
    // by its status then (not the one the button showed); nothing without one.
    void togglePauseResume();

private:
    void handleUpdatedSynchroContexts(const UISynchroContexts &contexts);
    void updateCurrentSynchro(const UISynchroContexts &contexts);
    void restoreLastSelection(const UISynchroContexts &contexts);
    void selectFirstAvailableSynchro(const UISynchroContexts &contexts);
    void updateRouterTabForCurrentSynchro();
    void assignCurrentSynchroContext(std::optional<UISynchroContext> context);
    UISynchroContexts indexed(const SynchroContexts &contexts) const;

    // Each task is given its guard, taken when it is asked for; `self` is touched only while the
    // guard holds.
    static QCoro::Task<> runInitialLoad(Platform::TaskGuard guard, MainViewModel *self);
    static QCoro::Task<> runSelection(Platform::TaskGuard guard, MainViewModel *self, qint64 synchroDbId);
    static QCoro::Task<> runLoadShowOnboarding(Platform::TaskGuard guard, MainViewModel *self);
    static QCoro::Task<> runLoadInfo(Platform::TaskGuard guard, MainViewModel *self);
    static QCoro::Task<> runDismissOnboarding(Platform::TaskGuard guard, MainViewModel *self);
    static QCoro::Task<> runTogglePauseResume(Platform::TaskGuard guard, MainViewModel *self, qint32 syncDbId);
    Platform::TaskGuard guard() const;

    QuorvantixDI::SimpleResolvable &m_container;
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    QuorvantixDI::LazyInjectService<UsersObservation> m_usersObservation;
    QuorvantixDI::LazyInjectService<VFSConversionCacheObservable> m_vfsConversionCache;
    QuorvantixDI::LazyInjectService<ViewRouter<MainViewTab>> m_router;
    QuorvantixDI::LazyInjectService<UISynchroStateObserving> m_synchroStateObserver;
    QuorvantixDI::LazyInjectService<UISynchroNodesObserving> m_synchroNodesObserver;
    QuorvantixDI::LazyInjectService<SynchroErrorsObserving> m_synchroErrorsObserver;
    QuorvantixDI::LazyInjectService<SynchroActing> m_synchroActions;

    Platform::Published<bool> m_showOnboarding{false};
    Platform::Published<QSet<qint32>> m_convertingSynchroIds;
    Platform::Published<std::optional<UISynchroContext>> m_currentSynchroContext;

    // Only the latest selection applies: an earlier one answered late would undo a later choice.
    Platform::TaskGeneration m_selections;
    Platform::TaskGeneration m_loadInfos;
    // A live set already applied makes the initial load's older answer moot.
    bool m_hasAppliedLiveSet = false;

    Platform::Cancellable m_convertingSubscription;
    Platform::Cancellable m_synchrosSubscription;
};

} // namespace Lumora
