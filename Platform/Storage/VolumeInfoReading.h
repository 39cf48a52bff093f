#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace Platform {

// The volume that holds a path.
struct VolumeIdentity {
    QString name;
    QString rootPath;
};

// A volume's capacity in bytes; a figure the system does not give is none.
struct VolumeCapacity {
    std::optional<qint64> total;
    std::optional<qint64> available;
};

// Reads what the system knows of volumes.
class VolumeInfoReading {
public:
    virtual ~VolumeInfoReading() = default;

    // None when the path is on no volume the system can name (a missing path among them).
    virtual std::optional<VolumeIdentity> volumeOf(const QString &path) const = 0;
    // Throws VolumeReadError when the volume cannot be read.
    virtual VolumeCapacity capacityOf(const QString &rootPath) const = 0;
};

} // namespace Platform
