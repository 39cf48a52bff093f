#pragma once

#include <QString>

namespace Lumora {

// The remote folder a new synchronisation mirrors: its path on the drive and its node id.
struct SyncRemoteFolder {
    QString path;
    QString nodeId;

    // The drive's root: both empty.
    static SyncRemoteFolder lumoraRoot() { return {}; }

    bool operator==(const SyncRemoteFolder &) const = default;
};

} // namespace Lumora
