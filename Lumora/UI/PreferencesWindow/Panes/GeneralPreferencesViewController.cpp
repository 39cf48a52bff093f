#include "Lumora/UI/PreferencesWindow/Panes/GeneralPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

GeneralPreferencesViewController::GeneralPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                   PreferencesRepository &repository,
                                                                   PreferencesViewModel &viewModel, QWidget *parent)
    : GeneralPreferencesViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(repository);
    Q_UNUSED(viewModel);
}

GeneralPreferencesViewController::GeneralPreferencesViewController(const PreferencesPaneServices &services,
                                                                   QWidget *parent)
    : TitledViewController(
          services.texts.sidebarItemGeneral(), services.router,
          new PanePlaceholderView(QStringLiteral("GeneralPreferencesView"), services.texts.sidebarItemGeneral()),
          parent)
{
    setObjectName(QStringLiteral("GeneralPreferencesViewController"));
}

} // namespace Lumora
