/*
 * Answers the folder tree's questions about subfolders, excluded paths and folder sizes by sending
 * node jobs to the engine. Each public fetch copies ids, container pointer and logger into a
 * Source and hands it to a static coroutine, so nothing after a suspension reads the fetcher's
 * members. Failures end inside the coroutines: an empty list, a hash with ids left out, or no
 * size. A child fetch that fails and a path lookup that comes back short are logged, but not once
 * the caller has cancelled or the guard no longer holds.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/EngineFileTreeChildrenFetcher.h"

#include "LumoraCore/QuorvantixConcurrency/ConcurrentMap.h"
#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "Platform/Async/TaskGuard.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

// The three values go in through one arg() call, which replaces the markers in a single pass, so a
// node id that itself contains "%2" is not expanded again.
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

// The constructor is private, so std::make_shared could not call it; the new expression has to
// stand inside this member.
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

// An item wins even when its own id is empty: the root is used only when no item is passed.
QString EngineFileTreeChildrenFetcher::nodeIdFor(const std::optional<FileTreeItem> &item) const
{
    if (item)
        return item->id();
    return m_rootNodeId.value_or(QString());
}

// Not a coroutine itself: source() and nodeIdFor() run before the static coroutine is entered, so
// the fetcher may be destroyed while the returned task is still waiting.
QCoro::Task<QList<FileTreeItem>> EngineFileTreeChildrenFetcher::fetchChildren(std::optional<FileTreeItem> item,
                                                                              Platform::CancellationToken token)
{
    return children(source(), nodeIdFor(item), std::move(token));
}

QCoro::Task<QHash<QString, QString>> EngineFileTreeChildrenFetcher::fetchPaths(QSet<QString> nodeIds,
                                                                               Platform::CancellationToken token)
{
    return paths(source(), std::move(nodeIds), std::move(token));
}

// The token is left unnamed because a failed size lookup logs nothing, so there is no line for a
// cancellation to suppress.
QCoro::Task<std::optional<qint64>> EngineFileTreeChildrenFetcher::fetchSize(FileTreeItem item,
                                                                            Platform::CancellationToken)
{
    return size(source(), item.id());
}

QCoro::Task<QList<FileTreeItem>> EngineFileTreeChildrenFetcher::children(Source source, QString nodeId,
                                                                         Platform::CancellationToken token)
{
    // Taken before the first co_await, while the container pointer is still good; the catch block
    // tests it before it logs.
    const Platform::TaskGuard guard(source.container->lifetime());
    QList<NodeInfo> nodes;
    try {
        nodes = co_await NodeJobs(source.container).getNodeSubfolders(source.userDbId, source.driveDbId, nodeId, true);
    } catch (...) {
        // A dropped tree's failure is no fault worth a line; the engine's error is not logged.
        if (guard && !token.isCancelled())
            source.logger.warning(childrenFetchFailedFormat().arg(QString::number(source.userDbId),
                                                                  QString::number(source.driveDbId), nodeId));
        // The caller cannot tell this from a folder that has no subfolders.
        co_return {};
    }
    QList<FileTreeItem> items;
    items.reserve(nodes.size());
    // The size is left absent here, to be asked for separately through fetchSize. A node with
    // access denied still gets its row, but as a disabled item.
    for (const NodeInfo &node : nodes)
        items.append(FileTreeItem(node.nodeId, node.name, node.path, std::nullopt, true, !node.accessDenied));
    co_return items;
}

QCoro::Task<std::optional<std::pair<QString, QString>>> EngineFileTreeChildrenFetcher::remotePath(Source source,
                                                                                                  QString nodeId)
{
    // Each lookup catches its own failure, so one bad id costs only its own entry and the others
    // in the concurrent map still complete.
    try {
        const NodeInfo info =
            co_await NodeJobs(source.container).getNodeInfo(source.userDbId, source.driveDbId, nodeId, true);
        // An empty path counts as unresolved, just like an exception, and so shows up in the count
        // that paths() makes.
        if (!info.path.isEmpty())
            co_return std::make_pair(nodeId, info.path);
    } catch (...) {
        // The count check of the whole resolution reports what is missing.
    }
    co_return std::nullopt;
}

QCoro::Task<QHash<QString, QString>> EngineFileTreeChildrenFetcher::paths(Source source, QSet<QString> nodeIds,
                                                                          Platform::CancellationToken token)
{
    if (nodeIds.isEmpty())
        co_return {};
    const Platform::TaskGuard guard(source.container->lifetime());
    // Coming from a set, the ids are unique, so the size of the resolved hash can be compared
    // directly with the size of this list.
    const QList<QString> ids(nodeIds.cbegin(), nodeIds.cend());
    // Named, not temporaries of the co_await expression (GCC 12 destroys their captures twice).
    auto lookUp = [source](const QString &id) { return remotePath(source, id); };
    auto lookingUp = QuorvantixConcurrency::concurrentMap(ids, kPathConcurrency, std::move(lookUp));
    const auto pairs = co_await std::move(lookingUp);
    QHash<QString, QString> resolved;
    for (const auto &pair : pairs) {
        if (pair)
            resolved.insert(pair->first, pair->second);
    }
    // With 5 ids requested and 2 lookups failing, resolved holds 3 entries, 3 < 5, and one line
    // reports requested=5 resolved=3 instead of one line per id.
    if (guard && resolved.size() < ids.size() && !token.isCancelled())
        source.logger.warning(pathsPartiallyResolvedFormat().arg(
            QString::number(source.driveDbId), QString::number(ids.size()), QString::number(resolved.size())));
    co_return resolved;
}

QCoro::Task<std::optional<qint64>> EngineFileTreeChildrenFetcher::size(Source source, QString nodeId)
{
    // The inner co_await has to stay inside the try: returning the job's task unawaited would let
    // its exception pass this handler.
    try {
        co_return co_await NodeJobs(source.container).getFolderSize(source.userDbId, source.driveDbId, nodeId);
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace Lumora
