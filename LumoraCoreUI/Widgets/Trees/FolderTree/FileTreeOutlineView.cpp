/*
 * Drives a checkable tree whose content arrives asynchronously. setRootItems drops earlier work,
 * installs new roots and starts a size batch and, if needed, a lookup of excluded paths; opening a
 * folder fetches its children, whose arrival starts the next size batch. Each job is a coroutine
 * with its own token and id, and after its await it touches the model only if the widget still
 * exists and the token is not cancelled. Selection changes update the state, report the blacklist,
 * then refresh rows and header. One timer serves spinners and shimmer, and runs only while
 * something needs it.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeOutlineView.h"

#include "LumoraCore/QuorvantixConcurrency/ConcurrentMap.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeCheckboxDelegate.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeHeaderView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNameDelegate.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSizeDelegate.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Spawn.h"

#include <QScrollBar>
#include <QTreeView>
#include <QUuid>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// 25 ticks a second. Phases are computed from elapsed time, not counted in ticks, so a late tick
// skips ahead instead of slowing the animation.
constexpr int kAnimationIntervalMs = 40;
constexpr int kSpinnerTurnMs = 1000;

} // namespace

FileTreeOutlineView::FileTreeOutlineView(const LumoraLocalizable &texts, QWidget *parent)
    : QWidget(parent), m_outlineView(new QTreeView(this)),
      m_model(new FileTreeModel(texts.labelName(), texts.labelSize(), this)),
      m_headerView(new FileTreeHeaderView(m_outlineView)), m_checkboxDelegate(new FileTreeCheckboxDelegate(this)),
      m_nameDelegate(new FileTreeNameDelegate(this))
{
    setObjectName(QStringLiteral("FileTreeOutlineView"));
    setUpOutlineView();
}

FileTreeOutlineView::~FileTreeOutlineView()
{
    // Lets running fetches stop early. Their coroutines may still resume later, and then find
    // their QPointer null.
    cancelLoadingTasks();
}

void FileTreeOutlineView::setUpOutlineView()
{
    m_outlineView->setObjectName(QStringLiteral("outlineView"));
    // Model and header are attached before the per-section calls below, which need the header to
    // have those sections already.
    m_outlineView->setModel(m_model);
    m_outlineView->setHeader(m_headerView);
    m_headerView->setCheckboxColumnIndex(FileTreeModel::checkboxColumn);
    // Otherwise the size column, being last, would be stretched and its own width ignored.
    m_headerView->setStretchLastSection(false);
    m_headerView->setMinimumSectionSize(kCheckboxColumnWidth);
    m_headerView->setSectionResizeMode(FileTreeModel::checkboxColumn, QHeaderView::Fixed);
    m_headerView->resizeSection(FileTreeModel::checkboxColumn, kCheckboxColumnWidth);
    m_headerView->setSectionResizeMode(FileTreeModel::nameColumn, QHeaderView::Stretch);
    m_headerView->setSectionResizeMode(FileTreeModel::sizeColumn, QHeaderView::Interactive);
    m_headerView->resizeSection(FileTreeModel::sizeColumn, kSizeColumnWidth);
    // The stretched name column keeps its minimum through the tree's own minimum width.
    m_outlineView->setMinimumWidth(kCheckboxColumnWidth + kNameColumnMinimumWidth + kSizeColumnMinimumWidth);
    // The arrows and the indentation belong to the name column.
    m_outlineView->setTreePosition(FileTreeModel::nameColumn);
    // A view does not take ownership of its delegates, so they are all children of this widget.
    m_outlineView->setItemDelegateForColumn(FileTreeModel::checkboxColumn, m_checkboxDelegate);
    m_outlineView->setItemDelegateForColumn(FileTreeModel::nameColumn, m_nameDelegate);
    m_outlineView->setItemDelegateForColumn(FileTreeModel::sizeColumn, new FileTreeSizeDelegate(this));
    m_outlineView->setAlternatingRowColors(true);
    m_outlineView->setIndentation(16);
    m_outlineView->setUniformRowHeights(true);
    m_outlineView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_outlineView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_outlineView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outlineView->setExpandsOnDoubleClick(true);
    m_outlineView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    connect(m_headerView, &FileTreeHeaderView::checkboxClicked, this, &FileTreeOutlineView::headerCheckboxToggled);
    connect(m_checkboxDelegate, &FileTreeCheckboxDelegate::toggled, this, &FileTreeOutlineView::checkboxToggled);
    connect(m_outlineView, &QTreeView::expanded, this, &FileTreeOutlineView::folderExpanded);
    // These signals change which rows are in view or whether a loading row exists, so each one
    // decides again whether the timer has to run. Expansion does the same at the end of
    // folderExpanded.
    connect(m_outlineView, &QTreeView::collapsed, this, &FileTreeOutlineView::updateAnimation);
    connect(m_outlineView->verticalScrollBar(), &QScrollBar::valueChanged, this, &FileTreeOutlineView::updateAnimation);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &FileTreeOutlineView::updateAnimation);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &FileTreeOutlineView::updateAnimation);
    connect(m_model, &QAbstractItemModel::modelReset, this, &FileTreeOutlineView::updateAnimation);
    connect(&m_animationTimer, &QTimer::timeout, this, &FileTreeOutlineView::animationTick);
    m_animationTimer.setInterval(kAnimationIntervalMs);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_outlineView);
}

void FileTreeOutlineView::setRootItems(const QList<FileTreeItem> &items,
                                       const std::optional<QSet<QString>> &initialBlacklist)
{
    // This comes before the new roots are set, so that no result for the old tree passes its token
    // check and is applied to the new one.
    cancelLoadingTasks();
    std::vector<FileTreeNode::Pointer> roots;
    roots.reserve(std::size_t(items.size()));
    for (const FileTreeItem &item : items)
        roots.push_back(std::make_shared<FileTreeNode>(item, nullptr));

    FileTreeSelectionState state;
    // The last argument says whether paths are still awaited. A blacklist equal to the one
    // resolved last reuses those paths and needs no lookup: {A, B} given twice is fetched once, if
    // the first lookup finished. An empty one has nothing to resolve. A set changed by clicks and
    // passed back in no longer matches, and is resolved again.
    if (!initialBlacklist)
        state = FileTreeSelectionState({}, {}, true);
    else if (*initialBlacklist == m_resolvedExcludedNodePathsFor)
        state = FileTreeSelectionState(*initialBlacklist, m_resolvedExcludedNodePaths, false);
    else if (initialBlacklist->isEmpty())
        state = FileTreeSelectionState({}, {}, false);
    else
        state = FileTreeSelectionState(*initialBlacklist, {}, true);
    // Read here because the state is moved into the model next. The roots are copied instead, as
    // the folders are picked from them below.
    const bool resolving = state.isResolvingExcludedPaths();

    m_model->setRoots(roots, std::move(state));
    updateHeaderCheckbox();

    if (!m_childrenFetcher)
        return;
    std::vector<FileTreeNode::Pointer> folders;
    std::copy_if(roots.cbegin(), roots.cend(), std::back_inserter(folders),
                 [](const FileTreeNode::Pointer &node) { return node->isFolder(); });
    loadSizes(folders);
    // An absent blacklist also counts as resolving, but gives nothing to look up yet.
    if (resolving && initialBlacklist && !initialBlacklist->isEmpty())
        resolveExcludedNodePaths(*initialBlacklist);
}

// Ids rise from 1 and are not reused, so a job that ends late can tell its own map entry from a
// newer one under the same key. The caller stores one copy of the task and the coroutine holds
// another, so cancelling relies on token copies sharing their state.
FileTreeOutlineView::RunningTask FileTreeOutlineView::newTask()
{
    return RunningTask{Platform::CancellationToken(), ++m_lastTaskId};
}

void FileTreeOutlineView::folderExpanded(const QModelIndex &index)
{
    FileTreeNode *node = FileTreeModel::nodeAt(index);
    if (!node || node->isPlaceholder() || !node->isFolder())
        return;
    if (!node->item().isEnabled()) {
        // Qt has no veto on expansion: a folder the user may not open closes again at once.
        m_outlineView->collapse(index);
        return;
    }
    // An engaged but empty list means loaded, so a folder without children is not fetched again.
    // The loading flag stops a second fetch when the folder is closed and reopened meanwhile.
    if (!node->children() && !node->isLoading())
        loadChildren(*node);
    updateAnimation();
}

void FileTreeOutlineView::loadChildren(FileTreeNode &node)
{
    // Without a fetcher the folder gets an empty child list at once, with no loading row.
    if (!m_childrenFetcher) {
        m_model->finishLoading(node, {});
        return;
    }
    // The loading row and the map entry come before the launch. A QCoro task starts running as
    // soon as it is called, so a fetch that finishes without suspending already needs both.
    m_model->startLoading(node);
    const RunningTask task = newTask();
    // A task already stored under this id is replaced without being cancelled.
    m_loadTasks.insert(node.item().id(), task);
    Platform::runDetached(runChildren(this, node.weak_from_this(), m_childrenFetcher, task),
                          QStringLiteral("folder tree children"));
}

// Static, with its arguments taken by value, because the coroutine can outlive both the caller and
// the widget. Its shared fetcher stays alive even if setChildrenFetcher installs another one
// during the load.
QCoro::Task<> FileTreeOutlineView::runChildren(QPointer<FileTreeOutlineView> self, std::weak_ptr<FileTreeNode> weakNode,
                                               std::shared_ptr<FileTreeChildrenFetcher> fetcher, RunningTask task)
{
    // The strong reference is held across the await, so the node stays valid even if its tree is
    // replaced meanwhile.
    FileTreeNode::Pointer node = weakNode.lock();
    if (!self || !node)
        co_return;
    const QString folderId = node->item().id();
    const QList<FileTreeItem> items = co_await fetcher->fetchChildren(node->item(), task.token);
    if (!self)
        co_return;
    // A cancelled load belongs to a tree being dropped: its node keeps its loading flag.
    if (!task.token.isCancelled())
        self->childrenArrived(task, *node, items);
    self->loadTaskEnded(folderId, task.id);
}

void FileTreeOutlineView::childrenArrived(const RunningTask &, FileTreeNode &node, const QList<FileTreeItem> &items)
{
    std::vector<FileTreeNode::Pointer> children;
    children.reserve(std::size_t(items.size()));
    // Needs a node owned by a shared_ptr, which holds here because runChildren has one locked.
    const FileTreeNode::Pointer parent = node.shared_from_this();
    for (const FileTreeItem &item : items)
        children.push_back(std::make_shared<FileTreeNode>(item, parent));
    // This index is the folder's own row. finishLoading changes only the rows beneath it, so the
    // index can still be used afterwards. The expanded state is read first because the user may
    // have closed the folder during the load.
    const QModelIndex index = m_model->indexOf(&node);
    const bool wasExpanded = index.isValid() && m_outlineView->isExpanded(index);
    m_model->finishLoading(node, children);
    if (!children.empty()) {
        // Replacing the rows must not change whether the folder is open.
        if (index.isValid())
            m_outlineView->setExpanded(index, wasExpanded);
        refreshSelectionDisplay();
        loadSizes(children);
    } else {
        refreshSelectionDisplay();
    }
}

void FileTreeOutlineView::loadTaskEnded(const QString &folderId, quint64 taskId)
{
    // Only its own entry: a newer tree's load of the same folder stays until the next reset.
    const auto entry = m_loadTasks.constFind(folderId);
    // Suppose task 3 was cancelled by a reset and the same folder is now loading as task 7: when 3
    // ends, the ids differ and the entry of 7 stays.
    if (entry != m_loadTasks.cend() && entry->id == taskId)
        m_loadTasks.erase(entry);
}

void FileTreeOutlineView::loadSizes(const std::vector<FileTreeNode::Pointer> &nodes)
{
    if (nodes.empty() || !m_childrenFetcher)
        return;
    // A batch has no folder id of its own to serve as key, so it gets a random one.
    const QString key = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const RunningTask task = newTask();
    m_sizeTasks.insert(key, task);
    Platform::runDetached(runSizes(this, nodes, m_childrenFetcher, task, key), QStringLiteral("folder tree sizes"));
}

// The vector holds strong references, so the nodes outlive a tree that is replaced while sizes are
// being fetched.
QCoro::Task<> FileTreeOutlineView::runSizes(QPointer<FileTreeOutlineView> self,
                                            std::vector<FileTreeNode::Pointer> nodes,
                                            std::shared_ptr<FileTreeChildrenFetcher> fetcher, RunningTask task,
                                            QString key)
{
    if (!self)
        co_return;
    QList<FileTreeItem> items;
    for (const auto &node : nodes)
        items.append(node->item());
    // Named, not temporaries of the co_await expression (GCC 12 destroys their captures twice).
    auto fetchOne = [fetcher, token = task.token](const FileTreeItem &item) { return fetcher->fetchSize(item, token); };
    QCoro::Task<QList<std::optional<qint64>>> fetching =
        QuorvantixConcurrency::concurrentMap(items, kSizeConcurrency, std::move(fetchOne));
    const QList<std::optional<qint64>> sizes = co_await std::move(fetching);
    if (!self)
        co_return;
    if (!task.token.isCancelled()) {
        // Sizes are paired with nodes by position, so concurrentMap has to return one result per
        // item in the order given. They are applied together once the whole batch is done, not one
        // by one.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            self->m_model->updateSize(*nodes[i], sizes[qsizetype(i)]);
    }
    // After a cancel the map has already been cleared, and nothing is found here.
    const auto entry = self->m_sizeTasks.constFind(key);
    if (entry != self->m_sizeTasks.cend() && entry->id == task.id)
        self->m_sizeTasks.erase(entry);
}

void FileTreeOutlineView::resolveExcludedNodePaths(const QSet<QString> &blacklist)
{
    const RunningTask task = newTask();
    // Overwriting is fine because setRootItems, the only caller, has cancelled and reset any
    // earlier lookup. The value stays set after the lookup ends, until the next
    // cancelLoadingTasks.
    m_excludedPathsTask = task;
    Platform::runDetached(runPaths(this, m_childrenFetcher, blacklist, task),
                          QStringLiteral("folder tree excluded paths"));
}

QCoro::Task<> FileTreeOutlineView::runPaths(QPointer<FileTreeOutlineView> self,
                                            std::shared_ptr<FileTreeChildrenFetcher> fetcher, QSet<QString> blacklist,
                                            RunningTask task)
{
    QHash<QString, QString> paths = co_await fetcher->fetchPaths(blacklist, task.token);
    if (!self || task.token.isCancelled())
        co_return;
    // The paths and the blacklist they answer are stored together, since setRootItems compares the
    // one to decide whether to reuse the other. A cancelled lookup leaves the previous pair in
    // place.
    self->m_resolvedExcludedNodePaths = paths;
    self->m_resolvedExcludedNodePathsFor = blacklist;
    self->m_model->selectionState().finishResolvingExcludedPaths(std::move(paths));
    self->refreshSelectionDisplay();
}

void FileTreeOutlineView::cancelLoadingTasks()
{
    // std::as_const keeps the range loop from detaching the hash.
    for (const RunningTask &task : std::as_const(m_loadTasks))
        task.token.cancel();
    for (const RunningTask &task : std::as_const(m_sizeTasks))
        task.token.cancel();
    if (m_excludedPathsTask)
        m_excludedPathsTask->token.cancel();
    m_loadTasks.clear();
    m_sizeTasks.clear();
    m_excludedPathsTask.reset();
}

void FileTreeOutlineView::checkboxToggled(const QModelIndex &index)
{
    FileTreeNode *node = FileTreeModel::nodeAt(index);
    if (!node || node->isPlaceholder() || index.model() != m_model)
        return;
    if (!node->item().isEnabled())
        return;
    // The node is used again after the blacklist callback has run, so that callback must not
    // replace the tree synchronously. The signal reports the state after the toggle, and anything
    // but fully checked is sent as false.
    toggleSelection(*node);
    Q_EMIT folderToggled(m_model->selectionState().displayState(*node) == FileTreeCheckboxState::checked);
}

void FileTreeOutlineView::toggleSelection(FileTreeNode &node)
{
    if (!node.item().isEnabled())
        return;
    FileTreeSelectionState &state = m_model->selectionState();
    // A mixed folder is treated like an unchecked one: the click selects it. Only a fully checked
    // folder is deselected.
    state.setSelected(state.displayState(node) != FileTreeCheckboxState::checked, node);
    notifyBlacklistChange();
    refreshSelectionDisplay();
}

void FileTreeOutlineView::headerCheckboxToggled()
{
    FileTreeSelectionState &state = m_model->selectionState();
    // Same rule as for a row: a mixed header asks for everything to be selected, and only a
    // checked one for nothing.
    state.setAllSelected(state.headerState(m_model->roots()) != FileTreeCheckboxState::checked, m_model->roots());
    notifyBlacklistChange();
    refreshSelectionDisplay();
}

void FileTreeOutlineView::notifyBlacklistChange()
{
    if (m_onBlacklistChange)
        m_onBlacklistChange(m_model->selectionState().blacklist());
}

void FileTreeOutlineView::refreshSelectionDisplay()
{
    // One toggle can change the boxes of ancestors and descendants too, so the whole column is
    // refreshed rather than a single row.
    m_model->selectionChanged();
    updateHeaderCheckbox();
}

void FileTreeOutlineView::updateHeaderCheckbox()
{
    const FileTreeSelectionState &state = m_model->selectionState();
    if (state.isHeaderStatePending(m_model->roots())) {
        // While pending, the header's last check state is left untouched.
        m_headerView->setCheckboxLoading(true);
    } else {
        m_headerView->setCheckboxLoading(false);
        m_headerView->setCheckState(toCheckState(state.headerState(m_model->roots())));
    }
    // Comes last because it reads the header's loading flag, which was just set.
    updateAnimation();
}

void FileTreeOutlineView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateAnimation();
}

void FileTreeOutlineView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    updateAnimation();
}

// Walks down from the top visible row and stops at the first one below the viewport, so the cost
// depends on the view's height and not on the tree's size. With rows 20 high and a viewport of
// 100, the row at 100 is still examined and the one at 120 ends the loop. An empty tree gives an
// invalid first index, hence false.
bool FileTreeOutlineView::visibleRowNeedsAnimation() const
{
    const int bottom = m_outlineView->viewport()->height();
    for (QModelIndex index = m_outlineView->indexAt(QPoint(0, 0)); index.isValid();
         index = m_outlineView->indexBelow(index)) {
        if (m_outlineView->visualRect(index).top() > bottom)
            break;
        const FileTreeNode *node = FileTreeModel::nodeAt(index);
        if (node && (node->isPlaceholder() || m_model->selectionState().isStatePending(*node)))
            return true;
    }
    return false;
}

void FileTreeOutlineView::updateAnimation()
{
    const bool needed = isVisible() && (m_headerView->isCheckboxLoading() || visibleRowNeedsAnimation());
    // Nothing happens if the timer is already in the wanted state. Restarting the clock on each
    // call would throw the running phases back to 0.
    if (needed == m_animationTimer.isActive())
        return;
    if (needed) {
        m_animationClock.start();
        m_animationTimer.start();
    } else {
        m_animationTimer.stop();
    }
}

void FileTreeOutlineView::animationTick()
{
    const qint64 elapsed = m_animationClock.elapsed();
    // At 1500 ms the spinner is at 500 / 1000 = 0.5 and the shimmer at 300 / 1200 = 0.25. The cast
    // to qreal prevents an integer division, which would always give 0.
    const qreal spinnerPhase = qreal(elapsed % kSpinnerTurnMs) / kSpinnerTurnMs;
    m_checkboxDelegate->setSpinnerPhase(spinnerPhase);
    m_headerView->setSpinnerPhase(spinnerPhase);
    m_nameDelegate->setShimmerPhase(qreal(elapsed % FileTreeNameDelegate::kShimmerPeriodMs) /
                                    FileTreeNameDelegate::kShimmerPeriodMs);
    m_outlineView->viewport()->update();
    // Checking on each tick also stops the timer after changes that no connected signal reports,
    // such as a resize that pushes the last loading row out of view.
    updateAnimation();
}

} // namespace Lumora
