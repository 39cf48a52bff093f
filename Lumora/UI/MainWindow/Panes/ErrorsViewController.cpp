#include "Lumora/UI/MainWindow/Panes/ErrorsViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"

namespace Lumora {

ErrorsViewController::ErrorsViewController(QuorvantixDI::SimpleResolvable &container, MainViewModel &mainViewModel,
                                           QWidget *parent)
    : ErrorsViewController(MainPaneServices(container), parent)
{
    Q_UNUSED(mainViewModel);
}

ErrorsViewController::ErrorsViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(services.texts.errorPageTitle(), services.router,
                           new PanePlaceholderView(QStringLiteral("ErrorsView"), services.texts.errorPageTitle()),
                           parent)
{
}

} // namespace Lumora
