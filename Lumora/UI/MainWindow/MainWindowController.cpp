/*
 * Keeps the main window's central widget in step with the router's current route, and turns
 * engine, agent, cache and window-activation events into new routes. The event handlers leave the
 * window alone: they call navigate, the router publishes the route, and onRouteChange builds and
 * installs the screen. Decisions that wait for the permission handler or the cache run as detached
 * coroutines. After a wait they test the controller's guard, and the decision ticket where one is
 * held, so that an answer which comes too late changes nothing.
 */
#include "Lumora/UI/MainWindow/MainWindowController.h"

#include "Lumora/AppDelegating.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/RouteDecisionTicket.h"
#include "Lumora/UI/MainWindow/ScreenServices/SearchSheetPresenting.h"
#include "Lumora/UI/WindowFrameAutosave.h"
#include "LumoraCore/Extensions/PublisherExtensions.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandling.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QEvent>
#include <QLoggingCategory>
#include <QMainWindow>

namespace Lumora {

namespace {

// The windows' category, as the delegate's lines about them.
Q_LOGGING_CATEGORY(lcMainWindowScreens, "lumora.app.windows")

constexpr QSize kMainWindowSize(900, 600);
constexpr QSize kMainWindowMinimumSize(800, 550);
// The order in which the permissions are checked, and their steps shown.
const MacOSPermission kCheckedPermissions[] = {MacOSPermission::endpointSecurityExtension,
                                               MacOSPermission::fullDiskAccess};

} // namespace

MainWindowController::MainWindowController(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : MainWindowController(container, standardScreens(container), parent)
{
}

// The container is kept by reference and must outlive this controller, while the four resolved
// services are shared. Taking the factory as a parameter lets a caller fill the window with other
// screens than the standard ones.
MainWindowController::MainWindowController(QuorvantixDI::SimpleResolvable &container, ScreenFactory makeScreen,
                                           QObject *parent)
    : QObject(parent), m_container(container), m_makeScreen(std::move(makeScreen)),
      m_window(std::make_unique<QMainWindow>()), m_router(container.resolve<MainWindowRouter>()),
      m_xpcConnectionProvider(container.resolve<XPCConnectionProvider>()),
      m_coherentCache(container.resolve<CoherentCache>()),
      m_cacheObservable(container.resolve<CoherentCacheObservable>())
{
    m_window->setObjectName(QStringLiteral("MainWindow"));
    m_window->setMinimumSize(kMainWindowMinimumSize);
    new WindowFrameAutosave(*m_window, container.resolve<Platform::Settings>(), Platform::SettingsKeys::mainWindowFrame,
                            kMainWindowSize);
    // Needed for eventFilter to see the window being activated, which starts the recheck of the
    // agent and the permissions.
    m_window->installEventFilter(this);

    // The subscriptions come last because their handlers install screens in the window and start
    // decisions, so the window has to be set up by then.
    observeRouter();
    observeXPConnectionState();
    observeLoginItemAgentConnectionState();
    observerServerError();
    observeUsersCache();
}

MainWindowController::~MainWindowController()
{
    // Members are destroyed after this body, in reverse order, so the router and the subscriptions
    // are gone before the window. An event the window sends while it is torn down must not come
    // back into this half-destroyed object.
    m_window->removeEventFilter(this);
}

MainWindowController::ScreenFactory MainWindowController::standardScreens(QuorvantixDI::SimpleResolvable &container)
{
    // The container is captured by reference, so it must outlive the factory and every copy of it.
    return [&container](const WindowRoute &route) { return MainWindowScreens::build(route, container); };
}

void MainWindowController::showWindow()
{
    // Showing a window that is already visible does not bring it forward; raising and activating
    // it do.
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

QString MainWindowController::screenShownLine(WindowRoute::Kind kind)
{
    // A kind outside the switch leaves the name empty and gives the bare prefix. For preloading
    // the result is "Main window screen: preloading".
    const char *name = "";
    switch (kind) {
    case WindowRoute::Kind::preloading:
        name = "preloading";
        break;
    case WindowRoute::Kind::onboarding:
        name = "onboarding";
        break;
    case WindowRoute::Kind::mainWindow:
        name = "main content";
        break;
    case WindowRoute::Kind::updateRequired:
        name = "update required";
        break;
    case WindowRoute::Kind::enableBackgroundActivity:
        name = "enable background activity";
        break;
    }
    return QStringLiteral("Main window screen: ") + QLatin1String(name);
}

QWidget *MainWindowController::searchWindow() const
{
    return m_window.get();
}

void MainWindowController::showSearchSheet()
{
    // Only the main content has a search sheet; every other screen ignores Find.
    if (auto *screen = dynamic_cast<SearchSheetPresenting *>(m_viewController.data()))
        screen->showSearchSheet();
}

bool MainWindowController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only watched: the base class's result is returned below, so the window still
    // handles the activation itself.
    if (watched == m_window.get() && event->type() == QEvent::WindowActivate)
        windowDidBecomeMain();
    return QObject::eventFilter(watched, event);
}

void MainWindowController::observeRouter()
{
    // The guarded pointer turns null when the controller is destroyed, so a value delivered after
    // that is ignored. The other observe methods rely on the same pattern.
    QPointer<MainWindowController> self(this);
    receiveOnMain(m_router->currentRoutePublisher(), m_bindStore, [self](const WindowRoute &route) {
        if (self)
            self->onRouteChange(route);
    });
}

void MainWindowController::observeXPConnectionState()
{
    QPointer<MainWindowController> self(this);
    receiveOnMain(m_xpcConnectionProvider->guiConnectionStatePublisher(), m_bindStore,
                  [self](XPCConnectionState state) {
                      if (self)
                          self->navigateAfterPreloading(state);
                  });
}

void MainWindowController::observeLoginItemAgentConnectionState()
{
    QPointer<MainWindowController> self(this);
    receiveOnMain(m_xpcConnectionProvider->loginItemAgentConnectionStatePublisher(), m_bindStore,
                  [self](XPCLoginItemAgentConnectionState state) {
                      if (self)
                          self->handleLoginItemAgentConnectionState(state);
                  });
}

void MainWindowController::observerServerError()
{
    QPointer<MainWindowController> self(this);
    receiveOnMain(m_cacheObservable->serverErrorsPublisher(), m_bindStore,
                  [self](const CoherentCacheObservable::ServerErrors &errors) {
                      if (self)
                          self->handleServerError(errors);
                  });
}

void MainWindowController::observeUsersCache()
{
    QPointer<MainWindowController> self(this);
    // Only the change between some users and none matters. Going from two users to one gives false
    // twice and the second is dropped; going from one to none gives true and reaches
    // handleUsersEmpty.
    const Platform::Publisher<bool> isEmpty =
        m_cacheObservable->usersPublisher()
            .map([](const CoherentCacheObservable::Users &users) { return users.isEmpty(); })
            .removeDuplicates();
    receiveOnMain(isEmpty, m_bindStore, [self](bool empty) {
        if (self)
            self->handleUsersEmpty(empty);
    });
}

void MainWindowController::onRouteChange(const WindowRoute &route)
{
    // The tab is settled before the screen is built, so the new main content starts from the right
    // one. A route without a tab, as guessBestRouteWhenXPCIsConnected makes, puts the tabs back to
    // their default.
    if (route.kind() == WindowRoute::Kind::mainWindow) {
        const auto tabs = m_container.resolve<ViewRouter<MainViewTab>>();
        if (const std::optional<MainViewTab> tab = route.mainViewTab())
            tabs->setCurrentTab(*tab);
        else
            tabs->resetToDefaultState();
    }
    std::unique_ptr<QWidget> screen = m_makeScreen(route);
    // Recorded before release() below empties the unique pointer and gives the screen to the
    // window. As a QPointer it clears itself when the window deletes the screen, which keeps
    // showSearchSheet from using a dead one.
    m_viewController = screen.get();
    // setCentralWidget deletes the previous screen, later, so a screen may navigate from its own
    // slot.
    m_window->setCentralWidget(screen.release());
    qCInfo(lcMainWindowScreens).noquote() << screenShownLine(route.kind());
}

void MainWindowController::navigate(WindowRoute route)
{
    m_router->navigate(std::move(route));
}

bool MainWindowController::isEngineConnected() const
{
    return m_xpcConnectionProvider->guiConnectionState() == XPCConnectionState::connected;
}

// Tasks take this instead of a plain pointer because they can still be waiting when the controller
// goes away. It is made from the controller and the container's lifetime, and the tasks test it
// before they use the controller.
Platform::GuardedOwner<MainWindowController> MainWindowController::guarded()
{
    return Platform::GuardedOwner<MainWindowController>(this, m_container.lifetime());
}

RouteDecisionTicket MainWindowController::decisionTicket() const
{
    // The provider is captured rather than this, so asking whether the engine is connected does
    // not go through the controller.
    return RouteDecisionTicket(*m_router, [provider = m_xpcConnectionProvider] {
        return provider->guiConnectionState() == XPCConnectionState::connected;
    });
}

void MainWindowController::navigateAfterPreloading(XPCConnectionState state)
{
    switch (state) {
    case XPCConnectionState::connected:
        // No route is chosen at once: the present screen stays until the permission check and the
        // user lookup have answered.
        Platform::runDetached(routeWhenConnected(guarded()), QStringLiteral("MainWindowController.routeWhenConnected"));
        return;
    case XPCConnectionState::notConnected:
        // Both failed states show the preloading screen; the flag tells it whether to present an
        // error.
        navigate(WindowRoute::preloading(false));
        return;
    case XPCConnectionState::error:
        navigate(WindowRoute::preloading(true));
        return;
    case XPCConnectionState::serverCrashed:
        // A crashed engine ends the application instead of changing the route, and the reason is
        // logged before termination is requested.
        Logger(Logger::generalCategory(), m_container).error(QString::fromLatin1(kServerCrashedTerminating));
        m_container.resolve<AppDelegating>()->requestTerminate(TerminationCause::engineCrash);
        return;
    }
}

void MainWindowController::handleLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState state)
{
    const bool showsBackgroundActivity = m_router->currentRoute().kind() == WindowRoute::Kind::enableBackgroundActivity;
    switch (state) {
    case XPCLoginItemAgentConnectionState::connecting:
        // Connecting is not a settled answer, so the screen stays until the agent is either
        // connected or disconnected.
        return;
    case XPCLoginItemAgentConnectionState::connected:
        // The agent works again: leave the background-activity screen for what the engine says.
        if (showsBackgroundActivity)
            navigateAfterPreloading(m_xpcConnectionProvider->guiConnectionState());
        return;
    case XPCLoginItemAgentConnectionState::disconnected:
        // A lost agent matters only while the engine is not connected either. The test of the
        // route keeps an equal route from being sent, which would rebuild the screen at each
        // window activation, as recheckOnActivation comes through here too.
        if (!isEngineConnected() && !showsBackgroundActivity)
            navigate(WindowRoute::enableBackgroundActivity());
        return;
    }
}

void MainWindowController::handleServerError(const CoherentCacheObservable::ServerErrors &errors)
{
    // One entry that demands an update is enough, whatever the others say. Errors with other exit
    // codes do not choose a screen; they count only as the absence of that demand, just as an
    // empty set does.
    for (const auto &entry : errors) {
        if (entry.second.exitCode == LMC::ExitCode::UpdateRequired) {
            navigate(WindowRoute::updateRequired());
            return;
        }
    }
    // The engine dropped the requirement: what it says now decides the screen again.
    if (m_router->currentRoute().kind() == WindowRoute::Kind::updateRequired)
        navigateAfterPreloading(m_xpcConnectionProvider->guiConnectionState());
}

void MainWindowController::handleUsersEmpty(bool isEmpty)
{
    // Only the main content has to go when the last user disappears. Onboarding and the other
    // screens are left alone, since they can rightly be shown with no user.
    if (isEmpty && m_router->currentRoute().kind() == WindowRoute::Kind::mainWindow)
        navigate(WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt));
}

void MainWindowController::windowDidBecomeMain()
{
    Platform::runDetached(recheckOnActivation(guarded()), QStringLiteral("MainWindowController.recheckOnActivation"));
}

// Permissions come before the choice of screen. Only nothingMissing lets the choice go on:
// presented means that onboarding has already been routed to, and dropped that the decision was
// overtaken while it waited.
QCoro::Task<> MainWindowController::routeWhenConnected(Platform::GuardedOwner<MainWindowController> self)
{
    const PermissionOutcome permissions = co_await presentPermissionsViewIfNecessary(self);
    if (!self || permissions != PermissionOutcome::nothingMissing)
        co_return;
    const std::optional<WindowRoute> route = co_await guessBestRouteWhenXPCIsConnected(self);
    if (self && route)
        self->navigate(*route);
}

QCoro::Task<> MainWindowController::recheckOnActivation(Platform::GuardedOwner<MainWindowController> self)
{
    // A detached task may find the controller already gone, so the guard is tested before the
    // first use as well.
    if (!self)
        co_return;
    // Runs the agent's present state through the same handler as a published change, which may
    // itself navigate.
    self->handleLoginItemAgentConnectionState(self->m_xpcConnectionProvider->loginItemAgentConnectionState());
    // The route is read after that call, so that the permission check does not replace the
    // background-activity screen.
    if (self->m_router->currentRoute().kind() == WindowRoute::Kind::enableBackgroundActivity)
        co_return;
    // Only the permissions: the best route is not chosen again here.
    co_await presentPermissionsViewIfNecessary(self);
}

QCoro::Task<MainWindowController::PermissionOutcome>
MainWindowController::presentPermissionsViewIfNecessary(Platform::GuardedOwner<MainWindowController> self)
{
    // In these early returns nothingMissing means that nothing was asked, so it is no proof that
    // the permissions are granted.
    if (!self || !self->isEngineConnected())
        co_return PermissionOutcome::nothingMissing;
    // The onboarding flow asks for the permissions itself.
    if (self->m_router->currentRoute().kind() == WindowRoute::Kind::onboarding)
        co_return PermissionOutcome::nothingMissing;

    // Taken before the first wait, so that it covers all the waits below, the user lookup
    // included.
    const RouteDecisionTicket ticket = self->decisionTicket();
    const std::shared_ptr<MacOSPermissionHandling> handler = self->m_container.resolve<MacOSPermissionHandling>();
    QList<MacOSPermission> missing;
    for (MacOSPermission permission : kCheckedPermissions) {
        // The permissions are asked one after another, which keeps the missing ones in the order
        // of kCheckedPermissions.
        const bool authorized = co_await handler->isAuthorized(permission);
        // The guard comes first, so the ticket, made from the controller's router, is not asked
        // once the controller is gone.
        if (!self || !ticket.isCurrent())
            co_return PermissionOutcome::dropped;
        if (!authorized)
            missing.append(permission);
    }
    if (missing.isEmpty())
        co_return PermissionOutcome::nothingMissing;

    // This local copy keeps the cache alive across the wait even if the controller is destroyed
    // meanwhile.
    const std::shared_ptr<CoherentCache> cache = self->m_coherentCache;
    const std::optional<User> user = co_await cache->getFirstAvailableUser();
    if (!self || !ticket.isCurrent())
        co_return PermissionOutcome::dropped;
    // At least one permission is missing here, because the empty case has returned above;
    // steps.first() needs a list that is not empty.
    const QList<OnboardingStep> steps = OnboardingFlowCoordinator::permissionsFirstSteps(missing, user.has_value());
    self->navigate(WindowRoute::onboarding(std::nullopt, steps, steps.first()));
    co_return PermissionOutcome::presented;
}

QCoro::Task<std::optional<WindowRoute>>
MainWindowController::guessBestRouteWhenXPCIsConnected(Platform::GuardedOwner<MainWindowController> self)
{
    if (!self)
        co_return std::nullopt;
    // A new ticket is taken because the one from the permission check covered only that check's
    // own waits.
    const RouteDecisionTicket ticket = self->decisionTicket();
    const std::shared_ptr<CoherentCache> cache = self->m_coherentCache;
    const std::optional<User> user = co_await cache->getFirstAvailableUser();
    // No route at all tells routeWhenConnected to leave the screen as it is.
    if (!self || !ticket.isCurrent())
        co_return std::nullopt;
    // Any available user leads to the main content on its default tab; without one the onboarding
    // starts with no user, steps or first step preset.
    if (user)
        co_return WindowRoute::mainWindow(std::nullopt);
    co_return WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt);
}

} // namespace Lumora
