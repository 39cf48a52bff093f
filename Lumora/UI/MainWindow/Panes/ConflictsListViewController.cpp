/*
 * Hosts the list of version conflicts under the conflict error title, with the main router passed
 * to the host.
 */
#include "Lumora/UI/MainWindow/Panes/ConflictsListViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Conflicts/ConflictsListView.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

namespace Lumora {

ConflictsListViewController::ConflictsListViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ConflictsListViewController(MainPaneServices(container), new ConflictsListView(container, nullptr), parent)
{
}

// The title is a plain localised text, not a sidebar item's title as for home, activities and
// storage.
ConflictsListViewController::ConflictsListViewController(const MainPaneServices &services, QWidget *contentView,
                                                         QWidget *parent)
    : TitledViewController(services.texts.conflictErrorTitle(), services.router, contentView, parent)
{
}

} // namespace Lumora
