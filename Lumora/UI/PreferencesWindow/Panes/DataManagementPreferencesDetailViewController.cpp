/*
 * Builds the page of one data-sharing service and its titled host. The item and the repository go
 * only to the view; the host needs nothing but the services and the finished widget.
 */
#include "Lumora/UI/PreferencesWindow/Panes/DataManagementPreferencesDetailViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesDetailView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

DataManagementPreferencesDetailViewController::DataManagementPreferencesDetailViewController(
    QuorvantixDI::SimpleResolvable &container, DataManagementItem dataManagementItem, PreferencesRepository &repository,
    QWidget *parent)
    : DataManagementPreferencesDetailViewController(
          PreferencesPaneServices(container),
          new DataManagementPreferencesDetailView(container, dataManagementItem, repository, nullptr), parent)
{
}

// The title does not depend on the item: each service's page carries the same text as the
// data-sharing index, so the title alone cannot tell them apart.
DataManagementPreferencesDetailViewController::DataManagementPreferencesDetailViewController(
    const PreferencesPaneServices &services, QWidget *content, QWidget *parent)
    : TitledViewController(services.texts.dataManagementSettings(), services.router, content, parent)
{
    setObjectName(QStringLiteral("DataManagementPreferencesDetailViewController"));
}

} // namespace Lumora
