#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeOutlineView.h"

#include <QWidget>

namespace Lumora {

// Places the folder outline in a composite screen. Every update hands the outline the current
// fetcher and callback, and rebuilds its tree only when the root ids (in order) or the initial
// blacklist (as a set) changed since the last application: expansions, loaded children and the
// user's selection survive every other update.
class FileTreeView final : public QWidget {
    Q_OBJECT
public:
    // What was last applied to the outline.
    struct Coordinator {
        QStringList appliedRootIDs;
        std::optional<QSet<QString>> appliedInitialBlacklist;

        // Stores the new values and says whether the tree must be rebuilt for them.
        bool takeChange(const QStringList &rootIDs, const std::optional<QSet<QString>> &initialBlacklist);
    };

    FileTreeView(const LumoraLocalizable &texts, QWidget *parent);

    void update(const QList<FileTreeItem> &rootItems, const std::optional<QSet<QString>> &initialBlacklist,
                std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher,
                FileTreeOutlineView::BlacklistCallback onBlacklistChange);

    FileTreeOutlineView *outline() const { return m_outline; }
    const Coordinator &coordinator() const { return m_coordinator; }

private:
    FileTreeOutlineView *m_outline;
    Coordinator m_coordinator;
};

} // namespace Lumora
