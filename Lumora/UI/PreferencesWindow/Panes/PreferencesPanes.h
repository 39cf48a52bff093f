#pragma once

#include "Lumora/Routers/PreferencesViewDetail.h"
#include "Lumora/UI/PreferencesWindow/Panes/PreferencesPaneServices.h"

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class ExclusionRepository;
class PreferencesRepository;
class PreferencesViewModel;
class TitledViewController;

// What the preferences window hands each page it makes: the container, the window's data objects
// and the page the router names.
struct PreferencesPaneContext {
    QuorvantixDI::SimpleResolvable &container;
    const PreferencesPaneServices &services;
    PreferencesRepository &repository;
    ExclusionRepository &exclusionRepository;
    PreferencesViewModel &viewModel;
    const PreferencesViewDetail &detail;
};

// The page `context.detail` names, in its host: titled, going back through the preferences
// router, the host named after the pane it shows.
TitledViewController *makePreferencesPane(const PreferencesPaneContext &context);

} // namespace Lumora
