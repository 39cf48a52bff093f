#include "Lumora/UI/PreferencesWindow/Panes/DataManagementPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

DataManagementPreferencesViewController::DataManagementPreferencesViewController(
    QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : DataManagementPreferencesViewController(PreferencesPaneServices(container), parent)
{
}

DataManagementPreferencesViewController::DataManagementPreferencesViewController(
    const PreferencesPaneServices &services, QWidget *parent)
    : TitledViewController(services.texts.dataManagementSettings(), services.router,
                           new PanePlaceholderView(QStringLiteral("DataManagementPreferencesView"),
                                                   services.texts.dataManagementSettings()),
                           parent)
{
    setObjectName(QStringLiteral("DataManagementPreferencesViewController"));
}

} // namespace Lumora
