#include "Lumora/UI/PreferencesWindow/Panes/DataManagementPreferencesDetailViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

DataManagementPreferencesDetailViewController::DataManagementPreferencesDetailViewController(
    QuorvantixDI::SimpleResolvable &container, DataManagementItem dataManagementItem, PreferencesRepository &repository,
    QWidget *parent)
    : DataManagementPreferencesDetailViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(dataManagementItem);
    Q_UNUSED(repository);
}

DataManagementPreferencesDetailViewController::DataManagementPreferencesDetailViewController(
    const PreferencesPaneServices &services, QWidget *parent)
    : TitledViewController(services.texts.dataManagementSettings(), services.router,
                           new PanePlaceholderView(QStringLiteral("DataManagementPreferencesDetailView"),
                                                   services.texts.dataManagementSettings()),
                           parent)
{
    setObjectName(QStringLiteral("DataManagementPreferencesDetailViewController"));
}

} // namespace Lumora
