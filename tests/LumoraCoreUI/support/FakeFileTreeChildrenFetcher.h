#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeChildrenFetcher.h"
#include "Platform/Async/OneShot.h"

#include <deque>

namespace LumoraTest {

// A folder tree source from tables: children by folder id ("" is the root level), sizes and
// paths by id. Records every call. While `hold` is set, each fetch waits until a test opens it
// (release); its answer is taken from the tables when it is called.
class FakeFileTreeChildrenFetcher final : public Lumora::FileTreeChildrenFetcher {
public:
    QCoro::Task<QList<Lumora::FileTreeItem>> fetchChildren(std::optional<Lumora::FileTreeItem> item,
                                                           Platform::CancellationToken token) override
    {
        const QString id = item ? item->id() : QString();
        childrenRequests.append(id);
        childrenTokens.append(token);
        const QList<Lumora::FileTreeItem> answer = children.value(id);
        co_await waitIfHeld();
        co_return answer;
    }
    QCoro::Task<QHash<QString, QString>> fetchPaths(QSet<QString> nodeIds, Platform::CancellationToken) override
    {
        pathRequests.append(nodeIds);
        QHash<QString, QString> found;
        for (const QString &id : nodeIds)
            if (paths.contains(id))
                found.insert(id, paths.value(id));
        co_await waitIfHeld();
        co_return found;
    }
    QCoro::Task<std::optional<qint64>> fetchSize(Lumora::FileTreeItem item, Platform::CancellationToken) override
    {
        sizeRequests.append(item.id());
        const std::optional<qint64> answer =
            sizes.contains(item.id()) ? std::optional<qint64>(sizes.value(item.id())) : std::nullopt;
        co_await waitIfHeld();
        co_return answer;
    }

    // Lets the oldest held fetch go on; false when none is held.
    bool releaseOne()
    {
        if (held.empty())
            return false;
        const Platform::OneShot<> gate = held.front();
        held.pop_front();
        gate.resolve();
        return true;
    }
    void releaseAll()
    {
        while (releaseOne()) {
        }
    }

    QHash<QString, QList<Lumora::FileTreeItem>> children;
    QHash<QString, qint64> sizes;
    QHash<QString, QString> paths;
    bool hold = false;

    QStringList childrenRequests;
    // The caller's token of each children request, in order.
    QList<Platform::CancellationToken> childrenTokens;
    QStringList sizeRequests;
    QList<QSet<QString>> pathRequests;
    std::deque<Platform::OneShot<>> held;

private:
    QCoro::Task<> waitIfHeld()
    {
        if (!hold)
            co_return;
        Platform::OneShot<> gate;
        held.push_back(gate);
        co_await gate;
    }
};

} // namespace LumoraTest
