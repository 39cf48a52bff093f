/*
 * Builds the accounts pane in two steps: the public constructor gathers the pane services and
 * creates the page, and the private one hands title, router and page to the titled base.
 */
#include "Lumora/UI/PreferencesWindow/Panes/AccountsPreferencesViewController.h"

#include "Lumora/UI/PreferencesWindow/Accounts/AccountsView.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The services are a temporary that lasts until the private constructor returns, so they may be
// read there but not kept by reference.
AccountsPreferencesViewController::AccountsPreferencesViewController(QuorvantixDI::SimpleResolvable &container,
                                                                     PreferencesViewModel &viewModel, QWidget *parent)
    : AccountsPreferencesViewController(PreferencesPaneServices(container),
                                        new AccountsView(viewModel, container, nullptr), parent)
{
}

AccountsPreferencesViewController::AccountsPreferencesViewController(const PreferencesPaneServices &services,
                                                                     QWidget *page, QWidget *parent)
    : TitledViewController(services.texts.sidebarItemAccounts(), services.router, page, parent)
{
    setObjectName(QStringLiteral("AccountsPreferencesViewController"));
}

} // namespace Lumora
