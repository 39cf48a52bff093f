#pragma once

#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageItem.h"
#include "Platform/Collections/OrderedDictionary.h"

namespace Lumora {

class LumoraLocalizable;

// The parts of a volume the storage bar shows.
enum class VolumeStorageItems { freeSpace, usedSpace, usedByLumora };

// The parts in bar and legend order.
using VolumeStorageItemsDictionary = Platform::OrderedDictionary<VolumeStorageItems, StorageItem>;

// The three parts with no size yet, in bar order: the synchronised files (blue), the other
// files (purple) and the free space (gray), which fills the bar until its size is known.
VolumeStorageItemsDictionary initialVolumeStorageItems(const LumoraLocalizable &texts);

} // namespace Lumora
