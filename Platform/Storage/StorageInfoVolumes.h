#pragma once

#include "Platform/Storage/VolumeInfoReading.h"

namespace Platform {

// Volumes as QStorageInfo sees them. A volume without a label is named by its mount point, as
// most volumes here have none; the available figure is what this user may still write.
class StorageInfoVolumes final : public VolumeInfoReading {
public:
    std::optional<VolumeIdentity> volumeOf(const QString &path) const override;
    VolumeCapacity capacityOf(const QString &rootPath) const override;
};

} // namespace Platform
