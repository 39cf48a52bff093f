#include "Lumora/UI/Controllers/MainWindow/MainWindowController.h"

#include <QMainWindow>

namespace Lumora {

MainWindowController::MainWindowController(QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_container(container), m_window(std::make_unique<QMainWindow>())
{
    m_window->setObjectName(QStringLiteral("MainWindow"));
    m_window->resize(900, 600);
    m_window->setMinimumSize(800, 550);
}

MainWindowController::~MainWindowController() = default;

void MainWindowController::showWindow()
{
    m_window->show();
}

} // namespace Lumora
