/*
 * Checks how a set of excluded ids, together with their recorded paths, turns into check box
 * states for the rows and the header. The scenarios run a list of steps on a small sample tree:
 * each step acts on the state object, then the rows, the header, the blacklist and the paths are
 * compared. The state object does not hold the tree but is handed nodes, so one constant tree
 * serves a whole scenario. Separate tests cover pending states while paths are being resolved,
 * disabled children and nodes without a path.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSelectionState.h"

#include "support/FileTreeSample.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::FileTreeSample;
using State = FileTreeCheckboxState;

namespace {

// Roots A (/A) and B (/B); A holds A1 and A2, A1 holds A1x and A1y; A1x, A1y, A2 and B are not
// loaded.
FileTreeSample exampleTree()
{
    FileTreeSample tree;
    tree.folder("A", "/A");
    tree.folder("B", "/B");
    tree.folder("A1", "/A/A1", "A");
    tree.folder("A2", "/A/A2", "A");
    tree.folder("A1x", "/A/A1/x", "A1");
    tree.folder("A1y", "/A/A1/y", "A1");
    return tree;
}

// Lists the ids of exampleTree. A folder added there is compared in the scenarios only if it is
// added here as well.
const QStringList kRows = {"A", "A1", "A1x", "A1y", "A2", "B"};

using Paths = QHash<QString, QString>;

// Each step acts on the state and then expects every row's state, the header, and the data.
struct Step {
    std::function<void(FileTreeSelectionState &, const FileTreeSample &)> act;
    std::map<QString, State> rows; // rows not named show checked
    State header;
    QSet<QString> blacklist;
    Paths paths;
};

// The start state is what a scenario begins with, and its steps then build on each other, so the
// expectations of a later step include the effects of the earlier ones.
struct Scenario {
    const char *name;
    FileTreeSelectionState start;
    std::vector<Step> steps;
};

// Acts like a click on a row: only a checked row is deselected, while an unchecked or mixed one
// becomes selected.
auto toggle(const QString &id)
{
    return [id](FileTreeSelectionState &state, const FileTreeSample &tree) {
        state.setSelected(state.displayState(tree[id]) != State::checked, tree[id]);
    };
}

// Sets the given value whatever the row shows. Deselecting a mixed folder needs this, because
// toggle would select it.
auto select(const QString &id, bool selected)
{
    return [id, selected](FileTreeSelectionState &state, const FileTreeSample &tree) {
        state.setSelected(selected, tree[id]);
    };
}

// Follows the same rule for the header. Once the roots are all excluded it is mixed, so a second
// click selects everything again.
auto clickHeader()
{
    return [](FileTreeSelectionState &state, const FileTreeSample &tree) {
        state.setAllSelected(state.headerState(tree.roots) != State::checked, tree.roots);
    };
}

// Leaves the state alone, so that a step can check what the start state shows by itself.
auto nothing()
{
    return [](FileTreeSelectionState &, const FileTreeSample &) {};
}

class SelectionScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(SelectionScenarioTest, EveryStepShowsItsStates)
{
    const FileTreeSample tree = exampleTree();
    // Works on a copy, since the parameter is constant and the steps change the state.
    FileTreeSelectionState state = GetParam().start;
    int stepNumber = 0;
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE(testing::Message() << "step " << stepNumber++);
        step.act(state, tree);
        for (const QString &row : kRows) {
            const auto expected = step.rows.contains(row) ? step.rows.at(row) : State::checked;
            EXPECT_EQ(state.displayState(tree[row]), expected) << row.toStdString();
        }
        EXPECT_EQ(state.headerState(tree.roots), step.header);
        EXPECT_EQ(state.blacklist(), step.blacklist);
        EXPECT_EQ(state.excludedNodePaths(), step.paths);
    }
}

const State unchecked = State::unchecked;
const State mixed = State::mixed;

// Selecting A1x below the excluded A replaces that one entry by the siblings left out along the
// way: A2 beside A1, and A1y beside A1x. So {"A"} becomes {"A2", "A1y"}, and both A and A1 turn
// mixed. Paths are compared by whole parts: "/Bx/z" begins with "/B" but not with "/B/", and "/B"
// is not below itself, so neither makes B mixed. An id without a path can't be placed under an
// unloaded folder and changes no row.
INSTANTIATE_TEST_SUITE_P(
    ExampleTree, SelectionScenarioTest,
    testing::Values(
        Scenario{"EmptyBlacklist", {}, {{nothing(), {}, State::checked, {}, {}}}},
        Scenario{
            "DeselectLeafThenSelectMixedRoot",
            {},
            {{toggle("A1x"), {{"A1x", unchecked}, {"A1", mixed}, {"A", mixed}}, mixed, {"A1x"}, {{"A1x", "/A/A1/x"}}},
             {toggle("A"), {}, State::checked, {}, {}}}},
        Scenario{"DeselectCheckedRoot",
                 {},
                 {{toggle("A"),
                   {{"A", unchecked}, {"A1", unchecked}, {"A2", unchecked}, {"A1x", unchecked}, {"A1y", unchecked}},
                   mixed,
                   {"A"},
                   {{"A", "/A"}}}}},
        Scenario{"SelectingBelowAnExcludedRootPushesTheExclusionDown",
                 FileTreeSelectionState({"A"}, {{"A", "/A"}}, false),
                 {{select("A1x", true),
                   {{"A", mixed}, {"A1", mixed}, {"A2", unchecked}, {"A1y", unchecked}},
                   mixed,
                   {"A2", "A1y"},
                   {{"A2", "/A/A2"}, {"A1y", "/A/A1/y"}}}}},
        Scenario{"HeaderClicksExcludeEveryRootThenSelectAll",
                 {},
                 {{clickHeader(),
                   {{"A", unchecked},
                    {"A1", unchecked},
                    {"A2", unchecked},
                    {"A1x", unchecked},
                    {"A1y", unchecked},
                    {"B", unchecked}},
                   mixed,
                   {"A", "B"},
                   {{"A", "/A"}, {"B", "/B"}}},
                  {clickHeader(), {}, State::checked, {}, {}}}},
        Scenario{"PathBelowAnUnloadedFolderMakesItMixed",
                 FileTreeSelectionState({"Z"}, {{"Z", "/B/deep/z"}}, false),
                 {{nothing(), {{"B", mixed}}, mixed, {"Z"}, {{"Z", "/B/deep/z"}}},
                  // Selecting the folder drops what its recorded paths excluded below it.
                  {toggle("B"), {}, State::checked, {}, {}}}},
        Scenario{"SiblingPrefixOrOwnPathIsNoDescendant",
                 FileTreeSelectionState({"Z", "Y"}, {{"Z", "/Bx/z"}, {"Y", "/B"}}, false),
                 {{nothing(), {}, State::checked, {"Z", "Y"}, {{"Z", "/Bx/z"}, {"Y", "/B"}}}}},
        Scenario{"IdWithoutPathOfAnUnloadedFolderChangesNothing",
                 FileTreeSelectionState({"Q"}, {}, false),
                 {{nothing(), {}, State::checked, {"Q"}, {}}}},
        Scenario{"DeselectingAMixedFolderDropsItsExcludedDescendants",
                 FileTreeSelectionState({"A1x"}, {{"A1x", "/A/A1/x"}}, false),
                 {{select("A1", false),
                   {{"A", mixed}, {"A1", unchecked}, {"A1x", unchecked}, {"A1y", unchecked}},
                   mixed,
                   {"A1"},
                   {{"A1", "/A/A1"}}}}}),
    [](const testing::TestParamInfo<Scenario> &scenario) { return std::string(scenario.param.name); });

// With no roots the header's pending state follows the resolving flag alone, while its check state
// is mixed either way.
TEST(FileTreeSelectionStateTest, NoRootsShowMixedAndArePendingOnlyWhileResolving)
{
    EXPECT_EQ(FileTreeSelectionState().headerState({}), State::mixed);
    EXPECT_FALSE(FileTreeSelectionState().isHeaderStatePending({}));
    EXPECT_TRUE(FileTreeSelectionState({}, {}, true).isHeaderStatePending({}));
}

// A row is pending while paths are resolved only if it is an enabled folder, not excluded, and its
// children are not loaded: an exclusion could still turn up below it. A and A1 have loaded
// children, so their rows are not pending themselves, but A1x is.
TEST(FileTreeSelectionStateTest, PendingWhileResolving)
{
    FileTreeSample tree = exampleTree();
    tree.folder("C", "/C", {}, false);
    tree.add(FileTreeItem("f", "f.txt", "/f.txt", std::nullopt, false, true));
    FileTreeSelectionState state({}, {}, true);
    EXPECT_TRUE(state.isStatePending(tree["B"]));
    EXPECT_FALSE(state.isStatePending(tree["A"]));
    EXPECT_FALSE(state.isStatePending(tree["A1"]));
    EXPECT_TRUE(state.isStatePending(tree["A1x"]));
    EXPECT_FALSE(state.isStatePending(tree["C"])) << "disabled";
    EXPECT_FALSE(state.isStatePending(tree["f"])) << "not a folder";
    // The header depends on the entire tree, so one pending folder at any depth is enough.
    EXPECT_TRUE(state.isHeaderStatePending(tree.roots));

    // Excluded itself or through an ancestor: its state cannot change, so nothing is pending.
    FileTreeSelectionState excluded({"A1", "B"}, {}, true);
    EXPECT_FALSE(excluded.isStatePending(tree["B"]));
    EXPECT_FALSE(excluded.isStatePending(tree["A1x"]));
    EXPECT_FALSE(excluded.isStatePending(tree["A1y"]));
    EXPECT_TRUE(excluded.isHeaderStatePending(tree.roots)) << "A2 still is";
    // With both roots excluded no path can change a row, so the header is settled although
    // resolving goes on.
    EXPECT_FALSE(FileTreeSelectionState({"A", "B"}, {}, true).isHeaderStatePending(tree.roots));

    // A's subtree alone keeps the header pending while A1x is.
    FileTreeSelectionState onlyA1x({"B", "A2", "A1y"}, {}, true);
    EXPECT_TRUE(onlyA1x.isHeaderStatePending(tree.roots));

    // Ends the resolving phase for the whole tree at once. X is not in the blacklist, yet its path
    // is stored as given.
    state.finishResolvingExcludedPaths({{"X", "/B/x"}});
    for (const QString &row : kRows)
        EXPECT_FALSE(state.isStatePending(tree[row])) << row.toStdString();
    EXPECT_FALSE(state.isHeaderStatePending(tree.roots));
    EXPECT_EQ(state.excludedNodePaths(), (Paths{{"X", "/B/x"}}));
}

// The resolved paths are taken as the full answer: A loses its recorded path but stays in the
// blacklist, as finishing touches only the paths.
TEST(FileTreeSelectionStateTest, FinishingReplacesThePathsWithoutMerging)
{
    FileTreeSelectionState state({"A"}, {{"A", "/A"}}, true);
    state.finishResolvingExcludedPaths({{"B", "/B"}});
    EXPECT_EQ(state.excludedNodePaths(), (Paths{{"B", "/B"}}));
    EXPECT_EQ(state.blacklist(), (QSet<QString>{"A"}));
    EXPECT_FALSE(state.isResolvingExcludedPaths());
}

// A parent's state comes from its enabled children. P is checked through P2 alone, Q has no
// enabled child and so shows unchecked, and E, loaded without children, falls back on its own
// entry.
TEST(FileTreeSelectionStateTest, DisabledNodesAreUncheckedAndSkippedByTheirParent)
{
    FileTreeSample tree;
    tree.folder("P", "/P");
    tree.folder("P1", "/P/1", "P", false);
    tree.folder("P2", "/P/2", "P");
    tree.folder("Q", "/Q");
    tree.folder("Q1", "/Q/1", "Q", false);
    tree.folder("E", "/E");
    // Marks E as loaded with no children, a different case from a folder that was never loaded.
    tree.loadEmpty("E");
    FileTreeSelectionState state;
    EXPECT_EQ(state.displayState(tree["P1"]), State::unchecked);
    EXPECT_EQ(state.displayState(tree["P"]), State::checked);
    EXPECT_EQ(state.displayState(tree["Q"]), State::unchecked) << "only disabled children";
    EXPECT_EQ(state.displayState(tree["E"]), State::checked) << "loaded, no children";
    state.setSelected(false, tree["E"]);
    EXPECT_EQ(state.displayState(tree["E"]), State::unchecked);
    // A disabled root is still excluded by the header.
    state.setAllSelected(false, tree.roots);
    // Q goes in although it already showed unchecked, and E, excluded before, stays. P1, P2 and Q1
    // need no entries, since their excluded root covers them.
    EXPECT_EQ(state.blacklist(), (QSet<QString>{"P", "Q", "E"}));
}

TEST(FileTreeSelectionStateTest, NodesWithoutAPathRecordNone)
{
    // An absent path and an empty one must behave alike, so the same checks run for both.
    for (const std::optional<QString> &path : {std::optional<QString>(), std::optional<QString>("")}) {
        FileTreeSample tree;
        tree.folder("N", path);
        tree.folder("N1", "/N/1", "N");
        FileTreeSelectionState state({"N1", "far"}, {{"N1", "/N/1"}, {"far", "/elsewhere/far"}}, false);
        // Without a path of its own N finds nothing by path, even though its loaded child N1 is
        // excluded.
        EXPECT_FALSE(state.hasExcludedDescendant(tree["N"]));
        state.setSelected(true, tree["N"]);
        // Only its loaded descendants are cleared; a path-only entry stays.
        EXPECT_EQ(state.blacklist(), (QSet<QString>{"far"}));
        state.setSelected(false, tree["N"]);
        EXPECT_EQ(state.blacklist(), (QSet<QString>{"far", "N"}));
        // N is excluded by id only. An empty path must not be recorded, or it would look like a
        // real place in the tree.
        EXPECT_FALSE(state.excludedNodePaths().contains("N"));
    }
}

} // namespace
