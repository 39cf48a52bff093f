#include "Lumora/UI/MainWindow/Panes/ActivitiesViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"

namespace Lumora {

ActivitiesViewController::ActivitiesViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ActivitiesViewController(MainPaneServices(container), parent)
{
}

ActivitiesViewController::ActivitiesViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(
          services.items.activities().title(), services.router,
          new PanePlaceholderView(QStringLiteral("ActivitiesView"), services.items.activities().title()), parent)
{
}

} // namespace Lumora
