/*
 * Hosts the errors page under the error page title, with the main router passed to the host.
 */
#include "Lumora/UI/MainWindow/Panes/ErrorsViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Errors/ErrorsView.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

namespace Lumora {

// The selection is handed on to the view by reference; this class neither stores nor owns it.
ErrorsViewController::ErrorsViewController(QuorvantixDI::SimpleResolvable &container,
                                           CurrentSynchroProviding &currentSynchro, QWidget *parent)
    : ErrorsViewController(MainPaneServices(container), new ErrorsView(currentSynchro, container, nullptr), parent)
{
}

ErrorsViewController::ErrorsViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent)
    : TitledViewController(services.texts.errorPageTitle(), services.router, contentView, parent)
{
}

} // namespace Lumora
