#pragma once

#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChooser.h"
#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"

#include <memory>

namespace Lumora {

// What the advanced synchronisations page hands its add flow beyond the container: where each
// creation's creator comes from and how the local folder is asked for.
struct AdvancedSynchroServices {
    SyncCreatorFactory creators;
    std::shared_ptr<FolderChooser> folderChooser;
};

} // namespace Lumora
