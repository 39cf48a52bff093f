/*
 * Holds the storage page's figures and works out what can be shown from them. initial sets up the
 * parts without sizes, updateVolumeStorage merges the entry of one synchronisation into them, and
 * volumeStorageData and items read the result back for the summary, the bar and the legend.
 */
#include "Lumora/UI/MainWindow/Storage/StoragePageState.h"

#include "LumoraResources/Symbols/LumoraLocalizable.h"

namespace Lumora {

StoragePageState StoragePageState::initial(const LumoraLocalizable &texts)
{
    return {texts.storageDeviceNameMac(), initialVolumeStorageItems(texts), false};
}

bool StoragePageState::updateVolumeStorage(std::optional<qint32> currentSynchroDbId, const StorageData &storageData)
{
    if (!currentSynchroDbId)
        return false;
    const auto entry = storageData.constFind(*currentSynchroDbId);
    if (entry == storageData.constEnd())
        return false;
    // The copy is compared at the end, so a repeated publication of equal figures reports no
    // change.
    const StoragePageState before = *this;
    if (const auto *failure = std::get_if<StorageDataError>(&*entry)) {
        // A synchronisation the cache does not know keeps what the page shows.
        if (*failure == StorageDataError::cannotGetVolumeInfo)
            isShowingVolumeNotFound = true;
        return *this != before;
    }
    const auto &data = std::get<VolumeStorageData>(*entry);
    // A good entry ends an earlier failure, while a failure leaves the name and sizes as they
    // were.
    isShowingVolumeNotFound = false;
    volumeName = data.name;
    const auto setSize = [this](VolumeStorageItems key, std::optional<qint64> bytes) {
        if (StorageItem *item = volumeStorageItems.find(key))
            item->usedBytes = bytes;
    };
    setSize(VolumeStorageItems::usedByLumora, data.usedByLumora);
    setSize(VolumeStorageItems::usedSpace, data.usedSpace);
    setSize(VolumeStorageItems::freeSpace, data.freeSpace);
    return *this != before;
}

std::optional<StorageUsage> StoragePageState::volumeStorageData() const
{
    const StorageItem *lumora = volumeStorageItems.find(VolumeStorageItems::usedByLumora);
    const StorageItem *other = volumeStorageItems.find(VolumeStorageItems::usedSpace);
    const StorageItem *free = volumeStorageItems.find(VolumeStorageItems::freeSpace);
    // One missing size withholds the whole summary, as a partial sum would pass for the real
    // total.
    if (!lumora || !other || !free || !lumora->usedBytes || !other->usedBytes || !free->usedBytes)
        return std::nullopt;
    const qint64 used = *lumora->usedBytes + *other->usedBytes;
    // With 20 and 30 used and 50 free, this gives 50 used of 100.
    return StorageUsage{used, *free->usedBytes + used};
}

QList<StorageItem> StoragePageState::items() const
{
    QList<StorageItem> list;
    for (const auto &[key, item] : volumeStorageItems)
        list << item;
    return list;
}

} // namespace Lumora
