#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/BlockingErrorViewController.h"

#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/MainPaneServices.h"
#include "Lumora/UI/Controllers/MainWindow/MainView/Panes/PanePlaceholderView.h"

namespace Lumora {

BlockingErrorViewController::BlockingErrorViewController(QuorvantixDI::SimpleResolvable &container,
                                                         const UIBlockingError &blockingError, QWidget *parent)
    : BlockingErrorViewController(MainPaneServices(container), parent)
{
    Q_UNUSED(blockingError);
}

BlockingErrorViewController::BlockingErrorViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(services.items.home().title(), services.router,
                           new PanePlaceholderView(QStringLiteral("BlockingErrorView"), services.items.home().title()),
                           parent)
{
}

} // namespace Lumora
