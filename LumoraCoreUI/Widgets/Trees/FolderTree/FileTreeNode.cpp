/*
 * Builds the two kinds of row object: ordinary nodes, which hold their parent weakly, and
 * placeholders, which their node creates on demand and owns.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNode.h"

namespace Lumora {

FileTreeNode::FileTreeNode(FileTreeItem item, const Pointer &parent) : m_item(std::move(item)), m_parent(parent)
{
}

FileTreeNode::FileTreeNode(PlaceholderTag, FileTreeNode *parent)
    : m_item(QString(), QString(), std::nullopt, std::nullopt, false, false), m_placeholderParent(parent),
      m_isPlaceholder(true)
{
}

FileTreeNode *FileTreeNode::loadingPlaceholder()
{
    // Plain new, because std::make_unique cannot reach the private constructor.
    if (!m_loadingPlaceholder)
        m_loadingPlaceholder.reset(new FileTreeNode(PlaceholderTag{}, this));
    return m_loadingPlaceholder.get();
}

} // namespace Lumora
