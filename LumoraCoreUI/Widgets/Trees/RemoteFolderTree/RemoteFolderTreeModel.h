#pragma once

#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNode.h"

#include <QAbstractItemModel>

#include <functional>

namespace Lumora {

// The one-column model of the remote folder picker over its nodes. A folder still loading
// shows one placeholder row; placeholder, editing and disabled rows cannot be selected.
class RemoteFolderTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum Role { PlaceholderRole = Qt::UserRole + 1, EditingRole };

    using QAbstractItemModel::QAbstractItemModel;

    void setRoots(RemoteFolderNode::Children roots);
    const RemoteFolderNode::Children &roots() const { return m_roots; }
    // Changes a node's children (or its loading state) through change, announcing the rows of
    // that level as replaced.
    void reloadChildren(const std::shared_ptr<RemoteFolderNode> &node, const std::function<void()> &change);
    // One row added to or taken from a loaded level, the other rows (and their expansion) kept.
    void insertChild(const std::shared_ptr<RemoteFolderNode> &parent, std::shared_ptr<RemoteFolderNode> child);
    void removeChild(const std::shared_ptr<RemoteFolderNode> &parent, const std::shared_ptr<RemoteFolderNode> &child);

    QModelIndex indexOf(const RemoteFolderNode *node) const;
    std::shared_ptr<RemoteFolderNode> nodeAt(const QModelIndex &index) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    std::shared_ptr<RemoteFolderNode> childAt(const std::shared_ptr<RemoteFolderNode> &node, int row) const;
    int rowsOf(const std::shared_ptr<RemoteFolderNode> &node) const;
    std::shared_ptr<RemoteFolderNode> shared(const RemoteFolderNode *node) const;

    RemoteFolderNode::Children m_roots;
    const RemoteFolderNode *m_hidden = nullptr;
};

} // namespace Lumora
