/*
 * Sets up the conflicts list pane as a titled placeholder, whose heading and content share the
 * conflict error title.
 */
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/ConflictsListViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/PanePlaceholderView.h"

namespace Lumora {

ConflictsListViewController::ConflictsListViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ConflictsListViewController(MainPaneServices(container), parent)
{
}

// The services are resolved once by the public constructor and stay alive until this one returns,
// so they can be read several times here.
ConflictsListViewController::ConflictsListViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(
          services.texts.conflictErrorTitle(), services.router,
          new PanePlaceholderView(QStringLiteral("ConflictsListView"), services.texts.conflictErrorTitle()), parent)
{
}

} // namespace Lumora
