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
                                                           Platform::CancellationToken token) override;
    QCoro::Task<QHash<QString, QString>> fetchPaths(QSet<QString> nodeIds, Platform::CancellationToken) override;
    QCoro::Task<std::optional<qint64>> fetchSize(Lumora::FileTreeItem item, Platform::CancellationToken) override;

    // Lets the oldest held fetch go on; false when none is held.
    bool releaseOne();
    void releaseAll();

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
    QCoro::Task<> waitIfHeld();
};

} // namespace LumoraTest
