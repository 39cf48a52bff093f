/*
 * Drives a lazily loaded folder tree and the in-place naming of a new folder. Opening an unloaded
 * folder leads to loadChildren, which shows a placeholder, awaits the host's loader and swaps the
 * result in through the model. Naming inserts a temporary row and opens a field on it, which
 * either commits through the host's create function or drops the row. The widget may be gone when
 * a host call answers, so each continuation checks that first. m_editingNode holds the row being
 * named weakly; the parent's child list owns it.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderOutlineView.h"

#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderEditCell.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNameCell.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "Platform/Async/Spawn.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// Gives the row being named its name field; the field acts only while its row is still the
// one being named, so a row dropped meanwhile can never commit into another.
class RemoteFolderRowDelegate : public RemoteFolderNameCell {
public:
    RemoteFolderRowDelegate(RemoteFolderOutlineView *outline) : RemoteFolderNameCell(outline), m_outline(outline) {}

    // The field sits beside the folder icon, as the name does in other rows.
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        const QRect row = option.rect;
        const int left = layout(row).name.left();
        // Keeps 8 pixels free at the right edge: a row at 16 that is 200 wide, with the name at
        // 40, gives 16 + 200 - 8 - 40 = 168. In a row too narrow for that, the width stops at 0.
        editor->setGeometry(left, row.top(), std::max(0, row.left() + row.width() - 8 - left), row.height());
    }

    // The field decides its own keys and focus: the view's editing filter would take Escape, close
    // the editor and so move the focus, which the field takes for a commit.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (qobject_cast<RemoteFolderEditCell *>(object))
            return false;
        return RemoteFolderNameCell::eventFilter(object, event);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // Held weakly, so an open field does not keep a dropped row alive.
        const std::weak_ptr<RemoteFolderNode> row = m_outline->model()->nodeAt(index);
        QPointer<RemoteFolderOutlineView> outline(m_outline);
        // The expired test matters: with this row gone and none being named, both pointers would
        // be null and compare equal.
        auto stillNaming = [outline, row] { return outline && !row.expired() && outline->editingNode() == row.lock(); };
        return new RemoteFolderEditCell(
            [outline, stillNaming](const QString &name) {
                if (stillNaming())
                    outline->commitFolderCreation(name);
            },
            [outline, stillNaming] {
                if (stillNaming())
                    outline->removeEditingNode();
            },
            parent);
    }

private:
    RemoteFolderOutlineView *m_outline;
};

} // namespace

RemoteFolderOutlineView::RemoteFolderOutlineView(QWidget *parent)
    : QWidget(parent), m_model(new RemoteFolderTreeModel(this)), m_outlineView(new QTreeView(this))
{
    setObjectName(QStringLiteral("remoteFolderOutline"));
    m_outlineView->setObjectName(QStringLiteral("RemoteFolderTree.name"));
    m_outlineView->setModel(m_model);
    m_nameCell = new RemoteFolderRowDelegate(this);
    m_outlineView->setItemDelegate(m_nameCell);
    // Without tracking, moves would arrive only while a button is held. They go to the scroll
    // area's viewport, so the filter sits there.
    m_outlineView->setMouseTracking(true);
    m_outlineView->viewport()->installEventFilter(this);
    m_outlineView->setHeaderHidden(true);
    m_outlineView->setAlternatingRowColors(true);
    m_outlineView->setIndentation(16);
    m_outlineView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_outlineView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_outlineView->setMinimumWidth(180);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_outlineView);

    // Loads a folder the first time it opens. The isLoading test prevents a second load when the
    // folder is closed and reopened before the first one answers.
    connect(m_outlineView, &QTreeView::expanded, this, [this](const QModelIndex &index) {
        const auto node = m_model->nodeAt(index);
        if (node && node->isRegular() && node->isFolder() && !node->children && !node->isLoading)
            loadChildren(node, nullptr);
    });
    // Must follow setModel, which gives the view a new selection model.
    connect(m_outlineView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &RemoteFolderOutlineView::reportSelection);
}

RemoteFolderOutlineView::~RemoteFolderOutlineView() = default;

QRect RemoteFolderOutlineView::createButtonRect(const QModelIndex &index) const
{
    return RemoteFolderNameCell::layout(m_outlineView->visualRect(index)).createButton;
}

// Repaints only the row left and the row entered; an invalid index, sent when the pointer leaves
// the viewport, clears the hover.
void RemoteFolderOutlineView::hoverRow(const QModelIndex &index)
{
    if (QModelIndex(m_nameCell->hoveredRow()) == index)
        return;
    const QModelIndex before = m_nameCell->hoveredRow();
    m_nameCell->setHoveredRow(index);
    if (before.isValid())
        m_outlineView->update(before);
    if (index.isValid())
        m_outlineView->update(index);
}

bool RemoteFolderOutlineView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_outlineView->viewport())
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        hoverRow(m_outlineView->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        break;
    case QEvent::Leave:
        hoverRow({});
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        // A click on the create button never selects or expands its row.
        auto *mouse = static_cast<QMouseEvent *>(event);
        const QModelIndex index = m_outlineView->indexAt(mouse->position().toPoint());
        if (mouse->button() != Qt::LeftButton || !m_nameCell->showsCreateButton(index) ||
            !createButtonRect(index).contains(mouse->position().toPoint()))
            break;
        // Press and double click are swallowed as well, while the release alone starts the naming.
        if (event->type() == QEvent::MouseButtonRelease) {
            if (const auto node = m_model->nodeAt(index))
                beginFolderCreation(node);
        }
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void RemoteFolderOutlineView::setRootItems(const std::vector<FileTreeItem> &items)
{
    // Cleared first, so a field of the old tree no longer counts as naming while the model resets.
    m_editingNode.reset();
    RemoteFolderNode::Children roots;
    for (const FileTreeItem &item : items)
        roots.push_back(std::make_shared<RemoteFolderNode>(item, nullptr));
    m_model->setRoots(roots);
    for (const auto &root : roots)
        expandNode(root);
}

// Opens a row of the current tree; for a closed one the expanded signal starts any pending load. A
// node no longer in the model has no index and is left alone.
void RemoteFolderOutlineView::expandNode(const std::shared_ptr<RemoteFolderNode> &node)
{
    const QModelIndex index = m_model->indexOf(node.get());
    if (!index.isValid())
        return;
    if (m_outlineView->isExpanded(index)) {
        // Already open: the view sends no signal, so start a pending load here.
        if (node->isRegular() && node->isFolder() && !node->children && !node->isLoading)
            loadChildren(node, nullptr);
        return;
    }
    m_outlineView->expand(index);
}

void RemoteFolderOutlineView::loadChildren(const std::shared_ptr<RemoteFolderNode> &node,
                                           std::function<void()> completion)
{
    // Without a loader the folder counts as loaded and empty, and completion runs before this
    // returns.
    if (!m_loadChildren) {
        m_model->reloadChildren(node, [&node] { node->children = RemoteFolderNode::Children{}; });
        if (completion)
            completion();
        return;
    }
    // Setting the flag inside reloadChildren lets the model announce the placeholder row it
    // brings.
    m_model->reloadChildren(node, [&node] { node->isLoading = true; });
    QPointer<RemoteFolderOutlineView> self(this);
    // The coroutine takes its data as parameters, which are copied into its frame. Captures would
    // live in the lambda object, a temporary that is gone once this statement ends, while the load
    // may still be waiting.
    Platform::runDetached(
        [](QPointer<RemoteFolderOutlineView> outline, std::shared_ptr<RemoteFolderNode> folder, LoadChildren load,
           std::function<void()> done) -> QCoro::Task<> {
            const std::vector<FileTreeItem> items = co_await load(folder->item());
            if (!outline)
                co_return;
            const bool wasExpanded = outline->m_outlineView->isExpanded(outline->m_model->indexOf(folder.get()));
            outline->m_model->reloadChildren(folder, [&] {
                folder->isLoading = false;
                RemoteFolderNode::Children children;
                for (const FileTreeItem &item : items)
                    children.push_back(std::make_shared<RemoteFolderNode>(item, folder));
                folder->children = std::move(children);
            });
            // An open folder is expanded again even when empty, and a closed one opens if the load
            // brought children. Since children is set by now, expandNode starts no second load.
            if (wasExpanded || !folder->children->empty())
                outline->expandNode(folder);
            // Runs last, so insertEditingNode finds a loaded level to add its row to.
            if (done)
                done();
        }(self, node, m_loadChildren, std::move(completion)),
        QStringLiteral("RemoteFolderOutlineView load"));
}

void RemoteFolderOutlineView::beginFolderCreation(const std::shared_ptr<RemoteFolderNode> &parent)
{
    // Keeps at most one row being named.
    removeEditingNode();
    if (parent->children || parent->isLoading) {
        insertEditingNode(parent);
        return;
    }
    QPointer<RemoteFolderOutlineView> self(this);
    loadChildren(parent, [self, parent] {
        if (self)
            self->insertEditingNode(parent);
    });
}

void RemoteFolderOutlineView::insertEditingNode(const std::shared_ptr<RemoteFolderNode> &parent)
{
    const auto row = RemoteFolderNode::editingNode(parent);
    m_model->insertChild(parent, row);
    // Set before the field opens, because the field's callbacks act only while editingNode returns
    // their row.
    m_editingNode = row;
    expandNode(parent);
    // Focus once the view has laid the new row out.
    QPointer<RemoteFolderOutlineView> self(this);
    std::weak_ptr<RemoteFolderNode> weakRow = row;
    QTimer::singleShot(0, this, [self, weakRow] {
        if (self && !weakRow.expired())
            self->openNameField(weakRow.lock());
    });
}

void RemoteFolderOutlineView::openNameField(const std::shared_ptr<RemoteFolderNode> &row)
{
    const QModelIndex index = m_model->indexOf(row.get());
    if (!index.isValid())
        return;
    m_outlineView->scrollTo(index);
    // A persistent editor opens despite NoEditTriggers; the delegate's createEditor builds it and
    // indexWidget returns it.
    m_outlineView->openPersistentEditor(index);
    if (QWidget *field = m_outlineView->indexWidget(index))
        field->setFocus(Qt::OtherFocusReason);
}

void RemoteFolderOutlineView::removeEditingNode()
{
    removeNamingRow(m_editingNode.lock());
}

void RemoteFolderOutlineView::removeNamingRow(const std::shared_ptr<RemoteFolderNode> &row)
{
    if (!row)
        return;
    const auto parent = row->parent();
    // Cleared before the row leaves the model: closing the field may move the focus and so ask for
    // a commit, which then finds no row being named. A newer row in m_editingNode is left as it
    // is.
    if (m_editingNode.lock() == row)
        m_editingNode.reset();
    if (parent)
        m_model->removeChild(parent, row);
}

void RemoteFolderOutlineView::commitFolderCreation(const QString &name)
{
    const QString trimmed = name.trimmed();
    // The row named now; a row started while the host creates is another one and stays.
    const auto row = m_editingNode.lock();
    const auto parent = row ? row->parent() : nullptr;
    // A name of spaces only trims to nothing and cancels like an empty one. When no row is being
    // named, removeNamingRow gets null and does nothing.
    if (trimmed.isEmpty() || !row || !parent || !m_createFolder) {
        removeNamingRow(row);
        return;
    }
    QPointer<RemoteFolderOutlineView> self(this);
    Platform::runDetached(
        [](QPointer<RemoteFolderOutlineView> outline, std::shared_ptr<RemoteFolderNode> named,
           std::shared_ptr<RemoteFolderNode> folder, CreateFolder create, QString folderName) -> QCoro::Task<> {
            const std::optional<FileTreeItem> created = co_await create(folder->item(), folderName);
            if (!outline)
                co_return;
            // The temporary row goes whether or not the host created the folder; if it was dropped
            // earlier, removeChild finds nothing to remove.
            outline->removeNamingRow(named);
            if (!created)
                co_return;
            const auto node = std::make_shared<RemoteFolderNode>(*created, folder);
            outline->m_model->insertChild(folder, node);
            outline->expandNode(folder);
            const QModelIndex index = outline->m_model->indexOf(node.get());
            if (index.isValid()) {
                // Selecting the row fires selectionChanged, so the host hears of the new folder
                // through reportSelection.
                outline->m_outlineView->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
                outline->m_outlineView->scrollTo(index);
            }
        }(self, row, parent, m_createFolder, trimmed),
        QStringLiteral("RemoteFolderOutlineView create"));
}

void RemoteFolderOutlineView::reportSelection()
{
    if (!m_onSelectionChange)
        return;
    const QModelIndexList selected = m_outlineView->selectionModel()->selectedIndexes();
    const auto node = selected.isEmpty() ? nullptr : m_model->nodeAt(selected.constFirst());
    if (node)
        m_onSelectionChange(node->item());
    else
        m_onSelectionChange(std::nullopt);
}

} // namespace Lumora
