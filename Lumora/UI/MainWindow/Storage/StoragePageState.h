#pragma once

#include "Lumora/UI/MainWindow/Storage/StorageBlock/VolumeStorageItems.h"
#include "LumoraCore/Services/StorageData/StorageDataProviding.h"

#include <optional>

namespace Lumora {

class LumoraLocalizable;

// The usage section's summary once all three sizes are known: the used bytes and the volume's
// total (used and free). Absent while loading.
struct StorageUsage {
    qint64 usedBytes = 0;
    qint64 availableBytes = 0;

    friend bool operator==(const StorageUsage &, const StorageUsage &) = default;
};

// What the storage page shows: the volume's name, its three parts, or that the volume cannot be
// read. It changes only through the figures of the synchronisation shown.
struct StoragePageState {
    QString volumeName;
    VolumeStorageItemsDictionary volumeStorageItems;
    bool isShowingVolumeNotFound = false;

    // The device's default name, no sizes, the usage section shown.
    static StoragePageState initial(const LumoraLocalizable &texts);

    // Takes the entry of the synchronisation shown; entries of others, a missing entry and a
    // synchronisation the cache does not know leave everything as it is. Returns whether anything
    // changed.
    bool updateVolumeStorage(std::optional<qint32> currentSynchroDbId, const StorageData &storageData);

    std::optional<StorageUsage> volumeStorageData() const;
    QList<StorageItem> items() const;

    friend bool operator==(const StoragePageState &, const StoragePageState &) = default;
};

} // namespace Lumora
