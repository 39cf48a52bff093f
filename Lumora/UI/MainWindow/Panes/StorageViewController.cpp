#include "Lumora/UI/MainWindow/Panes/StorageViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"

namespace Lumora {

StorageViewController::StorageViewController(QuorvantixDI::SimpleResolvable &container, MainViewModel &mainViewModel,
                                             QWidget *parent)
    : StorageViewController(MainPaneServices(container), parent)
{
    Q_UNUSED(mainViewModel);
}

StorageViewController::StorageViewController(const MainPaneServices &services, QWidget *parent)
    : TitledViewController(services.items.storage().title(), services.router,
                           new PanePlaceholderView(QStringLiteral("StorageView"), services.items.storage().title()),
                           parent)
{
}

} // namespace Lumora
