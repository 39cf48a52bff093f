#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSelectionState.h"

#include <QAbstractItemModel>

namespace Lumora {

// The folder outline's tree model: rows are FileTreeNode objects (the index's internal
// pointer), in three columns. A folder whose children are not loaded has no rows, or its one
// placeholder row while it loads. The model owns the tree and the selection state; the outline
// decides when they change and tells the model through the operations below, which send the
// precise row and cell changes.
class FileTreeModel final : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { checkboxColumn, nameColumn, sizeColumn, kColumnCount };
    enum Role {
        // The row's FileTreeNode*.
        NodeRole = Qt::UserRole + 1,
        // The checkbox's state is still to come: a spinner is shown instead.
        PendingRole,
    };

    // The name and size columns' titles.
    FileTreeModel(QString nameTitle, QString sizeTitle, QObject *parent);

    // Replaces the whole tree and the selection (a reset).
    void setRoots(std::vector<FileTreeNode::Pointer> roots, FileTreeSelectionState state);
    const std::vector<FileTreeNode::Pointer> &roots() const { return m_roots; }

    FileTreeSelectionState &selectionState() { return m_selectionState; }
    const FileTreeSelectionState &selectionState() const { return m_selectionState; }

    static FileTreeNode *nodeAt(const QModelIndex &index);
    // The node's index, invalid for a node that has no row.
    QModelIndex indexOf(const FileTreeNode *node, int column = 0) const;

    // The node's placeholder row appears.
    void startLoading(FileTreeNode &node);
    // The placeholder row (if any) gives way to the loaded children.
    void finishLoading(FileTreeNode &node, std::vector<FileTreeNode::Pointer> children);
    // Only that row's size cell changes.
    void updateSize(FileTreeNode &node, std::optional<qint64> size);
    // The checkbox column of every row changes.
    void selectionChanged();

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int rowOf(const FileTreeNode *node) const;
    void checkboxColumnChanged(const QModelIndex &parent);

    std::vector<FileTreeNode::Pointer> m_roots;
    FileTreeSelectionState m_selectionState;
    QString m_nameTitle;
    QString m_sizeTitle;
};

} // namespace Lumora
