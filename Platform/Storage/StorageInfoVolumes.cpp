/*
 * Answers which volume holds a path and how much room it has, asking QStorageInfo afresh on each
 * call. An unknown volume is an empty result for the first question and an exception for the
 * second.
 */
#include "Platform/Storage/StorageInfoVolumes.h"

#include "Platform/Storage/VolumeReadError.h"

#include <QStorageInfo>

namespace Platform {

namespace {

// QStorageInfo gives -1 for a size it cannot tell; 0 stays a real figure.
std::optional<qint64> figure(qint64 bytes)
{
    return bytes < 0 ? std::nullopt : std::optional(bytes);
}

} // namespace

std::optional<VolumeIdentity> StorageInfoVolumes::volumeOf(const QString &path) const
{
    const QStorageInfo storage(path);
    if (path.isEmpty() || !storage.isValid() || storage.rootPath().isEmpty())
        return std::nullopt;
    return VolumeIdentity{storage.displayName(), storage.rootPath()};
}

VolumeCapacity StorageInfoVolumes::capacityOf(const QString &rootPath) const
{
    const QStorageInfo storage(rootPath);
    if (!storage.isValid() || !storage.isReady())
        throw VolumeReadError(rootPath);
    return VolumeCapacity{figure(storage.bytesTotal()), figure(storage.bytesAvailable())};
}

} // namespace Platform
