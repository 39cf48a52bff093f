#pragma once

#include "LumoraCore/Services/SyncCreation/SyncCreationService.h"

#include <functional>
#include <memory>

namespace Lumora {

// Makes a creator for one creation. Panes that create synchronisations own one of these rather
// than sharing the container's creator, so a creation keeps its own service for as long as it
// runs and tests put a fake behind it.
using SyncCreatorFactory = std::function<std::shared_ptr<SyncCreator>()>;

// A fresh creation service over the container for each creation.
inline SyncCreatorFactory defaultSyncCreatorFactory(QuorvantixDI::SimpleResolvable *container)
{
    return [container] {
        return std::make_shared<SyncCreationService>(SyncCreationService::Environment{.container = container});
    };
}

} // namespace Lumora
