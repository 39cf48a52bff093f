/*
 * Hosts the storage page under the title of its sidebar item, with the main router passed to the
 * host.
 */
#include "Lumora/UI/MainWindow/Panes/StorageViewController.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/UI/MainWindow/Panes/MainPaneServices.h"
#include "Lumora/UI/MainWindow/Storage/StorageView.h"

namespace Lumora {

// The view is made with a null parent and handed on as the content; the selection is passed by
// reference and not stored here.
StorageViewController::StorageViewController(QuorvantixDI::SimpleResolvable &container,
                                             CurrentSynchroProviding &currentSynchro, QWidget *parent)
    : StorageViewController(MainPaneServices(container), new StorageView(currentSynchro, container, nullptr), parent)
{
}

StorageViewController::StorageViewController(const MainPaneServices &services, QWidget *contentView, QWidget *parent)
    : TitledViewController(services.items.storage().title(), services.router, contentView, parent)
{
}

} // namespace Lumora
