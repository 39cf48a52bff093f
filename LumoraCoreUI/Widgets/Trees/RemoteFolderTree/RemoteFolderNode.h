#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Lumora {

// One row of the remote folder picker: a folder, the loading placeholder of a folder, or the
// row where a new folder is being named.
class RemoteFolderNode {
public:
    using Children = std::vector<std::shared_ptr<RemoteFolderNode>>;

    RemoteFolderNode(FileTreeItem item, const std::shared_ptr<RemoteFolderNode> &parent);
    static std::shared_ptr<RemoteFolderNode> editingNode(const std::shared_ptr<RemoteFolderNode> &parent);

    const FileTreeItem &item() const { return m_item; }
    std::shared_ptr<RemoteFolderNode> parent() const { return m_parent.lock(); }
    bool isFolder() const { return m_item.isFolder(); }
    bool isPlaceholder() const { return m_isPlaceholder; }
    bool isEditing() const { return m_isEditing; }
    // Neither placeholder nor the row being named.
    bool isRegular() const { return !m_isPlaceholder && !m_isEditing; }

    // Absent while not loaded; a list, possibly empty, once loaded.
    std::optional<Children> children;
    bool isLoading = false;

    // The one placeholder row of this folder, made on first use.
    const std::shared_ptr<RemoteFolderNode> &loadingPlaceholder(const std::shared_ptr<RemoteFolderNode> &self);

private:
    struct Marker {
        bool placeholder;
    };
    RemoteFolderNode(Marker marker, const std::shared_ptr<RemoteFolderNode> &parent);

    FileTreeItem m_item;
    std::weak_ptr<RemoteFolderNode> m_parent;
    bool m_isPlaceholder = false;
    bool m_isEditing = false;
    std::shared_ptr<RemoteFolderNode> m_loadingPlaceholder;
};

} // namespace Lumora
