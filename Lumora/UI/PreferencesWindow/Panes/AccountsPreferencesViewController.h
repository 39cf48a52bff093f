/*
 * Declares the accounts pane, with a public constructor that takes the container and a private one
 * it delegates to.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class PreferencesViewModel;
struct PreferencesPaneServices;

// The Syncs page: the users and their drives, observed.
class AccountsPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    AccountsPreferencesViewController(QuorvantixDI::SimpleResolvable &container, PreferencesViewModel &viewModel,
                                      QWidget *parent = nullptr);

private:
    // Lets the title and the router come from one services object, which is read during
    // construction only.
    AccountsPreferencesViewController(const PreferencesPaneServices &services, QWidget *page, QWidget *parent);
};

} // namespace Lumora
