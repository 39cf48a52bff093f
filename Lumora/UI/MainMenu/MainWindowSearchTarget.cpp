#include "Lumora/UI/MainMenu/MainWindowSearchTarget.h"

#include "Lumora/UI/Controllers/MainWindow/MainWindowController.h"

#include <QMainWindow>

namespace Lumora {

QWidget *MainWindowSearchTarget::searchWindow() const
{
    MainWindowController *controller = m_mainWindow();
    return controller ? controller->window() : nullptr;
}

void MainWindowSearchTarget::showSearchSheet()
{
    // Find stays a no-op until the main window's content offers a search sheet.
}

} // namespace Lumora
