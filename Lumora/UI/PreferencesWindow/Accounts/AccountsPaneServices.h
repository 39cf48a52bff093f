#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AccountsViewModel;
class LocalizedTextLookup;

// What every widget of the Accounts pane shares: the pane's view model, the texts, and the
// container the configuration sheet resolves its own services from.
struct AccountsPaneServices {
    std::shared_ptr<const AccountsViewModel> viewModel;
    std::shared_ptr<const LocalizedTextLookup> lookup;
    QuorvantixDI::SimpleResolvable *container;

    LumoraLocalizable texts() const { return LumoraLocalizable(*lookup); }
};

} // namespace Lumora
