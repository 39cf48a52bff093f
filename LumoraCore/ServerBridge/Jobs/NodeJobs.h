#pragma once

#include "LumoraCore/Models/DTOs/NodeConflictInfo.h"
#include "LumoraCore/Models/DTOs/NodeInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The remote items of a drive, as the folder trees and the conflict version selector ask for
// them. Nothing here touches a cache.
class NodeJobs {
public:
    explicit NodeJobs(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<QString> getNodePath(qint32 syncDbId, QString nodeId) const;
    QCoro::Task<NodeInfo> getNodeInfo(qint32 userDbId, qint32 driveId, QString nodeId, bool withPath) const;
    // By user and remote drive id, or (the overload) by the drive's database id.
    QCoro::Task<QList<NodeInfo>> getNodeSubfolders(qint32 userDbId, qint32 driveId, QString nodeId,
                                                   bool withPath) const;
    QCoro::Task<QList<NodeInfo>> getNodeSubfolders(qint32 driveDbId, QString nodeId, bool withPath) const;
    QCoro::Task<qint64> getFolderSize(qint32 userDbId, qint32 driveId, QString nodeId) const;
    // Returns the node id of the created folder.
    QCoro::Task<QString> createMissingFolders(qint32 userDbId, qint32 driveId, QString parentNodeId,
                                              QString relativePath) const;
    // One side (1 or 2) of a file in conflict, named by its path in the synchronised folder.
    QCoro::Task<NodeConflictInfo> getNodeConflictInfo(qint32 syncDbId, QString relativePath,
                                                      LMC::ReplicaSide replicaSide) const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
