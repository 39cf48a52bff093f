/*
 * Builds the starting set of volume parts, with titles from the localised texts and each size
 * still missing.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/VolumeStorageItems.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

VolumeStorageItemsDictionary initialVolumeStorageItems(const LumoraLocalizable &texts)
{
    // The order written here is the one shown, not that of the enum; only the free space is the
    // default part, so it alone stretches.
    return {
        {VolumeStorageItems::usedByLumora,
         StorageItem{texts.storageMacUsedByLumora(), StandardColor::blue, std::nullopt, false}},
        {VolumeStorageItems::usedSpace,
         StorageItem{texts.storageMacUsedByComputer(), StandardColor::purple, std::nullopt, false}},
        {VolumeStorageItems::freeSpace,
         StorageItem{texts.storageMacFreeSpace(), StandardColor::gray, std::nullopt, true}},
    };
}

} // namespace Lumora
