/*
 * Presents the node tree to Qt views and keeps their picture of the rows in step with changes. An
 * index carries a raw node pointer, which nodeAt turns back into an owning one by finding the node
 * among its siblings. rowsOf and childAt decide which rows a level shows, and the lookups build on
 * them. Changes to visible rows run between Qt's begin and end calls; reloadChildren also uses
 * m_hidden to make a level look empty while it is swapped.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"

#include <algorithm>

namespace Lumora {

void RemoteFolderTreeModel::setRoots(RemoteFolderNode::Children roots)
{
    beginResetModel();
    m_roots = std::move(roots);
    endResetModel();
}

// Null stands for the top level. Loaded children win over the loading state: a loaded level of 3
// gives 3, an unloaded one gives 1 for its placeholder while loading and 0 otherwise.
int RemoteFolderTreeModel::rowsOf(const std::shared_ptr<RemoteFolderNode> &node) const
{
    if (!node)
        return int(m_roots.size());
    if (node.get() == m_hidden)
        return 0;
    if (node->children)
        return int(node->children->size());
    return node->isLoading ? 1 : 0;
}

std::shared_ptr<RemoteFolderNode> RemoteFolderTreeModel::childAt(const std::shared_ptr<RemoteFolderNode> &node,
                                                                 int row) const
{
    if (row < 0 || row >= rowsOf(node))
        return nullptr;
    if (!node)
        return m_roots[std::size_t(row)];
    if (node->children)
        return (*node->children)[std::size_t(row)];
    // Past the range test only a loading folder gets here, with row 0.
    return node->loadingPlaceholder(node);
}

std::shared_ptr<RemoteFolderNode> RemoteFolderTreeModel::shared(const RemoteFolderNode *node) const
{
    if (!node)
        return nullptr;
    // Reads through the raw pointer before any lookup, so the node must still be alive.
    const auto parent = node->parent();
    const RemoteFolderNode::Children *siblings = &m_roots;
    if (parent) {
        // The placeholder is not in children, so the search below would miss it.
        if (node->isPlaceholder())
            return parent->loadingPlaceholder(parent);
        if (!parent->children)
            return nullptr;
        siblings = &*parent->children;
    }
    const auto found =
        std::find_if(siblings->begin(), siblings->end(), [node](const auto &sibling) { return sibling.get() == node; });
    return found == siblings->end() ? nullptr : *found;
}

std::shared_ptr<RemoteFolderNode> RemoteFolderTreeModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return nullptr;
    return shared(static_cast<const RemoteFolderNode *>(index.internalPointer()));
}

// Finds the row by a linear search, so no stored row number can go stale when rows move. A node
// outside the tree, or one in a hidden level, gets an invalid index.
QModelIndex RemoteFolderTreeModel::indexOf(const RemoteFolderNode *node) const
{
    if (!node)
        return {};
    const auto parent = node->parent();
    if (parent && parent.get() == m_hidden)
        return {};
    for (int row = 0; row < rowsOf(parent); ++row) {
        if (childAt(parent, row).get() == node)
            return createIndex(row, 0, const_cast<RemoteFolderNode *>(node));
    }
    return {};
}

void RemoteFolderTreeModel::reloadChildren(const std::shared_ptr<RemoteFolderNode> &node,
                                           const std::function<void()> &change)
{
    const QModelIndex parentIndex = indexOf(node.get());
    const bool visible = parentIndex.isValid();
    const int before = rowsOf(node);
    // Qt wants the old rows present at beginRemoveRows and gone by endRemoveRows; hiding the level
    // in between meets that before change touches the nodes. Going from a placeholder to 3 folders
    // announces removal of row 0, then insertion of rows 0 to 2. An empty level has no range to
    // announce.
    if (visible && before > 0) {
        beginRemoveRows(parentIndex, 0, before - 1);
        m_hidden = node.get();
        endRemoveRows();
    } else {
        m_hidden = node.get();
    }
    change();
    m_hidden = nullptr;
    const int after = rowsOf(node);
    if (visible && after > 0) {
        // Hidden once more so that beginInsertRows still meets an empty level, then shown before
        // endInsertRows reports the rows.
        m_hidden = node.get();
        beginInsertRows(parentIndex, 0, after - 1);
        m_hidden = nullptr;
        endInsertRows();
    }
}

void RemoteFolderTreeModel::insertChild(const std::shared_ptr<RemoteFolderNode> &parent,
                                        std::shared_ptr<RemoteFolderNode> child)
{
    if (!parent->children) {
        // A level not loaded yet shows its placeholder or nothing: the level is replaced.
        reloadChildren(parent, [&] { parent->children = RemoteFolderNode::Children{std::move(child)}; });
        return;
    }
    const QModelIndex parentIndex = indexOf(parent.get());
    // An invalid parent means the top level to beginInsertRows, so a level outside the tree
    // changes without signals.
    if (!parentIndex.isValid()) {
        parent->children->insert(parent->children->begin(), std::move(child));
        return;
    }
    beginInsertRows(parentIndex, 0, 0);
    parent->children->insert(parent->children->begin(), std::move(child));
    endInsertRows();
}

void RemoteFolderTreeModel::removeChild(const std::shared_ptr<RemoteFolderNode> &parent,
                                        const std::shared_ptr<RemoteFolderNode> &child)
{
    if (!parent->children)
        return;
    auto &siblings = *parent->children;
    const auto found = std::find(siblings.begin(), siblings.end(), child);
    if (found == siblings.end())
        return;
    const int row = int(found - siblings.begin());
    const QModelIndex parentIndex = indexOf(parent.get());
    if (!parentIndex.isValid()) {
        siblings.erase(found);
        return;
    }
    beginRemoveRows(parentIndex, row, row);
    siblings.erase(siblings.begin() + row);
    endRemoveRows();
}

QModelIndex RemoteFolderTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0)
        return {};
    const auto child = childAt(nodeAt(parent), row);
    // nodeAt gives null both for the top level and for a parent no longer found; without this test
    // the second case would return a root row.
    if (parent.isValid() && !nodeAt(parent))
        return {};
    return child ? createIndex(row, 0, child.get()) : QModelIndex();
}

QModelIndex RemoteFolderTreeModel::parent(const QModelIndex &child) const
{
    if (!child.isValid())
        return {};
    const auto *node = static_cast<const RemoteFolderNode *>(child.internalPointer());
    const auto parentNode = node->parent();
    return parentNode ? indexOf(parentNode.get()) : QModelIndex();
}

int RemoteFolderTreeModel::rowCount(const QModelIndex &parent) const
{
    if (parent.column() > 0)
        return 0;
    if (parent.isValid() && !nodeAt(parent))
        return 0;
    return rowsOf(nodeAt(parent));
}

int RemoteFolderTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

// Qt's default goes by the row count, which is 0 for a folder not loaded yet, so the view would
// offer no way to open it and start the load.
bool RemoteFolderTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return !m_roots.empty();
    const auto node = nodeAt(parent);
    if (!node || !node->isRegular() || !node->isFolder())
        return false;
    // Expandable before it loads; afterwards only with children.
    return !node->children || !node->children->empty();
}

QVariant RemoteFolderTreeModel::data(const QModelIndex &index, int role) const
{
    const auto node = nodeAt(index);
    if (!node)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return node->item().name();
    case PlaceholderRole:
        return node->isPlaceholder();
    case EditingRole:
        return node->isEditing();
    default:
        return {};
    }
}

Qt::ItemFlags RemoteFolderTreeModel::flags(const QModelIndex &index) const
{
    const auto node = nodeAt(index);
    if (!node)
        return Qt::NoItemFlags;
    // A disabled item keeps ItemIsEnabled and loses only selection, so its row can still be
    // expanded.
    Qt::ItemFlags result = Qt::ItemIsEnabled;
    if (node->isRegular() && node->item().isEnabled())
        result |= Qt::ItemIsSelectable;
    if (node->isEditing())
        result |= Qt::ItemIsEditable;
    return result;
}

} // namespace Lumora
