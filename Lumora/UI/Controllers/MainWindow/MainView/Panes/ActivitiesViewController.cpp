/*
 * Sets up the activities pane as a titled placeholder, with the title and the router taken from
 * the shared pane services.
 */
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/ActivitiesViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/PanePlaceholderView.h"

namespace Lumora {

ActivitiesViewController::ActivitiesViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ActivitiesViewController(MainPaneServices(container), parent)
{
}

// Taking the services as a parameter lets them be resolved once; the temporary lasts until this
// constructor returns.
ActivitiesViewController::ActivitiesViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(
          services.items.activities().title(), services.router,
          new PanePlaceholderView(QStringLiteral("ActivitiesView"), services.items.activities().title()), parent)
{
}

} // namespace Lumora
