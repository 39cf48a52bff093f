#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNode.h"

namespace Lumora {

RemoteFolderNode::RemoteFolderNode(FileTreeItem item, const std::shared_ptr<RemoteFolderNode> &parent)
    : m_item(std::move(item)), m_parent(parent)
{
}

// The marker sets exactly one of the two flags: true makes a placeholder, false a row being named.
RemoteFolderNode::RemoteFolderNode(Marker marker, const std::shared_ptr<RemoteFolderNode> &parent)
    // An empty item; the row being named counts as a folder, the placeholder does not.
    : m_item(QString(), QString(), std::nullopt, std::nullopt, !marker.placeholder, false), m_parent(parent),
      m_isPlaceholder(marker.placeholder), m_isEditing(!marker.placeholder)
{
}

std::shared_ptr<RemoteFolderNode> RemoteFolderNode::editingNode(const std::shared_ptr<RemoteFolderNode> &parent)
{
    return std::shared_ptr<RemoteFolderNode>(new RemoteFolderNode(Marker{false}, parent));
}

const std::shared_ptr<RemoteFolderNode> &
RemoteFolderNode::loadingPlaceholder(const std::shared_ptr<RemoteFolderNode> &self)
{
    // Created on the first call and kept, so later calls return the same node and ignore their
    // argument. The argument must be the shared pointer to this very node, since it becomes the
    // placeholder's parent.
    if (!m_loadingPlaceholder)
        m_loadingPlaceholder = std::shared_ptr<RemoteFolderNode>(new RemoteFolderNode(Marker{true}, self));
    return m_loadingPlaceholder;
}

} // namespace Lumora
