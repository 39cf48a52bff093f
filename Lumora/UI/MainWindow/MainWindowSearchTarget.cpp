/*
 * Forwards Find to the main window's controller, asked for anew on each call; without one,
 * searchWindow gives null and showSearchSheet does nothing.
 */
#include "Lumora/UI/MainWindow/MainWindowSearchTarget.h"

#include "Lumora/UI/MainWindow/MainWindowController.h"

#include <QMainWindow>

namespace Lumora {

QWidget *MainWindowSearchTarget::searchWindow() const
{
    MainWindowController *controller = m_mainWindow();
    return controller ? controller->window() : nullptr;
}

void MainWindowSearchTarget::showSearchSheet()
{
    if (MainWindowController *controller = m_mainWindow())
        controller->showSearchSheet();
}

} // namespace Lumora
