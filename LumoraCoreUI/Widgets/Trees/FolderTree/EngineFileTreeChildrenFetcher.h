#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeChildrenFetcher.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The folder tree's engine source: every call sends fresh node requests for one user and
// drive, from an optional root folder. Holds no cache; a fetch in flight keeps it alive.
class EngineFileTreeChildrenFetcher final : public FileTreeChildrenFetcher,
                                            public std::enable_shared_from_this<EngineFileTreeChildrenFetcher> {
public:
    // At most this many path lookups are in flight at once.
    static constexpr int kPathConcurrency = 4;

    static const QString &childrenFetchFailedFormat();
    static const QString &pathsPartiallyResolvedFormat();

    static std::shared_ptr<EngineFileTreeChildrenFetcher> create(qint32 userDbId, qint32 driveDbId,
                                                                 std::optional<QString> rootNodeId,
                                                                 QuorvantixDI::SimpleResolvable &container);

    QCoro::Task<QList<FileTreeItem>> fetchChildren(std::optional<FileTreeItem> item,
                                                   Platform::CancellationToken token) override;
    QCoro::Task<QHash<QString, QString>> fetchPaths(QSet<QString> nodeIds, Platform::CancellationToken token) override;
    QCoro::Task<std::optional<qint64>> fetchSize(FileTreeItem item, Platform::CancellationToken token) override;

    // The node id a children fetch sends: the item's, else the root's, else "".
    QString nodeIdFor(const std::optional<FileTreeItem> &item) const;

private:
    EngineFileTreeChildrenFetcher(qint32 userDbId, qint32 driveDbId, std::optional<QString> rootNodeId,
                                  QuorvantixDI::SimpleResolvable &container);

    static QCoro::Task<QList<FileTreeItem>> children(std::shared_ptr<EngineFileTreeChildrenFetcher> self,
                                                     QString nodeId, Platform::CancellationToken token);
    static QCoro::Task<QHash<QString, QString>> paths(std::shared_ptr<EngineFileTreeChildrenFetcher> self,
                                                      QSet<QString> nodeIds, Platform::CancellationToken token);
    static QCoro::Task<std::optional<qint64>> size(std::shared_ptr<EngineFileTreeChildrenFetcher> self, QString nodeId);
    static QCoro::Task<std::optional<std::pair<QString, QString>>>
    remotePath(std::shared_ptr<EngineFileTreeChildrenFetcher> self, QString nodeId);

    qint32 m_userDbId;
    qint32 m_driveDbId;
    std::optional<QString> m_rootNodeId;
    QuorvantixDI::SimpleResolvable *m_container;
    Logger m_logger;
};

} // namespace Lumora
