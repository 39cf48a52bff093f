#pragma once

#include <QString>

#include <optional>

namespace Lumora {

// The disk figures of the volume that holds a synchronisation's local folder, in bytes.
struct VolumeStorageData {
    QString name;
    qint64 freeSpace = 0;
    // Used by everything but the synchronisation's own files; never negative.
    qint64 usedSpace = 0;
    // The synchronisation's local files as the engine counts them; none until it has answered.
    std::optional<qint64> usedByLumora;

    bool operator==(const VolumeStorageData &) const = default;
};

} // namespace Lumora
