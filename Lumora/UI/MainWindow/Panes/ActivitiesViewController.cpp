/*
 * Hosts the activities page under the title of its sidebar item, with the main router passed to
 * the host for going back.
 */
#include "Lumora/UI/MainWindow/Panes/ActivitiesViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Activities/ActivitiesView.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

namespace Lumora {

// The services are gathered once, as a temporary that lives until the delegated constructor
// returns, so title and router come from the same set.
ActivitiesViewController::ActivitiesViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ActivitiesViewController(MainPaneServices(container), new ActivitiesView(container, nullptr), parent)
{
}

ActivitiesViewController::ActivitiesViewController(const MainPaneServices &services, QWidget *contentView,
                                                   QWidget *parent)
    : TitledViewController(services.items.activities().title(), services.router, contentView, parent)
{
}

} // namespace Lumora
