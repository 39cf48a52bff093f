#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNode.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QTreeView;

namespace Lumora {

class RemoteFolderNameCell;
class RemoteFolderTreeModel;

// A lazily loaded tree of one drive's remote folders, where the user picks one folder and can
// create a new one in place. The host gives the first level and three functions: load the
// subfolders of a folder, hear the selection, create a folder.
class RemoteFolderOutlineView : public QWidget {
    Q_OBJECT

public:
    using LoadChildren = std::function<QCoro::Task<std::vector<FileTreeItem>>(FileTreeItem)>;
    using SelectionChange = std::function<void(std::optional<FileTreeItem>)>;
    using CreateFolder = std::function<QCoro::Task<std::optional<FileTreeItem>>(FileTreeItem, QString)>;

    explicit RemoteFolderOutlineView(QWidget *parent);
    ~RemoteFolderOutlineView() override;

    void setLoadChildren(LoadChildren loadChildren) { m_loadChildren = std::move(loadChildren); }
    void setOnSelectionChange(SelectionChange onSelectionChange) { m_onSelectionChange = std::move(onSelectionChange); }
    void setCreateFolder(CreateFolder createFolder) { m_createFolder = std::move(createFolder); }

    // Replaces the tree and expands (so loads) every root.
    void setRootItems(const std::vector<FileTreeItem> &items);

    // Shows an empty row for the new folder's name, first in parent (loading parent first when
    // it never was).
    void beginFolderCreation(const std::shared_ptr<RemoteFolderNode> &parent);
    // The name typed in that row: created through the host, or the row dropped.
    void commitFolderCreation(const QString &name);
    void removeEditingNode();

    QTreeView *outlineView() const { return m_outlineView; }
    RemoteFolderTreeModel *model() const { return m_model; }
    std::shared_ptr<RemoteFolderNode> editingNode() const { return m_editingNode.lock(); }
    RemoteFolderNameCell *nameCell() const { return m_nameCell; }
    // Where a row's create button is, in the outline's viewport.
    QRect createButtonRect(const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void hoverRow(const QModelIndex &index);
    void expandNode(const std::shared_ptr<RemoteFolderNode> &node);
    void loadChildren(const std::shared_ptr<RemoteFolderNode> &node, std::function<void()> completion);
    void insertEditingNode(const std::shared_ptr<RemoteFolderNode> &parent);
    void removeNamingRow(const std::shared_ptr<RemoteFolderNode> &row);
    void openNameField(const std::shared_ptr<RemoteFolderNode> &row);
    void reportSelection();

    LoadChildren m_loadChildren;
    SelectionChange m_onSelectionChange;
    CreateFolder m_createFolder;
    RemoteFolderTreeModel *m_model;
    QTreeView *m_outlineView;
    RemoteFolderNameCell *m_nameCell = nullptr;
    std::weak_ptr<RemoteFolderNode> m_editingNode;
};

} // namespace Lumora
