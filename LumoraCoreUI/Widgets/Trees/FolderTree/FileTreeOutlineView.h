#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeChildrenFetcher.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QTreeView;

namespace Lumora {

class FileTreeCheckboxDelegate;
class FileTreeHeaderView;
class FileTreeNameDelegate;
class LumoraLocalizable;

// The checkable, lazily loaded folder outline: checkbox, name and size columns, a tri-state box
// in the header. A folder's children are fetched the first time it is expanded; sizes arrive in
// background batches; an initial blacklist has its paths resolved once so that partly excluded
// folders show mixed before they are loaded. After every click the whole blacklist goes to
// onBlacklistChange, and a row's click is signalled for the owner to record. All work happens on the GUI thread; tasks
// of an earlier tree generation are cancelled and apply nothing.
class FileTreeOutlineView final : public QWidget {
    Q_OBJECT
public:
    using BlacklistCallback = std::function<void(const QSet<QString> &)>;

    static constexpr int kSizeConcurrency = 4;
    static constexpr int kCheckboxColumnWidth = 28;
    static constexpr int kNameColumnMinimumWidth = 180;
    static constexpr int kSizeColumnWidth = 100;
    static constexpr int kSizeColumnMinimumWidth = 70;

    FileTreeOutlineView(const LumoraLocalizable &texts, QWidget *parent);
    ~FileTreeOutlineView() override;

    // Without a fetcher nothing is loaded. A new one is used from the next load on.
    const std::shared_ptr<FileTreeChildrenFetcher> &childrenFetcher() const { return m_childrenFetcher; }
    void setChildrenFetcher(std::shared_ptr<FileTreeChildrenFetcher> fetcher)
    {
        m_childrenFetcher = std::move(fetcher);
    }
    // Used from the next selection change on.
    void setOnBlacklistChange(BlacklistCallback callback) { m_onBlacklistChange = std::move(callback); }

    // Replaces the tree and the selection. An absent blacklist means it has not arrived yet: the
    // header and unloaded folders show pending until a later call brings one.
    void setRootItems(const QList<FileTreeItem> &items, const std::optional<QSet<QString>> &initialBlacklist);

    const QHash<QString, QString> &resolvedExcludedNodePaths() const { return m_resolvedExcludedNodePaths; }
    const QSet<QString> &resolvedExcludedNodePathsFor() const { return m_resolvedExcludedNodePathsFor; }

    QTreeView *outlineView() const { return m_outlineView; }
    FileTreeModel *model() const { return m_model; }
    FileTreeHeaderView *headerView() const { return m_headerView; }

    // Running work, by the children's folder id and the size batches.
    QList<QString> loadingFolderIds() const { return m_loadTasks.keys(); }
    qsizetype runningSizeBatches() const { return m_sizeTasks.size(); }
    // Whether the spinner and shimmer clock runs (only while something animated is visible).
    bool isAnimating() const { return m_animationTimer.isActive(); }

    // What a click on a row's box or the header's does.
    void checkboxToggled(const QModelIndex &index);
    void headerCheckboxToggled();

Q_SIGNALS:
    // A row's box was clicked and its folder is now selected (kept) or not; sent after the
    // blacklist went to onBlacklistChange. Header clicks are not signalled.
    void folderToggled(bool selected);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    struct RunningTask {
        Platform::CancellationToken token;
        quint64 id = 0;
    };

    void setUpOutlineView();
    void folderExpanded(const QModelIndex &index);
    void loadChildren(FileTreeNode &node);
    void loadSizes(const std::vector<FileTreeNode::Pointer> &nodes);
    void resolveExcludedNodePaths(const QSet<QString> &blacklist);
    void cancelLoadingTasks();
    RunningTask newTask();
    void childrenArrived(const RunningTask &task, FileTreeNode &node, const QList<FileTreeItem> &items);
    void loadTaskEnded(const QString &folderId, quint64 taskId);

    void toggleSelection(FileTreeNode &node);
    void notifyBlacklistChange();
    void refreshSelectionDisplay();
    void updateHeaderCheckbox();

    void updateAnimation();
    bool visibleRowNeedsAnimation() const;
    void animationTick();

    static QCoro::Task<> runChildren(QPointer<FileTreeOutlineView> self, std::weak_ptr<FileTreeNode> weakNode,
                                     std::shared_ptr<FileTreeChildrenFetcher> fetcher, RunningTask task);
    static QCoro::Task<> runSizes(QPointer<FileTreeOutlineView> self, std::vector<FileTreeNode::Pointer> nodes,
                                  std::shared_ptr<FileTreeChildrenFetcher> fetcher, RunningTask task, QString key);
    static QCoro::Task<> runPaths(QPointer<FileTreeOutlineView> self, std::shared_ptr<FileTreeChildrenFetcher> fetcher,
                                  QSet<QString> blacklist, RunningTask task);

    std::shared_ptr<FileTreeChildrenFetcher> m_childrenFetcher;
    BlacklistCallback m_onBlacklistChange;
    QTreeView *m_outlineView;
    FileTreeModel *m_model;
    FileTreeHeaderView *m_headerView;
    FileTreeCheckboxDelegate *m_checkboxDelegate;
    FileTreeNameDelegate *m_nameDelegate;

    QHash<QString, RunningTask> m_loadTasks;
    QHash<QString, RunningTask> m_sizeTasks;
    std::optional<RunningTask> m_excludedPathsTask;
    quint64 m_lastTaskId = 0;
    QHash<QString, QString> m_resolvedExcludedNodePaths;
    QSet<QString> m_resolvedExcludedNodePathsFor;

    QTimer m_animationTimer;
    QElapsedTimer m_animationClock;
};

} // namespace Lumora
