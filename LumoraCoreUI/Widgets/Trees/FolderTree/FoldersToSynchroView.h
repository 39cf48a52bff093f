#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeChildrenFetcher.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace Lumora {

class FileTreeView;
class LumoraLocalizable;

// Where the user chooses which remote folders of a drive are synchronised: two texts above
// the checkable folder tree. The first level loads when the view is first shown and on each
// reload(); the whole set of excluded ids goes into the host's binding after every click, and
// only then, followed by the clicked folder's new state for the host to record. A fetch the view no longer waits for
// (replaced, or the view gone) is cancelled.
class FoldersToSynchroView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTreeMinimumHeight = 200;

    // An absent initial blacklist: the host does not know it yet, and the tree shows pending.
    FoldersToSynchroView(Binding<QSet<QString>> blackList, std::optional<QSet<QString>> initialBlackList,
                         std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher, const LumoraLocalizable &texts,
                         QWidget *parent);
    ~FoldersToSynchroView() override;

    // The host passes a new initial set (the tree starts over only when it differs as a set).
    void setInitialBlackList(std::optional<QSet<QString>> initialBlackList);
    // Loads the first level again.
    void reload();

    FileTreeView *fileTreeView() const { return m_fileTreeView; }

Q_SIGNALS:
    // A folder's box was clicked: the folder is now selected (kept) or not.
    void folderToggled(bool selected);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateTree();
    void loadRoot();
    static QCoro::Task<> runLoadRoot(QPointer<FoldersToSynchroView> self,
                                     std::shared_ptr<FileTreeChildrenFetcher> fetcher,
                                     Platform::CancellationToken token);

    Binding<QSet<QString>> m_blackList;
    std::optional<QSet<QString>> m_initialBlackList;
    std::shared_ptr<FileTreeChildrenFetcher> m_childrenFetcher;
    QList<FileTreeItem> m_root;
    FileTreeView *m_fileTreeView;
    bool m_hasLoaded = false;
    Platform::CancellationToken m_rootFetch;
};

} // namespace Lumora
