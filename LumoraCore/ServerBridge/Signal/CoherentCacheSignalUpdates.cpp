/*
 * Each update reads a value from the cache, changes the local result and writes it back, so
 * nothing reaches the cache until the final call. A lookup that finds nothing throws before any
 * write.
 */
#include "LumoraCore/ServerBridge/Signal/CoherentCacheSignalUpdates.h"

#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"

namespace Lumora::CoherentCacheSignalUpdates {

namespace {

// The engine's paused and stopped statuses.
constexpr LMC::SyncStatus kPaused{5};
constexpr LMC::SyncStatus kStopped{7};

} // namespace

// The account is looked up first, so an unknown one throws before the drive is taken out of its
// old place. For drive 4 cached under account 1 and signalled with account 2, account 2 is read,
// drive 4 is removed from account 1, then stored in account 2.
QCoro::Task<> addOrUpdateDriveSignal(CoherentCache &cache, DriveInfoSignalMetadata driveInfo)
{
    std::optional<Account> account = co_await cache.getAccount(driveInfo.accountDbId);
    if (!account)
        throw CacheError::accountNotFound(driveInfo.accountDbId);
    // Read before the removal below: this value still holds the synchronisations once the old
    // entry is gone.
    const std::optional<Drive> cached = co_await cache.getDrive(driveInfo.dbId);
    if (cached && cached->accountDbId != driveInfo.accountDbId)
        co_await cache.removeDrive(driveInfo.dbId, cached->accountDbId, cached->userDbId);
    // The account's dbId, not its accountId: the same as the drive list stores.
    Drive drive = driveInfo.asDrive(account->dbId, account->userDbId,
                                    cached ? cached->synchros : Platform::OrderedDictionary<qint32, Synchro>());
    account->drives.set(driveInfo.dbId, std::move(drive));
    co_await cache.addOrUpdateAccount(std::move(*account));
}

QCoro::Task<> updateSyncProgressInfoSignal(CoherentCache &cache, SyncProgressInfoSignal signal)
{
    std::optional<Synchro> synchro = co_await cache.getSynchro(signal.syncDbId);
    if (!synchro)
        throw CacheError::synchroNotFound(signal.syncDbId);
    // Both changes go to the same local value, so one updateSynchro call stores them together.
    if (signal.syncStatus == kPaused || signal.syncStatus == kStopped)
        synchro->removeSyncingActivities();
    synchro->progress = signal.asSynchroProgressInfo();
    co_await cache.updateSynchro(std::move(*synchro));
}

QCoro::Task<> updateSyncFileItemInfoSignal(CoherentCache &cache, SyncFileItemInfoSignal signal)
{
    std::optional<Synchro> synchro = co_await cache.getSynchro(signal.syncDbId);
    if (!synchro)
        throw CacheError::synchroNotFound(signal.syncDbId);
    synchro->addOrUpdateSynchNode(signal.itemInfo.toSynchroFile());
    co_await cache.updateSynchro(std::move(*synchro));
}

} // namespace Lumora::CoherentCacheSignalUpdates
