/*
 * Asks the engine about remote items and shapes the replies for the caller. The methods are plain
 * functions, not coroutines: they move their arguments into the request body at once and return
 * the fetcher's task, which holds its own copy of what it needs, so a NodeJobs need not outlive
 * the call. Replies with a nested structure go through the converters below, while single values
 * are taken by member pointer.
 */
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeConflictInfoMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodePathResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeQuery.h"

namespace Lumora {

namespace {

NodeInfo nodeInfo(const NodeInfoResponse &reply)
{
    return makeNodeInfo(reply.nodeInfo);
}

// Shared by both getNodeSubfolders overloads, whose replies have the same body type. Reply order
// is kept, and a folder without subfolders gives an empty list.
QList<NodeInfo> subfolders(const NodeSubfoldersResponse &reply)
{
    QList<NodeInfo> nodes;
    nodes.reserve(reply.nodeSubFolderInfoList.size());
    for (const auto &metadata : reply.nodeSubFolderInfoList)
        nodes.append(makeNodeInfo(metadata));
    return nodes;
}

NodeConflictInfo conflictInfo(const NodeConflictInfoResponse &reply)
{
    return makeNodeConflictInfo(reply.nodeConflictInfo);
}

} // namespace

NodeJobs::NodeJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<QString> NodeJobs::getNodePath(qint32 syncDbId, QString nodeId) const
{
    return m_queryFetcher.send<NodePathResponse>(RequestNum::NODE_PATH, NodePathQuery{syncDbId, std::move(nodeId)},
                                                 &NodePathResponse::path);
}

// withPath is only passed on to the engine; nothing here fills in a path afterwards.
QCoro::Task<NodeInfo> NodeJobs::getNodeInfo(qint32 userDbId, qint32 driveId, QString nodeId, bool withPath) const
{
    return m_queryFetcher.send<NodeInfoResponse>(RequestNum::NODE_INFO,
                                                 NodeQuery{userDbId, driveId, std::move(nodeId), withPath}, nodeInfo);
}

QCoro::Task<QList<NodeInfo>> NodeJobs::getNodeSubfolders(qint32 userDbId, qint32 driveId, QString nodeId,
                                                         bool withPath) const
{
    return m_queryFetcher.send<NodeSubfoldersResponse>(
        RequestNum::NODE_SUBFOLDERS, NodeQuery{userDbId, driveId, std::move(nodeId), withPath}, subfolders);
}

// The number of arguments selects this overload. It needs its own request number because its query
// has a different shape, with one drive database id in place of the user and drive ids.
QCoro::Task<QList<NodeInfo>> NodeJobs::getNodeSubfolders(qint32 driveDbId, QString nodeId, bool withPath) const
{
    return m_queryFetcher.send<NodeSubfoldersResponse>(
        RequestNum::NODE_SUBFOLDERS2, NodeAlternateQuery{driveDbId, std::move(nodeId), withPath}, subfolders);
}

QCoro::Task<qint64> NodeJobs::getFolderSize(qint32 userDbId, qint32 driveId, QString nodeId) const
{
    return m_queryFetcher.send<NodeSizeResponse>(RequestNum::NODE_FOLDER_SIZE,
                                                 NodeSizeQuery{userDbId, driveId, std::move(nodeId)},
                                                 &NodeSizeResponse::folderSize);
}

// The relative path goes out as given; it is neither split nor checked here.
QCoro::Task<QString> NodeJobs::createMissingFolders(qint32 userDbId, qint32 driveId, QString parentNodeId,
                                                    QString relativePath) const
{
    return m_queryFetcher.send<CreateMissingFoldersResponse>(
        RequestNum::NODE_CREATEMISSINGFOLDERS,
        CreateMissingFoldersQuery{userDbId, driveId, std::move(parentNodeId), std::move(relativePath)},
        &CreateMissingFoldersResponse::nodeId);
}

// One request covers one side, so comparing both versions of a file takes two calls.
QCoro::Task<NodeConflictInfo> NodeJobs::getNodeConflictInfo(qint32 syncDbId, QString relativePath,
                                                            LMC::ReplicaSide replicaSide) const
{
    return m_queryFetcher.send<NodeConflictInfoResponse>(
        RequestNum::NODE_CONFLICT_INFO, NodeConflictInfoQuery{syncDbId, std::move(relativePath), replicaSide},
        conflictInfo);
}

} // namespace Lumora
