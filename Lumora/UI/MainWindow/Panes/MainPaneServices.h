#pragma once

#include "Lumora/Routers/ApplicationSidebarItems.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;
class NavigableRouter;

// What every main-window pane takes from the container when it is made: the main router, to
// offer going back, and the texts of its title.
struct MainPaneServices {
    explicit MainPaneServices(QuorvantixDI::SimpleResolvable &container);

    std::shared_ptr<NavigableRouter> router;
    std::shared_ptr<LocalizedTextLookup> lookup;
    LumoraLocalizable texts;
    ApplicationSidebarItems items;
};

} // namespace Lumora
