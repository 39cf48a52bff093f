/*
 * Checks the value semantics of a tree item and the little state that a node adds around it. The
 * item tests start from one shared base value and compare it with copies that differ in a single
 * field. The node tests hold nodes in shared pointers, because a child refers to its parent
 * without keeping it alive.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNode.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

const FileTreeItem base{"id", "Name", "/Name", 10, true, true};

TEST(FileTreeItemTest, EveryFieldTakesPartInEqualityAndHash)
{
    // Path and size appear both absent and as empty or 0, so that a missing value can't pass for a
    // present but blank one.
    const std::vector<FileTreeItem> variants = {
        {"other", "Name", "/Name", 10, true, true},
        {"id", "Other", "/Name", 10, true, true},
        {"id", "Name", "/Other", 10, true, true},
        {"id", "Name", std::nullopt, 10, true, true},
        {"id", "Name", "", 10, true, true},
        {"id", "Name", "/Name", 11, true, true},
        {"id", "Name", "/Name", std::nullopt, true, true},
        {"id", "Name", "/Name", 0, true, true},
        {"id", "Name", "/Name", 10, false, true},
        {"id", "Name", "/Name", 10, true, false},
    };
    EXPECT_EQ(base, FileTreeItem("id", "Name", "/Name", 10, true, true));
    EXPECT_EQ(qHash(base), qHash(FileTreeItem("id", "Name", "/Name", 10, true, true)));
    for (const auto &variant : variants) {
        EXPECT_NE(variant, base);
        EXPECT_NE(qHash(variant), qHash(base));
    }
    // Absence is a marker of its own, not a value's hash.
    EXPECT_NE(qHash(FileTreeItem("id", "", std::nullopt, std::nullopt, true, true)),
              qHash(FileTreeItem("id", "", "", 0, true, true)));
}

TEST(FileTreeItemTest, ItemsDifferingOnlyInSizeShareTheirId)
{
    const FileTreeItem sized = base.withSize(99);
    EXPECT_NE(sized, base);
    EXPECT_EQ(sized.id(), base.id());
}

TEST(FileTreeNodeTest, PlaceholderIsOneStableDisabledChild)
{
    auto node = std::make_shared<FileTreeNode>(base, nullptr);
    EXPECT_FALSE(node->children());
    EXPECT_FALSE(node->isLoading());
    EXPECT_FALSE(node->isPlaceholder());
    FileTreeNode *placeholder = node->loadingPlaceholder();
    EXPECT_EQ(node->loadingPlaceholder(), placeholder);
    EXPECT_TRUE(placeholder->isPlaceholder());
    EXPECT_EQ(placeholder->parent(), node.get());
    EXPECT_EQ(placeholder->item(), FileTreeItem("", "", std::nullopt, std::nullopt, false, false));
}

TEST(FileTreeNodeTest, ParentIsWeakAndSizeReplacesTheItem)
{
    auto parent = std::make_shared<FileTreeNode>(base, nullptr);
    auto child = std::make_shared<FileTreeNode>(FileTreeItem("c", "C", "/Name/C", std::nullopt, true, true), parent);
    EXPECT_EQ(child->parent(), parent.get());
    child->updateSize(5);
    EXPECT_EQ(child->item().size(), std::optional<qint64>(5));
    // An absent size clears the earlier 5; it is not taken as "no change".
    child->updateSize(std::nullopt);
    EXPECT_EQ(child->item().size(), std::nullopt);
    // The test holds the only strong reference, so this destroys the parent. A child that owned
    // its parent would still return it below.
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
