/*
 * Presents a tree of FileTreeNode objects as a three-column item model. Each index carries a raw
 * node pointer, from which parent, row and data are worked out on demand, so the nodes must
 * outlive the indexes in use. A folder's rows are its loaded children, or a single placeholder
 * while it loads; startLoading and finishLoading move it between these states and announce each
 * row change to the views. Checkbox states come from the selection state handed over with the
 * roots, and selectionChanged makes the views read them again.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeModel.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

namespace Lumora {

FileTreeModel::FileTreeModel(QString nameTitle, QString sizeTitle, QObject *parent)
    : QAbstractItemModel(parent), m_nameTitle(std::move(nameTitle)), m_sizeTitle(std::move(sizeTitle))
{
}

// The swap must happen inside the reset, which makes views drop their indexes: those point into
// the old roots that the assignment releases.
void FileTreeModel::setRoots(std::vector<FileTreeNode::Pointer> roots, FileTreeSelectionState state)
{
    beginResetModel();
    m_roots = std::move(roots);
    m_selectionState = std::move(state);
    endResetModel();
}

// Only for indexes made by this model or invalid ones, since the internal pointer is cast
// unchecked. An invalid index gives null, which callers take as the root level.
FileTreeNode *FileTreeModel::nodeAt(const QModelIndex &index)
{
    return index.isValid() ? static_cast<FileTreeNode *>(index.internalPointer()) : nullptr;
}

// Searches the siblings one by one and gives -1 for a node no longer among them. For an ordinary
// node with a parent, the parent's children must be set, because they are dereferenced here.
int FileTreeModel::rowOf(const FileTreeNode *node) const
{
    const FileTreeNode *parentNode = node->parent();
    if (node->isPlaceholder())
        return 0;
    const auto &siblings = parentNode ? *parentNode->children() : m_roots;
    const auto found = std::find_if(siblings.cbegin(), siblings.cend(),
                                    [node](const FileTreeNode::Pointer &sibling) { return sibling.get() == node; });
    return found == siblings.cend() ? -1 : int(found - siblings.cbegin());
}

QModelIndex FileTreeModel::indexOf(const FileTreeNode *node, int column) const
{
    if (!node)
        return {};
    const FileTreeNode *parentNode = node->parent();
    // The recursion climbs to the root level, so a node below a detached ancestor gets no index
    // either. Checking that the children are set also meets the precondition of rowOf.
    if (parentNode) {
        // The row exists only while its parent shows it.
        const bool shown = node->isPlaceholder() ? (!parentNode->children() && parentNode->isLoading())
                                                 : parentNode->children().has_value();
        if (!shown || !indexOf(parentNode).isValid())
            return {};
    }
    const int row = rowOf(node);
    return row < 0 ? QModelIndex() : createIndex(row, column, const_cast<FileTreeNode *>(node));
}

void FileTreeModel::startLoading(FileTreeNode &node)
{
    const QModelIndex parentIndex = indexOf(&node);
    // A folder already loaded or loading is left alone; otherwise the placeholder would be
    // announced twice or on top of real rows.
    if (node.children() || node.isLoading())
        return;
    // rowCount goes from 0 to 1 through setLoading, so that call has to sit between begin and end.
    beginInsertRows(parentIndex, 0, 0);
    node.setLoading(true);
    endInsertRows();
}

void FileTreeModel::finishLoading(FileTreeNode &node, std::vector<FileTreeNode::Pointer> children)
{
    const QModelIndex parentIndex = indexOf(&node);
    // Placeholder and children are exchanged in two announced steps. For three children rowCount
    // goes 1, 0, 3: row 0 is removed first, then rows 0 to 2 are inserted.
    if (node.isLoading() && !node.children()) {
        beginRemoveRows(parentIndex, 0, 0);
        node.setLoading(false);
        node.setChildren({});
        endRemoveRows();
    } else {
        node.setLoading(false);
        node.setChildren({});
    }
    // An empty result ends here, since an insertion of rows 0 to -1 would be invalid.
    if (children.empty())
        return;
    beginInsertRows(parentIndex, 0, int(children.size()) - 1);
    node.setChildren(std::move(children));
    endInsertRows();
}

void FileTreeModel::updateSize(FileTreeNode &node, std::optional<qint64> size)
{
    node.updateSize(size);
    // A node that is not shown at the moment keeps its new size, but no view needs to be told.
    if (const QModelIndex cell = indexOf(&node, sizeColumn); cell.isValid())
        Q_EMIT dataChanged(cell, cell);
}

// Sends one signal per parent, spanning all its rows, then descends into each row. The whole tree
// is covered because one exclusion can change the boxes of ancestors (mixed) and descendants
// (unchecked).
void FileTreeModel::checkboxColumnChanged(const QModelIndex &parent)
{
    const int rows = rowCount(parent);
    if (rows == 0)
        return;
    Q_EMIT dataChanged(index(0, checkboxColumn, parent), index(rows - 1, checkboxColumn, parent),
                       {Qt::CheckStateRole, PendingRole});
    for (int row = 0; row < rows; ++row)
        checkboxColumnChanged(index(row, 0, parent));
}

void FileTreeModel::selectionChanged()
{
    checkboxColumnChanged({});
}

QModelIndex FileTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    // The rowCount check also guards the unchecked vector accesses below.
    if (row < 0 || column < 0 || column >= kColumnCount || row >= rowCount(parent))
        return {};
    FileTreeNode *parentNode = nodeAt(parent);
    if (!parentNode)
        return createIndex(row, column, m_roots[std::size_t(row)].get());
    if (parentNode->children())
        return createIndex(row, column, (*parentNode->children())[std::size_t(row)].get());
    // Being below rowCount without children means the folder is loading, so row 0 is the
    // placeholder.
    return createIndex(row, column, parentNode->loadingPlaceholder());
}

QModelIndex FileTreeModel::parent(const QModelIndex &child) const
{
    const FileTreeNode *node = nodeAt(child);
    if (!node || !node->parent())
        return {};
    const FileTreeNode *parentNode = node->parent();
    const int row = rowOf(parentNode);
    // Parents are given in column 0, the only column under which rowCount reports rows.
    return row < 0 ? QModelIndex() : createIndex(row, 0, const_cast<FileTreeNode *>(parentNode));
}

int FileTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return 0;
    const FileTreeNode *node = nodeAt(parent);
    if (!node)
        return int(m_roots.size());
    if (node->children())
        return int(node->children()->size());
    return node->isLoading() ? 1 : 0;
}

int FileTreeModel::columnCount(const QModelIndex &) const
{
    return kColumnCount;
}

// Does not follow rowCount: a folder not yet loaded has 0 rows but answers true, so that a view
// lets the user expand it. A folder found to be empty keeps its arrow too.
bool FileTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (parent.isValid() && parent.column() != 0)
        return false;
    const FileTreeNode *node = nodeAt(parent);
    if (!node)
        return !m_roots.empty();
    // Every folder shows its arrow, loaded or not, disabled included.
    return !node->isPlaceholder() && node->isFolder();
}

QVariant FileTreeModel::data(const QModelIndex &index, int role) const
{
    const FileTreeNode *node = nodeAt(index);
    if (!node)
        return {};
    // Answered before the placeholder check and for every column, so a view can get at the node of
    // a loading row as well.
    if (role == NodeRole)
        return QVariant::fromValue(static_cast<void *>(const_cast<FileTreeNode *>(node)));
    if (node->isPlaceholder())
        return {};
    switch (index.column()) {
    case checkboxColumn:
        if (role == Qt::CheckStateRole)
            return toCheckState(m_selectionState.displayState(*node));
        if (role == PendingRole)
            return m_selectionState.isStatePending(*node);
        break;
    case nameColumn:
        if (role == Qt::DisplayRole)
            return node->item().name();
        if (role == Qt::ToolTipRole)
            return plainToolTip(node->item().name());
        break;
    // The size is handed out as a plain number, so turning it into text is left to whatever
    // displays it; an absent size leaves the cell empty.
    case sizeColumn:
        if (role == Qt::DisplayRole && node->item().size())
            return *node->item().size();
        break;
    default:
        break;
    }
    return {};
}

QVariant FileTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case nameColumn:
        return m_nameTitle;
    case sizeColumn:
        return m_sizeTitle;
    // The checkbox column has no title, which leaves its section free for the box that the header
    // draws.
    default:
        return {};
    }
}

Qt::ItemFlags FileTreeModel::flags(const QModelIndex &index) const
{
    const FileTreeNode *node = nodeAt(index);
    if (!node)
        return Qt::NoItemFlags;
    // A placeholder is a real row that cannot be selected.
    if (node->isPlaceholder())
        return Qt::ItemIsEnabled;
    // Rows of disabled items get the same flags, so they can still be selected and opened; the
    // checkbox delegate is what refuses their clicks. Qt::ItemIsUserCheckable is not set, as
    // toggling goes through that delegate's signal.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace Lumora
