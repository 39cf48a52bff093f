#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeChildrenFetcher.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The folder tree's engine source: every call sends fresh node requests for one user and
// drive, from an optional root folder. Holds no cache; a fetch in flight works on copies of what
// it needs and stops at the guard once the container goes, so it never keeps the fetcher alive.
class EngineFileTreeChildrenFetcher final : public FileTreeChildrenFetcher {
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

    // What a fetch needs, copied into its frame.
    struct Source {
        qint32 userDbId;
        qint32 driveDbId;
        QuorvantixDI::SimpleResolvable *container;
        Logger logger;
    };
    Source source() const { return {m_userDbId, m_driveDbId, m_container, m_logger}; }

    static QCoro::Task<QList<FileTreeItem>> children(Source source, QString nodeId, Platform::CancellationToken token);
    static QCoro::Task<QHash<QString, QString>> paths(Source source, QSet<QString> nodeIds,
                                                      Platform::CancellationToken token);
    static QCoro::Task<std::optional<qint64>> size(Source source, QString nodeId);
    static QCoro::Task<std::optional<std::pair<QString, QString>>> remotePath(Source source, QString nodeId);

    qint32 m_userDbId;
    qint32 m_driveDbId;
    std::optional<QString> m_rootNodeId;
    QuorvantixDI::SimpleResolvable *m_container;
    Logger m_logger;
};

} // namespace Lumora
