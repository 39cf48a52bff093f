#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeCheckboxState.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNode.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <vector>

namespace Lumora {

// Which remote folders a synchronisation leaves out, and what each checkbox of the lazily
// loaded tree shows for it. The blacklist holds ids, each excluding its folder and everything
// below; the recorded remote paths of excluded folders stand in for the parts of the tree that
// are not loaded yet. States are computed from the nodes on every call; nothing is cached.
// A value: the outline owns one and mutates it in place. Never modifies a node.
class FileTreeSelectionState {
public:
    using Nodes = std::vector<FileTreeNode::Pointer>;

    FileTreeSelectionState() = default;
    FileTreeSelectionState(QSet<QString> initialBlacklist, QHash<QString, QString> excludedNodePaths,
                           bool isResolvingExcludedPaths);

    const QSet<QString> &blacklist() const { return m_blacklist; }
    const QHash<QString, QString> &excludedNodePaths() const { return m_excludedNodePaths; }
    bool isResolvingExcludedPaths() const { return m_isResolvingExcludedPaths; }

    // Replaces the recorded paths (no merge); from then on nothing is pending.
    void finishResolvingExcludedPaths(QHash<QString, QString> paths);

    FileTreeCheckboxState displayState(const FileTreeNode &node) const;
    // The answer could still change once the blacklist or its paths arrive.
    bool isStatePending(const FileTreeNode &node) const;
    void setSelected(bool selected, const FileTreeNode &node);

    // Never unchecked: with every root excluded (or none at all) the header shows mixed.
    FileTreeCheckboxState headerState(const Nodes &rootNodes) const;
    void setAllSelected(bool selected, const Nodes &rootNodes);
    bool isHeaderStatePending(const Nodes &rootNodes) const;

    // Some recorded path lies strictly below the node's path.
    bool hasExcludedDescendant(const FileTreeNode &node) const;

    friend bool operator==(const FileTreeSelectionState &, const FileTreeSelectionState &) = default;

private:
    bool isAncestorExcluded(const FileTreeNode &node) const;
    bool isSelfOrAncestorExcluded(const FileTreeNode &node) const;
    FileTreeCheckboxState effectiveState(const FileTreeNode &node, bool ancestorExcluded) const;
    bool subtreeContainsPendingNode(const FileTreeNode &node) const;
    void pushDownAncestorExclusions(const FileTreeNode &node);
    void removeDescendantsFromBlacklist(const FileTreeNode &node);
    void removeFromBlacklist(const QString &id);
    void exclude(const FileTreeNode &node);

    QSet<QString> m_blacklist;
    QHash<QString, QString> m_excludedNodePaths;
    bool m_isResolvingExcludedPaths = false;
};

} // namespace Lumora
