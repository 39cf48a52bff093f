#pragma once

#include "LumoraResources/Assets/ResourceBundle.h"

namespace Lumora {

// The resources bundle of this library: the images, colours and animation files compiled
// into it. Every asset lookup goes here, never to the application's own resources.
class LumoraResourcesBundle {
public:
    LumoraResourcesBundle() = default;

    // Made on first use (thread-safe) and kept for the life of the process.
    static const ResourceBundle &bundle();
};

} // namespace Lumora
