/*
 * Builds the data-sharing index and its host: the container yields both the pane services and the
 * view, and the two meet in the private constructor.
 */
#include "Lumora/UI/PreferencesWindow/Panes/DataManagementPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/Advanced/DataManagement/DataManagementPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

DataManagementPreferencesViewController::DataManagementPreferencesViewController(
    QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : DataManagementPreferencesViewController(PreferencesPaneServices(container),
                                              new DataManagementPreferencesView(container, nullptr), parent)
{
}

DataManagementPreferencesViewController::DataManagementPreferencesViewController(
    const PreferencesPaneServices &services, QWidget *content, QWidget *parent)
    : TitledViewController(services.texts.dataManagementSettings(), services.router, content, parent)
{
    // The same name stands in the dataManagement row of kPanes, so a rename has to be made in both
    // places.
    setObjectName(QStringLiteral("DataManagementPreferencesViewController"));
}

} // namespace Lumora
