#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncFileItemInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"

// The three signal updates that read the coherent cache before they write it. Each read and
// write is its own cache call, so they are not atomic against other users of the cache. A
// missing parent is thrown as the cache's not-found error, which schedules a reconciliation.
namespace Lumora::CoherentCacheSignalUpdates {

// Stores the drive in its account, keeping the synchronisations it had; a drive that moved to
// another account leaves the old one first.
QCoro::Task<> addOrUpdateDriveSignal(CoherentCache &cache, DriveInfoSignalMetadata driveInfo);

// Sets the synchronisation's progress. A pause or stop (status 5 or 7) drops the activity
// still in progress first.
QCoro::Task<> updateSyncProgressInfoSignal(CoherentCache &cache, SyncProgressInfoSignal signal);

// Merges one item of file activity into the synchronisation.
QCoro::Task<> updateSyncFileItemInfoSignal(CoherentCache &cache, SyncFileItemInfoSignal signal);

} // namespace Lumora::CoherentCacheSignalUpdates
