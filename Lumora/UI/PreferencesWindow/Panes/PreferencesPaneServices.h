#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class LocalizedTextLookup;
class NavigableRouter;

// What every preferences page host takes from the container when it is made: the preferences
// router, to offer going back, and the texts of its title.
struct PreferencesPaneServices {
    explicit PreferencesPaneServices(QuorvantixDI::SimpleResolvable &container);

    std::shared_ptr<NavigableRouter> router;
    std::shared_ptr<LocalizedTextLookup> lookup;
    LumoraLocalizable texts;
};

} // namespace Lumora
