/*
 * Shows a blocking error in a titled host that borrows the title of home, so the window's heading
 * stays the same when the error page replaces home.
 */
#include "Lumora/UI/MainWindow/Panes/BlockingErrorViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"

namespace Lumora {

// The error goes straight to the view; this class has no member that holds it.
BlockingErrorViewController::BlockingErrorViewController(QuorvantixDI::SimpleResolvable &container,
                                                         const UIBlockingError &blockingError, QWidget *parent)
    : BlockingErrorViewController(MainPaneServices(container), new BlockingErrorView(blockingError, container, nullptr),
                                  parent)
{
}

// The title comes from home's sidebar item, not from the error, so a renamed home renames this
// page too.
BlockingErrorViewController::BlockingErrorViewController(const MainPaneServices &services, QWidget *contentView,
                                                         QWidget *parent)
    : TitledViewController(services.items.home().title(), services.router, contentView, parent)
{
}

} // namespace Lumora
