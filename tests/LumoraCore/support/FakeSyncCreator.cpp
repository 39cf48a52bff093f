/*
 * Answers creation and path questions from scripted outcomes, recording the input before waiting
 * so a test can inspect a call that is held back or fails.
 */
#include "support/FakeSyncCreator.h"

namespace LumoraTest {

QCoro::Task<Lumora::SyncInfo> FakeSyncCreator::create(Lumora::NewSyncCandidate candidate) const
{
    candidates.push_back(candidate);
    co_await outcomes.run();
    Lumora::SyncInfo info;
    // Taken only once the outcome succeeds, so a failed creation uses up no id.
    info.dbId = nextDbId++;
    if (const Lumora::Drive *drive = candidate.origin.storedDrive())
        info.driveDbId = drive->driveDbId;
    info.localPath = candidate.localFolder.value_or(preferredPath).toLocalFile();
    info.targetNodeId = candidate.remoteFolder.nodeId;
    info.targetPath = candidate.remoteFolder.path;
    info.supportVfs = candidate.useNimbra;
    co_return info;
}

QCoro::Task<QUrl> FakeSyncCreator::preferredLocalPath(QString driveName) const
{
    askedDriveNames.append(driveName);
    co_await pathOutcomes.run();
    co_return preferredPath;
}

} // namespace LumoraTest
