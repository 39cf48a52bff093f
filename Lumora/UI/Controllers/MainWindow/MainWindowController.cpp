#include "Lumora/UI/Controllers/MainWindow/MainWindowController.h"

#include "Lumora/UI/Controllers/MainWindow/PlaceholderScreen.h"
#include "Lumora/Utils/Routers/MainWindowRouter.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QMainWindow>
#include <QWidget>

namespace Lumora {

MainWindowController::MainWindowController(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container), m_window(std::make_unique<QMainWindow>()),
      m_router(container.resolve<MainWindowRouter>())
{
    m_window->setObjectName(QStringLiteral("MainWindow"));
    m_window->resize(900, 600);
    m_window->setMinimumSize(800, 550);
    // The current route at once, then every one set.
    m_routeSubscription = m_router->currentRoutePublisher().sink([this](const WindowRoute &route) { show(route); });
}

MainWindowController::~MainWindowController() = default;

void MainWindowController::showWindow()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void MainWindowController::show(const WindowRoute &route)
{
    // setCentralWidget deletes the previous screen later, so a screen may navigate from its own
    // slot.
    m_window->setCentralWidget(PlaceholderScreen::build(route).release());
}

} // namespace Lumora
