/*
 * Grows a folder tree node by node and indexes it by id. Parents must be added before their
 * children.
 */
#include "support/FileTreeSample.h"

namespace LumoraTest {

Lumora::FileTreeItem FileTreeSample::folderItem(const QString &id, std::optional<QString> path, bool enabled)
{
    return Lumora::FileTreeItem(id, id, std::move(path), std::nullopt, true, enabled);
}

FileTreeSample::Pointer FileTreeSample::add(Lumora::FileTreeItem item, const QString &parentId)
{
    const QString id = item.id();
    // An unknown parent id throws here, before anything is changed.
    Pointer parent = parentId.isEmpty() ? nullptr : nodes.at(parentId);
    auto node = std::make_shared<Lumora::FileTreeNode>(std::move(item), parent);
    if (parent) {
        // A parent not loaded yet has no list; its first child starts one.
        auto children = parent->children().value_or(std::vector<Pointer>{});
        children.push_back(node);
        parent->setChildren(std::move(children));
    } else {
        roots.push_back(node);
    }
    nodes[id] = node;
    return node;
}

} // namespace LumoraTest
