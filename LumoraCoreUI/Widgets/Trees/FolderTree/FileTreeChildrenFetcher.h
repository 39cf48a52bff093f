#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"
#include "Platform/Async/CancellationToken.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

namespace Lumora {

// Where a folder tree gets one folder's subfolders, a folder's size and the remote paths of
// excluded ids, for one drive. Nothing fails outward: failures give an empty list, a partial
// dictionary or no size. The caller's token says when its work was dropped; a cancelled fetch
// still completes but logs nothing. GUI thread only.
class FileTreeChildrenFetcher {
public:
    virtual ~FileTreeChildrenFetcher() = default;

    // The subfolders of item, or of the tree's root level without one, in the engine's order.
    virtual QCoro::Task<QList<FileTreeItem>> fetchChildren(std::optional<FileTreeItem> item,
                                                           Platform::CancellationToken token) = 0;
    // Node id to remote path; ids that could not be resolved are missing.
    virtual QCoro::Task<QHash<QString, QString>> fetchPaths(QSet<QString> nodeIds,
                                                            Platform::CancellationToken token) = 0;
    virtual QCoro::Task<std::optional<qint64>> fetchSize(FileTreeItem item, Platform::CancellationToken token) = 0;
};

} // namespace Lumora
