#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/HomeViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/PanePlaceholderView.h"

namespace Lumora {

HomeViewController::HomeViewController(QuorvantixDI::SimpleResolvable &container, MainViewModel &mainViewModel,
                                       QWidget *parent)
    : HomeViewController(MainPaneServices(container), parent)
{
    Q_UNUSED(mainViewModel);
}

HomeViewController::HomeViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(services.items.home().title(), services.router,
                           new PanePlaceholderView(QStringLiteral("HomeView"), services.items.home().title()), parent)
{
}

} // namespace Lumora
