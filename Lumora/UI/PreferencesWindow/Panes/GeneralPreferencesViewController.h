/*
 * Declares the host of the General page, for which the caller supplies the repository and the view
 * model by reference.
 */
#pragma once

#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class PreferencesRepository;
class PreferencesViewModel;
struct PreferencesPaneServices;

// The General page: the settings and the users, both observed.
class GeneralPreferencesViewController final : public TitledViewController {
    Q_OBJECT

public:
    GeneralPreferencesViewController(QuorvantixDI::SimpleResolvable &container, PreferencesRepository &repository,
                                     PreferencesViewModel &viewModel, QWidget *parent = nullptr);

private:
    // Neither data object appears here, because the page already has them by the time it is passed
    // in.
    GeneralPreferencesViewController(const PreferencesPaneServices &services, QWidget *page, QWidget *parent);
};

} // namespace Lumora
