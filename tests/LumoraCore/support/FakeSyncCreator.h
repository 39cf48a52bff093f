#pragma once

#include "LumoraCore/Services/SyncCreation/SyncCreator.h"
#include "support/ScriptedOutcomes.h"

#include <QStringList>

#include <vector>

namespace LumoraTest {

// Creates synchronisations without an engine: records each candidate and answers with the next
// database id, the candidate's folder (else the preferred path) and its remote folder. Each
// creation takes the next scripted outcome, so a test can hold one back or fail it.
class FakeSyncCreator final : public Lumora::SyncCreator {
public:
    QCoro::Task<Lumora::SyncInfo> create(Lumora::NewSyncCandidate candidate) const override
    {
        candidates.push_back(candidate);
        co_await outcomes.run();
        Lumora::SyncInfo info;
        info.dbId = nextDbId++;
        if (const Lumora::Drive *drive = candidate.origin.storedDrive())
            info.driveDbId = drive->driveDbId;
        info.localPath = candidate.localFolder.value_or(preferredPath).toLocalFile();
        info.targetNodeId = candidate.remoteFolder.nodeId;
        info.targetPath = candidate.remoteFolder.path;
        info.supportVfs = candidate.useNimbra;
        co_return info;
    }

    QCoro::Task<QUrl> preferredLocalPath(QString driveName) const override
    {
        askedDriveNames.append(driveName);
        co_return preferredPath;
    }

    mutable ScriptedOutcomes outcomes;
    mutable std::vector<Lumora::NewSyncCandidate> candidates;
    mutable QStringList askedDriveNames;
    mutable qint32 nextDbId = 1001;
    QUrl preferredPath = QUrl::fromLocalFile(QStringLiteral("/home/ada/Lumora Drive"));
};

} // namespace LumoraTest
