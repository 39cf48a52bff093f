/*
 * Forwards each update to the outline, with the values stored in the coordinator deciding whether
 * the root items are applied again.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeView.h"

#include <QVBoxLayout>

namespace Lumora {

bool FileTreeView::Coordinator::takeChange(const QStringList &rootIDs,
                                           const std::optional<QSet<QString>> &initialBlacklist)
{
    // Before the first change the stored values are an empty list and no blacklist, so an update
    // with just those does nothing. A root whose other data changed under the same id does not
    // count as a change either.
    if (rootIDs == appliedRootIDs && initialBlacklist == appliedInitialBlacklist)
        return false;
    appliedRootIDs = rootIDs;
    appliedInitialBlacklist = initialBlacklist;
    return true;
}

FileTreeView::FileTreeView(const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_outline(new FileTreeOutlineView(texts, this))
{
    setObjectName(QStringLiteral("FileTreeView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_outline);
}

void FileTreeView::update(const QList<FileTreeItem> &rootItems, const std::optional<QSet<QString>> &initialBlacklist,
                          std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher,
                          FileTreeOutlineView::BlacklistCallback onBlacklistChange)
{
    // Set before the root items, so that a rebuild already works with the current fetcher and
    // callback.
    m_outline->setChildrenFetcher(std::move(childrenFetcher));
    m_outline->setOnBlacklistChange(std::move(onBlacklistChange));
    QStringList ids;
    ids.reserve(rootItems.size());
    for (const FileTreeItem &item : rootItems)
        ids.append(item.id());
    // Asking also stores the values, so this must be called once per update: a second call would
    // answer false.
    if (m_coordinator.takeChange(ids, initialBlacklist))
        m_outline->setRootItems(rootItems, initialBlacklist);
}

} // namespace Lumora
