#pragma once

#include "Lumora/Routers/WindowRoute.h"
#include "Lumora/UI/MainMenu/SearchSheetTarget.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionState.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QMainWindow;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class CoherentCache;
class MainWindowRouter;
class RouteDecisionTicket;
class XPCConnectionProvider;

inline constexpr char kServerCrashedTerminating[] =
    "[LM] Server connection interrupted (possible server crash), terminating the app";

// Owns the main window and decides what fills it: every route published builds a new screen,
// an equal route too. It also drives the route from the engine's state (with the permission
// check once connected), the agent's state, the engine's server errors and the users left.
// Built once, on the GUI thread, and kept for the life of the process.
class MainWindowController final : public QObject, public SearchSheetTarget {
    Q_OBJECT

public:
    // Builds the screen a route shows, with the services the container gives.
    using ScreenFactory = std::function<std::unique_ptr<QWidget>(const WindowRoute &)>;

    // The application's own screens.
    MainWindowController(QuorvantixDI::SimpleResolvable &container, QObject *parent);
    MainWindowController(QuorvantixDI::SimpleResolvable &container, ScreenFactory makeScreen, QObject *parent);
    ~MainWindowController() override;

    // The screens of the application's main window.
    static ScreenFactory standardScreens(QuorvantixDI::SimpleResolvable &container);

    QMainWindow *window() const { return m_window.get(); }
    void showWindow();

    // The diagnostic line written each time the window shows a route's screen.
    static QString screenShownLine(WindowRoute::Kind kind);

    QWidget *searchWindow() const override;
    void showSearchSheet() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void observeRouter();
    void observeXPConnectionState();
    void observeLoginItemAgentConnectionState();
    void observerServerError();
    void observeUsersCache();

    void onRouteChange(const WindowRoute &route);
    void navigateAfterPreloading(XPCConnectionState state);
    void handleLoginItemAgentConnectionState(XPCLoginItemAgentConnectionState state);
    void handleServerError(const CoherentCacheObservable::ServerErrors &errors);
    void handleUsersEmpty(bool isEmpty);
    void windowDidBecomeMain();
    void navigate(WindowRoute route);
    bool isEngineConnected() const;
    RouteDecisionTicket decisionTicket() const;

    enum class PermissionOutcome : quint8 { nothingMissing, presented, dropped };
    // This controller with the guard its tasks ask after every answer.
    Platform::GuardedOwner<MainWindowController> guarded();
    static QCoro::Task<> routeWhenConnected(Platform::GuardedOwner<MainWindowController> self);
    static QCoro::Task<> recheckOnActivation(Platform::GuardedOwner<MainWindowController> self);
    static QCoro::Task<PermissionOutcome>
    presentPermissionsViewIfNecessary(Platform::GuardedOwner<MainWindowController> self);
    static QCoro::Task<std::optional<WindowRoute>>
    guessBestRouteWhenXPCIsConnected(Platform::GuardedOwner<MainWindowController> self);

    QuorvantixDI::SimpleResolvable &m_container;
    ScreenFactory m_makeScreen;
    std::unique_ptr<QMainWindow> m_window;
    std::shared_ptr<MainWindowRouter> m_router;
    std::shared_ptr<XPCConnectionProvider> m_xpcConnectionProvider;
    std::shared_ptr<CoherentCache> m_coherentCache;
    std::shared_ptr<CoherentCacheObservable> m_cacheObservable;
    // The screen shown now; the window owns it, this only tells what it is.
    QPointer<QWidget> m_viewController;
    Platform::CancellableBag m_bindStore;
};

} // namespace Lumora
