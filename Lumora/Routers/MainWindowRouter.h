#pragma once

#include "Lumora/Routers/WindowRoute.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/TypeName.h"

namespace Lumora {

// Which full-window screen the main window shows. Every route set is published, an equal one
// too, because the window rebuilds its screen on each publication. One instance for the process;
// used on the GUI thread only.
class MainWindowRouter final {
public:
    MainWindowRouter();
    MainWindowRouter(const MainWindowRouter &) = delete;
    MainWindowRouter &operator=(const MainWindowRouter &) = delete;

    const WindowRoute &currentRoute() const { return m_currentRoute.value(); }
    // Subscribers see the new route before it is stored: currentRoute() still gives the old one.
    // The same as navigate(): it bumps the sequence too.
    void setCurrentRoute(WindowRoute route);
    // The current route at once, then every route set.
    Platform::Publisher<WindowRoute> currentRoutePublisher() const { return m_currentRoute.publisher(); }

    void navigate(WindowRoute to);
    // Bumped by every route set: work that awaited something compares it to tell whether a newer
    // route was chosen meanwhile.
    quint64 navigationSequence() const { return m_navigationSequence; }

private:
    Platform::Published<WindowRoute> m_currentRoute;
    quint64 m_navigationSequence = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::MainWindowRouter, "MainWindowRouter");
