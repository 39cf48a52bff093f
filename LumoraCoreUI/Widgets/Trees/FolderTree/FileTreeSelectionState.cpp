/*
 * Turns a set of excluded ids into checkbox states for a partly loaded tree, and edits that set
 * when boxes are clicked. A query takes the exclusion inherited from the parents, then combines
 * the states of the loaded children; where children are not loaded, the recorded paths answer
 * instead. Edits go through exclude() and removeFromBlacklist(), which keep the ids and their
 * paths in step. setSelected() first moves exclusions held by ancestors down to the clicked node's
 * level, so that the node's own entry decides its state.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSelectionState.h"

#include <vector>

namespace Lumora {

namespace {

// A path below which descendants are recognised; absent for a node without a usable path.
std::optional<QString> descendantPrefix(const FileTreeNode &node)
{
    const auto &path = node.item().path();
    // An empty path would give the prefix "/", which matches any absolute path.
    if (!path || path->isEmpty())
        return std::nullopt;
    // The slash separates descendants from siblings with the same beginning: "/a/b" gives "/a/b/",
    // which matches "/a/b/c" but neither "/a/bc" nor "/a/b" itself.
    return *path + QLatin1Char('/');
}

// Mixed as soon as one state is mixed or two differ; otherwise the common state, with
// `whenNoneChecked` standing for unchecked (and for no state at all).
FileTreeCheckboxState combinedState(const std::vector<FileTreeCheckboxState> &states,
                                    FileTreeCheckboxState whenNoneChecked)
{
    using State = FileTreeCheckboxState;
    bool sawChecked = false;
    bool sawUnchecked = false;
    for (const State state : states) {
        if (state == State::mixed)
            return State::mixed;
        (state == State::checked ? sawChecked : sawUnchecked) = true;
        if (sawChecked && sawUnchecked)
            return State::mixed;
    }
    return sawChecked ? State::checked : whenNoneChecked;
}

} // namespace

FileTreeSelectionState::FileTreeSelectionState(QSet<QString> initialBlacklist,
                                               QHash<QString, QString> excludedNodePaths, bool isResolvingExcludedPaths)
    : m_blacklist(std::move(initialBlacklist)), m_excludedNodePaths(std::move(excludedNodePaths)),
      m_isResolvingExcludedPaths(isResolvingExcludedPaths)
{
}

void FileTreeSelectionState::finishResolvingExcludedPaths(QHash<QString, QString> paths)
{
    m_excludedNodePaths = std::move(paths);
    m_isResolvingExcludedPaths = false;
}

bool FileTreeSelectionState::isAncestorExcluded(const FileTreeNode &node) const
{
    // Starts at the parent, so the node's own entry has no influence on the answer.
    for (const FileTreeNode *ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (m_blacklist.contains(ancestor->item().id()))
            return true;
    }
    return false;
}

bool FileTreeSelectionState::isSelfOrAncestorExcluded(const FileTreeNode &node) const
{
    return m_blacklist.contains(node.item().id()) || isAncestorExcluded(node);
}

FileTreeCheckboxState FileTreeSelectionState::displayState(const FileTreeNode &node) const
{
    // effectiveState() looks downwards only, so what the node inherits from above has to be worked
    // out here.
    return effectiveState(node, isAncestorExcluded(node));
}

FileTreeCheckboxState FileTreeSelectionState::effectiveState(const FileTreeNode &node, bool ancestorExcluded) const
{
    using State = FileTreeCheckboxState;
    // A disabled node shows unchecked whatever the blacklist says, and its parent leaves it out
    // when combining.
    if (!node.item().isEnabled())
        return State::unchecked;
    // Handed on to the children in the recursion, which saves each of them a walk back up the
    // parents.
    const bool excluded = ancestorExcluded || m_blacklist.contains(node.item().id());
    const auto &children = node.children();
    if (!children) {
        if (excluded)
            return State::unchecked;
        // Not loaded: a recorded path below is the one sign that part of the folder is left out.
        return hasExcludedDescendant(node) ? State::mixed : State::checked;
    }
    // Loaded but empty: the folder's own exclusion decides. Combining no states would show it
    // unchecked even when it is kept.
    if (children->empty())
        return excluded ? State::unchecked : State::checked;
    std::vector<State> states;
    for (const auto &child : *children) {
        if (child->item().isEnabled())
            states.push_back(effectiveState(*child, excluded));
    }
    // A loaded folder takes its state from its enabled children: one checked and one unchecked
    // give mixed, and if each is excluded the folder shows unchecked without having its own id in
    // the blacklist.
    return combinedState(states, State::unchecked);
}

bool FileTreeSelectionState::hasExcludedDescendant(const FileTreeNode &node) const
{
    const auto prefix = descendantPrefix(node);
    if (!prefix)
        return false;
    return std::any_of(m_excludedNodePaths.cbegin(), m_excludedNodePaths.cend(),
                       [&](const QString &path) { return path.startsWith(*prefix); });
}

bool FileTreeSelectionState::isStatePending(const FileTreeNode &node) const
{
    // An excluded folder is known to be unchecked, and a loaded one is answered by its children,
    // so what can still change is an enabled, unloaded folder that might hide an exclusion.
    return m_isResolvingExcludedPaths && node.item().isEnabled() && node.isFolder() && !node.children() &&
           !isSelfOrAncestorExcluded(node);
}

bool FileTreeSelectionState::subtreeContainsPendingNode(const FileTreeNode &node) const
{
    if (isStatePending(node))
        return true;
    if (!node.children())
        return false;
    return std::any_of(node.children()->cbegin(), node.children()->cend(),
                       [&](const FileTreeNode::Pointer &child) { return subtreeContainsPendingNode(*child); });
}

bool FileTreeSelectionState::isHeaderStatePending(const Nodes &rootNodes) const
{
    if (!m_isResolvingExcludedPaths)
        return false;
    // With no roots yet there is no node to ask, so the header waits as long as paths are being
    // resolved.
    if (rootNodes.empty())
        return true;
    return std::any_of(rootNodes.cbegin(), rootNodes.cend(),
                       [&](const FileTreeNode::Pointer &root) { return subtreeContainsPendingNode(*root); });
}

FileTreeCheckboxState FileTreeSelectionState::headerState(const Nodes &rootNodes) const
{
    using State = FileTreeCheckboxState;
    if (rootNodes.empty())
        return State::mixed;
    std::vector<State> states;
    for (const auto &root : rootNodes)
        states.push_back(displayState(*root));
    return combinedState(states, State::mixed);
}

void FileTreeSelectionState::exclude(const FileTreeNode &node)
{
    m_blacklist.insert(node.item().id());
    // A node without a path is excluded by id alone, and hasExcludedDescendant() cannot find it.
    if (const auto &path = node.item().path(); path && !path->isEmpty())
        m_excludedNodePaths.insert(node.item().id(), *path);
}

void FileTreeSelectionState::removeFromBlacklist(const QString &id)
{
    // Both entries go together: a path left behind would keep an unloaded ancestor showing mixed.
    m_blacklist.remove(id);
    m_excludedNodePaths.remove(id);
}

void FileTreeSelectionState::removeDescendantsFromBlacklist(const FileTreeNode &node)
{
    // Loaded descendants are removed by id, which also reaches those without a path; the recorded
    // paths then cover the levels that are not loaded.
    if (node.children()) {
        for (const auto &child : *node.children()) {
            removeFromBlacklist(child->item().id());
            removeDescendantsFromBlacklist(*child);
        }
    }
    const auto prefix = descendantPrefix(node);
    if (!prefix)
        return;
    // Ids are gathered first because removeFromBlacklist() erases from the hash being walked,
    // which would invalidate the iterator.
    QStringList below;
    for (auto it = m_excludedNodePaths.cbegin(); it != m_excludedNodePaths.cend(); ++it) {
        if (it.value().startsWith(*prefix))
            below.append(it.key());
    }
    for (const QString &id : below)
        removeFromBlacklist(id);
}

// Example: A is excluded and holds B and C, and B holds D and E. For D, A's entry is replaced by
// entries for B and C, then B's by entries for D and E. C, D and E end up excluded, the same
// folders as before, but D can now be changed alone.
void FileTreeSelectionState::pushDownAncestorExclusions(const FileTreeNode &node)
{
    std::vector<const FileTreeNode *> ancestors;
    for (const FileTreeNode *ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        ancestors.push_back(ancestor);
    // From the root-most down: each excluded ancestor hands its exclusion to its loaded children,
    // one of which is the next ancestor visited.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        const FileTreeNode &ancestor = **it;
        if (!m_blacklist.contains(ancestor.item().id()))
            continue;
        removeFromBlacklist(ancestor.item().id());
        if (!ancestor.children())
            continue;
        for (const auto &child : *ancestor.children())
            exclude(*child);
    }
}

void FileTreeSelectionState::setSelected(bool selected, const FileTreeNode &node)
{
    // Must come first: while an ancestor is still in the blacklist, removing the node's own id
    // would leave it excluded.
    pushDownAncestorExclusions(node);
    if (selected) {
        removeFromBlacklist(node.item().id());
        // Without this an exclusion further down would survive, and the folder just selected would
        // show mixed.
        removeDescendantsFromBlacklist(node);
    } else {
        // The folder's own entry covers everything below it, so separate entries there would be
        // redundant.
        removeDescendantsFromBlacklist(node);
        exclude(node);
    }
}

void FileTreeSelectionState::setAllSelected(bool selected, const Nodes &rootNodes)
{
    // Clearing also drops ids of folders that are not loaded. Excluding the roots is then enough,
    // since each covers its whole subtree.
    m_blacklist.clear();
    m_excludedNodePaths.clear();
    if (selected)
        return;
    for (const auto &root : rootNodes)
        exclude(*root);
}

} // namespace Lumora
