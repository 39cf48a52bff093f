#pragma once

#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeChildrenFetcher.h"

#include <QPointer>
#include <QWidget>

class QLabel;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class FileTreeView;
class LumoraLocalizable;

// Where the user chooses which remote folders of a drive are synchronised: two texts above
// the checkable folder tree. The first level loads each time the view is shown; the whole set
// of excluded ids goes into the host's binding after every click, and only then.
class FoldersToSynchroView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTreeMinimumHeight = 200;

    // An absent initial blacklist: the host does not know it yet, and the tree shows pending.
    FoldersToSynchroView(Binding<QSet<QString>> blackList, std::optional<QSet<QString>> initialBlackList,
                         std::shared_ptr<FileTreeChildrenFetcher> childrenFetcher, const LumoraLocalizable &texts,
                         QuorvantixDI::SimpleResolvable &container, QWidget *parent);

    // The host passes a new initial set (the tree starts over only when it differs as a set).
    void setInitialBlackList(std::optional<QSet<QString>> initialBlackList);

    FileTreeView *fileTreeView() const { return m_fileTreeView; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateTree();
    static QCoro::Task<> loadRoot(QPointer<FoldersToSynchroView> self, quint64 generation);

    Binding<QSet<QString>> m_blackList;
    std::optional<QSet<QString>> m_initialBlackList;
    std::shared_ptr<FileTreeChildrenFetcher> m_childrenFetcher;
    QList<FileTreeItem> m_root;
    FileTreeView *m_fileTreeView;
    quint64 m_showGeneration = 0;
};

} // namespace Lumora
