#pragma once

#include <QtGlobal>

namespace Lumora {

// The two ids a drive has, kept apart so one is never passed where the other is meant: the
// engine's database id of the drive and the drive's id on the server. The router's details
// carry both as plain integers; the drive page converts them where it reads or builds a detail.
struct SyncedDriveDbId {
    qint32 value = 0;
    friend bool operator==(SyncedDriveDbId, SyncedDriveDbId) = default;
};

struct SyncedRemoteDriveId {
    qint32 value = 0;
    friend bool operator==(SyncedRemoteDriveId, SyncedRemoteDriveId) = default;
};

} // namespace Lumora
