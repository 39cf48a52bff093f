#include "tools/EngineStandin/StandinWorld.h"
#include "tools/EngineStandin/StandinJson.h"
#include "tools/EngineStandin/StandinWire.h"

#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"

#include <QRegularExpression>

#include <stdexcept>

namespace LumoraStandin {

using Lumora::RequestNum;
using Lumora::SignalNum;

using namespace Wire;

StandinWorld StandinWorld::fromJson(const QByteArray &seed)
{
    std::optional<QJsonObject> state = StandinJson::parseObject(seed);
    if (!state)
        throw std::runtime_error("the world file is not a JSON object");
    return StandinWorld(std::move(*state));
}

const std::vector<qint32> &StandinWorld::answeredRequests()
{
    static const std::vector<qint32> numbers = [] {
        std::vector<qint32> all;
        for (qint32 num = 1; num <= 32; ++num)
            all.push_back(num);
        for (qint32 num : {34, 35, 42, 44, 45})
            all.push_back(num);
        for (qint32 num = 47; num <= 78; ++num) {
            if (num != 56 && num != 68 && num != 74)
                all.push_back(num);
        }
        return all;
    }();
    return numbers;
}

QJsonObject StandinWorld::find(const QString &listKey, qint32 dbId) const
{
    for (const QJsonValue &item : list(listKey)) {
        if (dbIdOf(item) == dbId)
            return item.toObject();
    }
    return {};
}

bool StandinWorld::removeFrom(const QString &listKey, qint32 dbId)
{
    QJsonArray items = list(listKey);
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (dbIdOf(items.at(index)) == dbId) {
            items.removeAt(index);
            m_state.insert(listKey, items);
            return true;
        }
    }
    return false;
}

qint32 StandinWorld::nextDbId(const QString &listKey) const
{
    qint32 highest = 0;
    for (const QJsonValue &item : list(listKey))
        highest = std::max(highest, dbIdOf(item));
    return highest + 1;
}

WorldAnswer StandinWorld::addSync(const QJsonObject &params, qint32 driveDbId)
{
    if (find(QStringLiteral("drives"), driveDbId).isEmpty())
        return notFound();
    const bool onDemand = params.value(QStringLiteral("nimbra")).toBool();
    const QJsonObject sync{
        {QStringLiteral("dbId"), nextDbId(QStringLiteral("syncs"))},
        {QStringLiteral("driveDbId"), driveDbId},
        {QStringLiteral("localPath"), params.value(QStringLiteral("localFolderPath"))},
        {QStringLiteral("targetPath"), params.value(QStringLiteral("serverFolderPath"))},
        {QStringLiteral("targetNodeId"), params.value(QStringLiteral("serverFolderNodeId"))},
        {QStringLiteral("supportVfs"), onDemand},
        {QStringLiteral("virtualFileMode"), onDemand ? 2 : 0},
    };
    QJsonArray syncs = list(QStringLiteral("syncs"));
    syncs.append(sync);
    m_state.insert(QStringLiteral("syncs"), syncs);
    QJsonObject blacklists = m_state.value(QStringLiteral("blacklists")).toObject();
    blacklists.insert(QString::number(sync.value(QStringLiteral("dbId")).toInt()),
                      params.value(QStringLiteral("blackList")).toArray());
    m_state.insert(QStringLiteral("blacklists"), blacklists);
    return with({{QStringLiteral("syncInfo"), sync}},
                {signal(SignalNum::SYNC_ADDED, {{QStringLiteral("syncInfo"), sync}})});
}

WorldAnswer StandinWorld::setSyncStatus(qint32 syncDbId, qint32 status)
{
    if (find(QStringLiteral("syncs"), syncDbId).isEmpty())
        return notFound();
    QJsonObject statuses = m_state.value(QStringLiteral("syncStatus")).toObject();
    statuses.insert(QString::number(syncDbId), status);
    m_state.insert(QStringLiteral("syncStatus"), statuses);
    const QJsonObject progress{
        {QStringLiteral("syncDbId"), syncDbId},
        {QStringLiteral("syncStatus"), status},
        {QStringLiteral("syncStep"), 0},
        {QStringLiteral("SyncProgress"), QJsonObject{{QStringLiteral("currentFile"), 0},
                                                     {QStringLiteral("totalFiles"), 0},
                                                     {QStringLiteral("completedSize"), 0},
                                                     {QStringLiteral("totalSize"), 0},
                                                     {QStringLiteral("estimatedRemainingTime"), 0}}},
    };
    return with({}, {signal(SignalNum::SYNC_PROGRESSINFO, progress)});
}

WorldAnswer StandinWorld::startSync(qint32 syncDbId)
{
    using LMC::ExitCause;
    const QList<qint32> liftedCauses{qint32(ExitCause::DriveWakingUp), qint32(ExitCause::DriveNotRenew),
                                     qint32(ExitCause::DriveMaintenance), qint32(ExitCause::DriveAccessError)};
    QJsonArray lifted;
    for (const QJsonValue &error : list(QStringLiteral("errors"))) {
        const QJsonObject item = error.toObject();
        if (item.value(QStringLiteral("syncDbId")).toInt() == syncDbId &&
            liftedCauses.contains(item.value(QStringLiteral("exitCause")).toInt()))
            lifted.append(item.value(QStringLiteral("dbId")));
    }
    WorldAnswer answer = setSyncStatus(syncDbId, kSyncRunning);
    if (answer.code != 0)
        return answer;
    WorldAnswer removal = removeErrors(lifted);
    for (auto &pending : removal.signalsAfter)
        answer.signalsAfter.push_back(std::move(pending));
    return answer;
}

WorldAnswer StandinWorld::removeErrors(const QJsonArray &errorDbIds)
{
    std::vector<PendingSignal> removed;
    for (const QJsonValue &id : errorDbIds) {
        if (removeFrom(QStringLiteral("errors"), id.toInt()))
            removed.push_back(signal(SignalNum::UTILITY_ERROR_REMOVED, {{QStringLiteral("errorDbId"), id.toInt()}}));
    }
    return with({}, std::move(removed));
}

WorldAnswer StandinWorld::uploadLog()
{
    auto status = [](qint32 state, qint32 percentage) {
        return signal(SignalNum::UTILITY_LOG_UPLOAD_STATUS_UPDATED,
                      {{QStringLiteral("state"), state}, {QStringLiteral("percentage"), percentage}});
    };
    return with({}, {status(kLogUploadRunning, 0), status(kLogUploadRunning, 50), status(kLogUploadDone, 100)});
}

WorldAnswer StandinWorld::nodeAnswer(const QString &nodeId, bool subfolders)
{
    const QJsonArray nodes = list(QStringLiteral("nodes"));
    if (subfolders) {
        QJsonArray children;
        for (const QJsonValue &node : nodes) {
            if (node.toObject().value(QStringLiteral("parentNodeId")).toString() == nodeId)
                children.append(node);
        }
        return with({{QStringLiteral("nodeSubFolderInfoList"), children}});
    }
    for (const QJsonValue &node : nodes) {
        if (node.toObject().value(QStringLiteral("nodeId")).toString() == nodeId)
            return with({{QStringLiteral("nodeInfo"), node}});
    }
    return notFound();
}

void StandinWorld::replaceIn(const QString &listKey, const QJsonObject &item)
{
    QJsonArray items = list(listKey);
    for (qsizetype index = 0; index < items.size(); ++index) {
        if (dbIdOf(items.at(index)) == dbIdOf(item))
            items.replace(index, item);
    }
    m_state.insert(listKey, items);
}

QString StandinWorld::createFolders(const QString &parentNodeId, const QString &relativePath)
{
    QJsonArray nodes = list(QStringLiteral("nodes"));
    QString parent = parentNodeId;
    QString parentPath;
    for (const QJsonValue &node : nodes) {
        if (node.toObject().value(QStringLiteral("nodeId")).toString() == parent)
            parentPath = fromB64(node.toObject().value(QStringLiteral("path")));
    }
    for (const QString &name : relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString path = parentPath + QLatin1Char('/') + name;
        QString existing;
        for (const QJsonValue &node : nodes) {
            const QJsonObject item = node.toObject();
            if (item.value(QStringLiteral("parentNodeId")).toString() == parent &&
                fromB64(item.value(QStringLiteral("name"))) == name)
                existing = item.value(QStringLiteral("nodeId")).toString();
        }
        if (existing.isEmpty()) {
            existing = b64(QStringLiteral("created-%1").arg(nodes.size() + 1));
            nodes.append(QJsonObject{{QStringLiteral("nodeId"), existing},
                                     {QStringLiteral("parentNodeId"), parent},
                                     {QStringLiteral("name"), b64(name)},
                                     {QStringLiteral("path"), b64(path)},
                                     {QStringLiteral("modtime"), 1767225600},
                                     {QStringLiteral("size"), 0},
                                     {QStringLiteral("accessDenied"), false}});
        }
        parent = existing;
        parentPath = path;
    }
    m_state.insert(QStringLiteral("nodes"), nodes);
    return parent;
}

std::vector<PendingSignal> StandinWorld::activityTick()
{
    // Each tick moves the first synchronisation that is not stopped one file further, and
    // reports the file it finished; after ten files it rests idle for a round, then starts over.
    const QJsonObject statuses = m_state.value(QStringLiteral("syncStatus")).toObject();
    for (const QJsonValue &sync : list(QStringLiteral("syncs"))) {
        const qint32 syncDbId = dbIdOf(sync);
        if (statuses.value(QString::number(syncDbId)).toInt(kSyncRunning) == kSyncStopped)
            continue;
        constexpr qint64 kFiles = 10;
        constexpr qint64 kFileSize = 4096;
        const qint64 done = static_cast<qint64>(m_activityStep++ % (kFiles + 1));
        const bool idle = done == kFiles;
        const QJsonObject progress{
            {QStringLiteral("syncDbId"), syncDbId},
            {QStringLiteral("syncStatus"), idle ? kSyncIdle : kSyncRunning},
            {QStringLiteral("syncStep"), idle ? 0 : 4},
            {QStringLiteral("SyncProgress"), QJsonObject{{QStringLiteral("currentFile"), done},
                                                         {QStringLiteral("totalFiles"), kFiles},
                                                         {QStringLiteral("completedSize"), done * kFileSize},
                                                         {QStringLiteral("totalSize"), kFiles * kFileSize},
                                                         {QStringLiteral("estimatedRemainingTime"), kFiles - done}}}};
        std::vector<PendingSignal> tick{signal(SignalNum::SYNC_PROGRESSINFO, progress)};
        if (!idle) {
            const QString path = QStringLiteral("Demo/file-%1.txt").arg(done + 1);
            const QJsonObject item{{QStringLiteral("operationId"), static_cast<qint64>(m_activityStep)},
                                   {QStringLiteral("type"), 2},
                                   {QStringLiteral("path"), b64(path)},
                                   {QStringLiteral("newPath"), QString()},
                                   {QStringLiteral("localNodeId"), b64(QStringLiteral("L-%1").arg(done))},
                                   {QStringLiteral("remoteNodeId"), b64(QStringLiteral("R-%1").arg(done))},
                                   {QStringLiteral("direction"), 1},
                                   {QStringLiteral("instruction"), 1},
                                   {QStringLiteral("status"), 5},
                                   {QStringLiteral("conflict"), 0},
                                   {QStringLiteral("inconsistency"), 0},
                                   {QStringLiteral("cancelType"), 0},
                                   {QStringLiteral("size"), kFileSize},
                                   {QStringLiteral("progress"), kFileSize},
                                   {QStringLiteral("error"), QString()}};
            tick.push_back(signal(SignalNum::SYNC_COMPLETEDITEM,
                                  {{QStringLiteral("syncDbId"), syncDbId}, {QStringLiteral("itemInfo"), item}}));
        }
        return tick;
    }
    return {};
}

} // namespace LumoraStandin
