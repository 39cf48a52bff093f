#include "LumoraCoreUI/Widgets/Trees/FolderTree/EngineFileTreeChildrenFetcher.h"

#include "LumoraCore/QuorvantixConcurrency/ConcurrentMap.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"

namespace Lumora {

const QString &EngineFileTreeChildrenFetcher::childrenFetchFailedFormat()
{
    static const QString text =
        QStringLiteral("[LM] Folder children fetch failed userDbId=%1 driveDbId=%2 nodeId=%3 fallback=empty");
    return text;
}

const QString &EngineFileTreeChildrenFetcher::pathsPartiallyResolvedFormat()
{
    static const QString text =
        QStringLiteral("[LM] Exclusion paths partially resolved driveDbId=%1 requested=%2 resolved=%3");
    return text;
}

std::shared_ptr<EngineFileTreeChildrenFetcher>
EngineFileTreeChildrenFetcher::create(qint32 userDbId, qint32 driveDbId, std::optional<QString> rootNodeId,
                                      QuorvantixDI::SimpleResolvable &container)
{
    return std::shared_ptr<EngineFileTreeChildrenFetcher>(
        new EngineFileTreeChildrenFetcher(userDbId, driveDbId, std::move(rootNodeId), container));
}

EngineFileTreeChildrenFetcher::EngineFileTreeChildrenFetcher(qint32 userDbId, qint32 driveDbId,
                                                             std::optional<QString> rootNodeId,
                                                             QuorvantixDI::SimpleResolvable &container)
    : m_userDbId(userDbId), m_driveDbId(driveDbId), m_rootNodeId(std::move(rootNodeId)), m_container(&container),
      m_logger(Logger::dataCategory(), container)
{
}

QString EngineFileTreeChildrenFetcher::nodeIdFor(const std::optional<FileTreeItem> &item) const
{
    if (item)
        return item->id();
    return m_rootNodeId.value_or(QString());
}

QCoro::Task<QList<FileTreeItem>> EngineFileTreeChildrenFetcher::fetchChildren(std::optional<FileTreeItem> item,
                                                                              Platform::CancellationToken token)
{
    return children(shared_from_this(), nodeIdFor(item), std::move(token));
}

QCoro::Task<QHash<QString, QString>> EngineFileTreeChildrenFetcher::fetchPaths(QSet<QString> nodeIds,
                                                                               Platform::CancellationToken token)
{
    return paths(shared_from_this(), std::move(nodeIds), std::move(token));
}

QCoro::Task<std::optional<qint64>> EngineFileTreeChildrenFetcher::fetchSize(FileTreeItem item,
                                                                            Platform::CancellationToken)
{
    return size(shared_from_this(), item.id());
}

QCoro::Task<QList<FileTreeItem>>
EngineFileTreeChildrenFetcher::children(std::shared_ptr<EngineFileTreeChildrenFetcher> self, QString nodeId,
                                        Platform::CancellationToken token)
{
    QList<NodeInfo> nodes;
    try {
        nodes =
            co_await NodeJobs(self->m_container).getNodeSubfolders(self->m_userDbId, self->m_driveDbId, nodeId, true);
    } catch (...) {
        // A dropped tree's failure is no fault worth a line; the engine's error is not logged.
        if (!token.isCancelled())
            self->m_logger.warning(childrenFetchFailedFormat().arg(QString::number(self->m_userDbId),
                                                                   QString::number(self->m_driveDbId), nodeId));
        co_return {};
    }
    QList<FileTreeItem> items;
    items.reserve(nodes.size());
    for (const NodeInfo &node : nodes)
        items.append(FileTreeItem(node.nodeId, node.name, node.path, std::nullopt, true, !node.accessDenied));
    co_return items;
}

QCoro::Task<std::optional<std::pair<QString, QString>>>
EngineFileTreeChildrenFetcher::remotePath(std::shared_ptr<EngineFileTreeChildrenFetcher> self, QString nodeId)
{
    try {
        const NodeInfo info =
            co_await NodeJobs(self->m_container).getNodeInfo(self->m_userDbId, self->m_driveDbId, nodeId, true);
        if (!info.path.isEmpty())
            co_return std::make_pair(nodeId, info.path);
    } catch (...) {
        // The count check of the whole resolution reports what is missing.
    }
    co_return std::nullopt;
}

QCoro::Task<QHash<QString, QString>>
EngineFileTreeChildrenFetcher::paths(std::shared_ptr<EngineFileTreeChildrenFetcher> self, QSet<QString> nodeIds,
                                     Platform::CancellationToken token)
{
    if (nodeIds.isEmpty())
        co_return {};
    const QList<QString> ids(nodeIds.cbegin(), nodeIds.cend());
    // Named, not temporaries of the co_await expression (GCC 12 destroys their captures twice).
    auto lookUp = [self](const QString &id) { return remotePath(self, id); };
    auto lookingUp = QuorvantixConcurrency::concurrentMap(ids, kPathConcurrency, std::move(lookUp));
    const auto pairs = co_await std::move(lookingUp);
    QHash<QString, QString> resolved;
    for (const auto &pair : pairs) {
        if (pair)
            resolved.insert(pair->first, pair->second);
    }
    if (resolved.size() < ids.size() && !token.isCancelled())
        self->m_logger.warning(pathsPartiallyResolvedFormat().arg(
            QString::number(self->m_driveDbId), QString::number(ids.size()), QString::number(resolved.size())));
    co_return resolved;
}

QCoro::Task<std::optional<qint64>>
EngineFileTreeChildrenFetcher::size(std::shared_ptr<EngineFileTreeChildrenFetcher> self, QString nodeId)
{
    try {
        co_return co_await NodeJobs(self->m_container).getFolderSize(self->m_userDbId, self->m_driveDbId, nodeId);
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace Lumora
