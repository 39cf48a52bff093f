#include "Lumora/UI/PreferencesWindow/Panes/AccountsPreferencesViewController.h"

#include "Lumora/UI/MainWindow/Panes/PanePlaceholderView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

AccountsPreferencesViewController::AccountsPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                     PreferencesViewModel &viewModel, QWidget *parent)
    : AccountsPreferencesViewController(PreferencesPaneServices(container), parent)
{
    // Handed to the page once it is built here.
    Q_UNUSED(viewModel);
}

AccountsPreferencesViewController::AccountsPreferencesViewController(const PreferencesPaneServices &services,
                                                                     QWidget *parent)
    : TitledViewController(
          services.texts.sidebarItemAccounts(), services.router,
          new PanePlaceholderView(QStringLiteral("AccountsView"), services.texts.sidebarItemAccounts()), parent)
{
    setObjectName(QStringLiteral("AccountsPreferencesViewController"));
}

} // namespace Lumora
