/*
 * Wraps the outline in a widget without margins and decides on each apply whether the tree must be
 * rebuilt.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"

#include <QVBoxLayout>

namespace Lumora {

RemoteFolderTreeView::RemoteFolderTreeView(QWidget *parent)
    : QWidget(parent), m_outline(new RemoteFolderOutlineView(this))
{
    setObjectName(QStringLiteral("remoteFolderTree"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_outline);
}

void RemoteFolderTreeView::apply(const std::vector<FileTreeItem> &rootItems,
                                 RemoteFolderOutlineView::LoadChildren loadChildren,
                                 RemoteFolderOutlineView::SelectionChange onSelectionChange,
                                 RemoteFolderOutlineView::CreateFolder createFolder)
{
    // Set before setRootItems, which expands the roots and so loads at once. A kept tree gets the
    // new functions too, for its later loads.
    m_outline->setLoadChildren(std::move(loadChildren));
    m_outline->setOnSelectionChange(std::move(onSelectionChange));
    m_outline->setCreateFolder(std::move(createFolder));
    QStringList ids;
    for (const FileTreeItem &item : rootItems)
        ids.append(item.id());
    // m_built lets a first call without roots through, though both id lists are empty then.
    if (m_built && ids == m_appliedRootIDs)
        return;
    m_built = true;
    m_appliedRootIDs = ids;
    m_outline->setRootItems(rootItems);
}

} // namespace Lumora
