#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Lumora {

// One row object of the checkable folder outline; rows are identified by object identity.
// Children are shared so that a running load can hold its node weakly.
class FileTreeNode : public std::enable_shared_from_this<FileTreeNode> {
public:
    using Pointer = std::shared_ptr<FileTreeNode>;

    FileTreeNode(FileTreeItem item, const Pointer &parent);

    const FileTreeItem &item() const { return m_item; }
    // Absent at the root level and once the parent is gone.
    FileTreeNode *parent() const { return m_isPlaceholder ? m_placeholderParent : m_parent.lock().get(); }
    // Absent: not loaded yet; empty: loaded without subfolders.
    const std::optional<std::vector<Pointer>> &children() const { return m_children; }
    void setChildren(std::vector<Pointer> children) { m_children = std::move(children); }
    bool isLoading() const { return m_isLoading; }
    void setLoading(bool loading) { m_isLoading = loading; }
    bool isPlaceholder() const { return m_isPlaceholder; }
    bool isFolder() const { return m_item.isFolder(); }

    // The row shown while the children load: created on first use, the same object after.
    FileTreeNode *loadingPlaceholder();

    // The item is replaced, never edited, so a row sees a new value.
    void updateSize(std::optional<qint64> size) { m_item = m_item.withSize(size); }

private:
    struct PlaceholderTag {};
    FileTreeNode(PlaceholderTag, FileTreeNode *parent);

    FileTreeItem m_item;
    std::weak_ptr<FileTreeNode> m_parent;
    // A placeholder's parent is its owner, which outlives it.
    FileTreeNode *m_placeholderParent = nullptr;
    std::optional<std::vector<Pointer>> m_children;
    bool m_isLoading = false;
    bool m_isPlaceholder = false;
    std::unique_ptr<FileTreeNode> m_loadingPlaceholder;
};

} // namespace Lumora
