#include "Lumora/UI/MainWindow/Panes/QuickConflictsResolutionViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"

namespace Lumora {

QuickConflictsResolutionViewController::QuickConflictsResolutionViewController(
    QuorvantixDI::SimpleResolvable &container, const QList<SynchroError> &errors, QWidget *parent)
    : QuickConflictsResolutionViewController(MainPaneServices(container), parent)
{
    Q_UNUSED(errors);
}

QuickConflictsResolutionViewController::QuickConflictsResolutionViewController(const MainPaneServices &services,
                                                                               QWidget *parent)
    : TitledViewController(
          services.texts.conflictErrorTitle(), services.router,
          new PanePlaceholderView(QStringLiteral("QuickConflictsResolutionView"), services.texts.conflictErrorTitle()),
          parent)
{
}

} // namespace Lumora
