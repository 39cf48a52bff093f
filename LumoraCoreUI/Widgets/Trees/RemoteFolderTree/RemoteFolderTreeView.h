#pragma once

#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderOutlineView.h"

#include <QStringList>

namespace Lumora {

// The remote folder picker as a screen places it: each update hands over the first level and
// the host's functions; the tree is rebuilt only when the roots' ids (in order) change, so a
// renamed root keeps its loaded levels and expansion.
class RemoteFolderTreeView : public QWidget {
    Q_OBJECT

public:
    explicit RemoteFolderTreeView(QWidget *parent);

    void apply(const std::vector<FileTreeItem> &rootItems, RemoteFolderOutlineView::LoadChildren loadChildren,
               RemoteFolderOutlineView::SelectionChange onSelectionChange,
               RemoteFolderOutlineView::CreateFolder createFolder);

    RemoteFolderOutlineView *outline() const { return m_outline; }
    const QStringList &appliedRootIDs() const { return m_appliedRootIDs; }

private:
    RemoteFolderOutlineView *m_outline;
    QStringList m_appliedRootIDs;
    bool m_built = false;
};

} // namespace Lumora
