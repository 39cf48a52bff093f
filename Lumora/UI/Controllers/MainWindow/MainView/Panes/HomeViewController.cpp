/*
 * Puts the home view, built on the main view model, into a pane titled like the home tab.
 */
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/HomeViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Views/MainWindow/Home/HomeView.h"

namespace Lumora {

HomeViewController::HomeViewController(QuorvantixDI::SimpleResolvable &container, MainViewModel &mainViewModel,
                                       QWidget *parent)
    : HomeViewController(MainPaneServices(container), new HomeView(mainViewModel, container, nullptr), parent)
{
}

// A separate constructor because the title and the router must come from one set of services,
// resolved once.
HomeViewController::HomeViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent)
    : TitledViewController(services.items.home().title(), services.router, contentView, parent)
{
}

} // namespace Lumora
