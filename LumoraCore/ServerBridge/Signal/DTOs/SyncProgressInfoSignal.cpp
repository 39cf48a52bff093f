/*
 * Reads and writes progress reports and converts them to the SynchroProgressInfo that the cache
 * stores. The counters are a nested object with their own decode and encode, which the outer pair
 * reaches through kSyncProgressKey.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncProgressInfoSignal.h"

namespace Lumora {

SyncProgressSignal SyncProgressSignal::decode(const JsonReader &json)
{
    // All five values are qint64 and matched by position, so a wrong order compiles and only shows
    // as wrong progress. With 3 and 10 under the first two keys, currentFile is 3 and totalFiles
    // is 10.
    return {json.read<qint64>("currentFile"), json.read<qint64>("totalFiles"), json.read<qint64>("completedSize"),
            json.read<qint64>("totalSize"), json.read<qint64>("estimatedRemainingTime")};
}

void SyncProgressSignal::encode(JsonWriter &json) const
{
    json.write("currentFile", currentFile);
    json.write("totalFiles", totalFiles);
    json.write("completedSize", completedSize);
    json.write("totalSize", totalSize);
    json.write("estimatedRemainingTime", estimatedRemainingTime);
}

SyncProgress makeSyncProgress(const SyncProgressSignal &syncProgress)
{
    return {syncProgress.currentFile, syncProgress.totalFiles, syncProgress.completedSize, syncProgress.totalSize,
            syncProgress.estimatedRemainingTime};
}

SynchroProgressInfo SyncProgressInfoSignal::asSynchroProgressInfo() const
{
    // syncDbId is left out: the caller has already used it to find the synchronisation.
    return {syncStatus, syncStep, makeSyncProgress(syncProgress)};
}

SyncProgressInfoSignal SyncProgressInfoSignal::decode(const JsonReader &json)
{
    return {json.read<qint32>("syncDbId"), json.read<LMC::SyncStatus>("syncStatus"),
            json.read<LMC::SyncStep>("syncStep"), json.read<SyncProgressSignal>(kSyncProgressKey)};
}

void SyncProgressInfoSignal::encode(JsonWriter &json) const
{
    json.write("syncDbId", syncDbId);
    json.write("syncStatus", syncStatus);
    json.write("syncStep", syncStep);
    json.write(kSyncProgressKey, syncProgress);
}

} // namespace Lumora
