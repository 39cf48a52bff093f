/*
 * Hosts the page that resolves several conflicts at once, under the same title as the conflicts
 * list.
 */
#include "Lumora/UI/MainWindow/Panes/QuickConflictsResolutionViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

namespace Lumora {

// The errors go to the view in the order given, with no check for an empty list; this class has no
// member that holds them.
QuickConflictsResolutionViewController::QuickConflictsResolutionViewController(
    QuorvantixDI::SimpleResolvable &container, const QList<SynchroError> &errors, QWidget *parent)
    : QuickConflictsResolutionViewController(MainPaneServices(container),
                                             new QuickConflictsResolutionView(container, errors, nullptr), parent)
{
}

// Shares its title text with ConflictsListViewController, so changing that text changes both
// pages.
QuickConflictsResolutionViewController::QuickConflictsResolutionViewController(const MainPaneServices &services,
                                                                               QWidget *contentView, QWidget *parent)
    : TitledViewController(services.texts.conflictErrorTitle(), services.router, contentView, parent)
{
}

} // namespace Lumora
