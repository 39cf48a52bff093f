/*
 * Shows a blocking error as the content of a titled pane that carries the home tab's title.
 */
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/BlockingErrorViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Views/MainWindow/BlockingError/BlockingErrorView.h"

namespace Lumora {

// The view is built from the error and handed over without a parent of its own.
BlockingErrorViewController::BlockingErrorViewController(QuorvantixDI::SimpleResolvable &container,
                                                         const UIBlockingError &blockingError, QWidget *parent)
    : BlockingErrorViewController(MainPaneServices(container), new BlockingErrorView(blockingError, container, nullptr),
                                  parent)
{
}

// Takes the content ready made, so the title and the router can be read from one set of services.
BlockingErrorViewController::BlockingErrorViewController(const MainPaneServices &services, QWidget *contentView,
                                                         QWidget *parent)
    : TitledViewController(services.items.home().title(), services.router, contentView, parent)
{
}

} // namespace Lumora
