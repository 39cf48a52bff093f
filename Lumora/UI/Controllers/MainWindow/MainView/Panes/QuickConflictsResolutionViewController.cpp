/*
 * Sets up the quick conflict resolution pane as a titled placeholder under the conflict error
 * title.
 */
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/QuickConflictsResolutionViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/PanePlaceholderView.h"

namespace Lumora {

// Resolves the services once and delegates the rest; the temporary outlives the delegated
// constructor's run.
QuickConflictsResolutionViewController::QuickConflictsResolutionViewController(
    QuorvantixDI::SimpleResolvable &container, const QList<SynchroError> &errors, QWidget *parent)
    : QuickConflictsResolutionViewController(MainPaneServices(container), parent)
{
    Q_UNUSED(errors);
}

// The object name given to the placeholder tells this pane from the conflicts list, which uses the
// same title.
QuickConflictsResolutionViewController::QuickConflictsResolutionViewController(const MainPaneServices &services,
                                                                               QWidget *parent)
    : TitledViewController(
          services.texts.conflictErrorTitle(), services.router,
          new PanePlaceholderView(QStringLiteral("QuickConflictsResolutionView"), services.texts.conflictErrorTitle()),
          parent)
{
}

} // namespace Lumora
