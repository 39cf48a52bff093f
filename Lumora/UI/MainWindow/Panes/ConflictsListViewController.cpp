#include "Lumora/UI/MainWindow/Panes/ConflictsListViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"

namespace Lumora {

ConflictsListViewController::ConflictsListViewController(QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : ConflictsListViewController(MainPaneServices(container), parent)
{
}

ConflictsListViewController::ConflictsListViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(
          services.texts.conflictErrorTitle(), services.router,
          new PanePlaceholderView(QStringLiteral("ConflictsListView"), services.texts.conflictErrorTitle()), parent)
{
}

} // namespace Lumora
