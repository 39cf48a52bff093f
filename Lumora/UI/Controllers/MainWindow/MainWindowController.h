#pragma once

#include "Lumora/Utils/Routers/WindowRoute.h"
#include "Platform/Reactive/Cancellable.h"

#include <QObject>

#include <memory>

class QMainWindow;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MainWindowRouter;

// Owns the main window and decides which full-window screen it shows: every route published
// builds a new screen, an equal route too.
class MainWindowController final : public QObject {
    Q_OBJECT

public:
    MainWindowController(QuorvantixDI::SimpleResolvable &container, QObject *parent);
    ~MainWindowController() override;

    QMainWindow *window() const { return m_window.get(); }
    void showWindow();

private:
    void show(const WindowRoute &route);

    QuorvantixDI::SimpleResolvable &m_container;
    std::unique_ptr<QMainWindow> m_window;
    std::shared_ptr<MainWindowRouter> m_router;
    Platform::Cancellable m_routeSubscription;
};

} // namespace Lumora
