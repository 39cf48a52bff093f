/*
 * Answers folder-tree fetches from in-memory tables. Each fetch logs its request and settles its
 * answer before it reaches the gate queue they share, so table edits made while it is held do not
 * change it. Gates open oldest first.
 */
#include "support/FakeFileTreeChildrenFetcher.h"

namespace LumoraTest {

QCoro::Task<QList<Lumora::FileTreeItem>>
FakeFileTreeChildrenFetcher::fetchChildren(std::optional<Lumora::FileTreeItem> item, Platform::CancellationToken token)
{
    const QString id = item ? item->id() : QString();
    childrenRequests.append(id);
    childrenTokens.append(token);
    const QList<Lumora::FileTreeItem> answer = children.value(id);
    co_await waitIfHeld();
    co_return answer;
}

QCoro::Task<QHash<QString, QString>> FakeFileTreeChildrenFetcher::fetchPaths(QSet<QString> nodeIds,
                                                                             Platform::CancellationToken)
{
    pathRequests.append(nodeIds);
    // Ids without a known path are left out of the answer, not mapped to an empty string.
    QHash<QString, QString> found;
    for (const QString &id : nodeIds)
        if (paths.contains(id))
            found.insert(id, paths.value(id));
    co_await waitIfHeld();
    co_return found;
}

QCoro::Task<std::optional<qint64>> FakeFileTreeChildrenFetcher::fetchSize(Lumora::FileTreeItem item,
                                                                          Platform::CancellationToken)
{
    sizeRequests.append(item.id());
    const std::optional<qint64> answer =
        sizes.contains(item.id()) ? std::optional<qint64>(sizes.value(item.id())) : std::nullopt;
    co_await waitIfHeld();
    co_return answer;
}

bool FakeFileTreeChildrenFetcher::releaseOne()
{
    if (held.empty())
        return false;
    const Platform::OneShot<> gate = held.front();
    // Off the queue before it is resolved, so whatever resolving sets running sees only gates
    // still waiting.
    held.pop_front();
    gate.resolve();
    return true;
}

void FakeFileTreeChildrenFetcher::releaseAll()
{
    // Leaves hold as it is: fetches made afterwards still wait.
    while (releaseOne()) {
    }
}

QCoro::Task<> FakeFileTreeChildrenFetcher::waitIfHeld()
{
    if (!hold)
        co_return;
    Platform::OneShot<> gate;
    held.push_back(gate);
    co_await gate;
}

} // namespace LumoraTest
