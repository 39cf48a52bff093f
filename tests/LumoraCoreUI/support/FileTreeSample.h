#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNode.h"

#include <map>

namespace LumoraTest {

// Builds folder-tree nodes by id for tests and gallery entries: folder("A", "/A") makes a root,
// folder("A1", "/A/A1", "A") a child of A (which becomes loaded).
class FileTreeSample {
public:
    using Pointer = Lumora::FileTreeNode::Pointer;

    static Lumora::FileTreeItem folderItem(const QString &id, std::optional<QString> path, bool enabled = true);

    Pointer folder(const QString &id, std::optional<QString> path, const QString &parentId = {}, bool enabled = true)
    {
        return add(folderItem(id, std::move(path), enabled), parentId);
    }

    Pointer add(Lumora::FileTreeItem item, const QString &parentId = {});

    // Marks a folder loaded without subfolders.
    void loadEmpty(const QString &id) { nodes.at(id)->setChildren({}); }

    const Lumora::FileTreeNode &operator[](const QString &id) const { return *nodes.at(id); }

    std::map<QString, Pointer> nodes;
    std::vector<Pointer> roots;
};

} // namespace LumoraTest
