/*
 * Checks how the outline loads folders, which rows can be selected, when the tree is rebuilt, and
 * how a new folder is named and created. The fixture hands the tree a loader, a selection callback
 * and a creator that write down each call and answer from a map. A closed gate suspends the loader
 * or creator midway, so a test can act while the host is still busy and then open the gate. Most
 * checks compare the recorded calls and the visible child names after the event loop has been
 * turned. Gates and answers have to be set before the call that uses them.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderEditCell.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderOutlineView.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCoreApplication>
#include <QMap>
#include <QTest>
#include <QTreeView>

#include <coroutine>
#include <functional>
#include <gtest/gtest.h>

using namespace Lumora;

namespace {

FileTreeItem remoteFolder(const QString &id, bool enabled = true)
{
    // The id doubles as the displayed name, which is what lets node() find a folder by its id
    // through the display role.
    return FileTreeItem(id, id, QStringLiteral("/") + id, std::nullopt, true, enabled);
}

// Holds a load or a creation until the test releases it; awaiters point back at the gate.
struct RemoteFolderGate {
    struct Awaiter {
        RemoteFolderGate *gate;
        // An open gate does not suspend at all, so the coroutine runs straight on. Only a closed
        // one stores the handle.
        bool await_ready() const noexcept { return !gate->closed; }
        void await_suspend(std::coroutine_handle<> handle) { gate->waiters.push_back(handle); }
        void await_resume() const noexcept {}
    };
    bool closed = false;
    // Plain handles that do not own their coroutines: a suspended one goes on when open() resumes
    // it.
    std::vector<std::coroutine_handle<>> waiters;

    Awaiter wait() { return Awaiter{this}; }
    void open()
    {
        closed = false;
        // The list is emptied before anything resumes, and the gate already counts as open. A
        // resumed coroutine that waits again passes straight through instead of adding to the list
        // being walked.
        for (auto handle : std::exchange(waiters, {}))
            handle.resume();
    }
};

void settleRemoteFolderTurns()
{
    // Gives queued work several turns to finish. Work suspended at a closed gate is not moved on
    // by this; open the gate first.
    for (int turn = 0; turn < 6; ++turn)
        QCoreApplication::processEvents();
}

class RemoteFolderOutlineViewTest : public testing::Test {
protected:
    RemoteFolderOutlineViewTest()
    {
        tree.resize(300, 400);
        children.insert(QStringLiteral("A"), {remoteFolder(QStringLiteral("A1")), remoteFolder(QStringLiteral("A2"))});
        children.insert(QStringLiteral("B"), {});
        children.insert(QStringLiteral("A1"), {remoteFolder(QStringLiteral("A11"))});
        // The constructor body runs after all members exist, so the callbacks may use the map, the
        // gates and the lists through this.
        apply({remoteFolder(QStringLiteral("A")), remoteFolder(QStringLiteral("B"))});
    }

    void apply(const std::vector<FileTreeItem> &roots)
    {
        // The coroutines take their arguments by value, since a suspended coroutine must own what
        // it reads after it resumes.
        tree.apply(
            roots,
            [this](FileTreeItem item) -> QCoro::Task<std::vector<FileTreeItem>> {
                // Noted before the gate, so a call shows up in the list even while its answer is
                // held.
                loads.append(item.id());
                co_await loadGate.wait();
                // Looked up after the gate, so the answer is whatever the map holds on release. An
                // id without an entry, such as "A2", loads as an empty folder.
                co_return children.value(item.id());
            },
            [this](std::optional<FileTreeItem> item) { selections.push_back(item); },
            [this](FileTreeItem parent, QString name) -> QCoro::Task<std::optional<FileTreeItem>> {
                creations.append(parent.id() + QStringLiteral("/") + name);
                co_await createGate.wait();
                // Read after the gate as well. An empty answer stands for a host that did not
                // create the folder.
                if (refuse)
                    co_return std::nullopt;
                co_return remoteFolder(name);
            });
        settleRemoteFolderTurns();
    }

    RemoteFolderOutlineView *outline() const { return tree.outline(); }
    RemoteFolderTreeModel *model() const { return tree.outline()->model(); }
    std::shared_ptr<RemoteFolderNode> node(const QString &id) const
    {
        // Only levels already loaded are searched; a folder not reached yet gives null.
        const auto found =
            model()->match(model()->index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : model()->nodeAt(found.constFirst());
    }
    QStringList childNames(const QString &id) const
    {
        QStringList names;
        const QModelIndex parent = model()->indexOf(node(id).get());
        for (int row = 0; row < model()->rowCount(parent); ++row) {
            const QModelIndex index = model()->index(row, 0, parent);
            names.append(index.data(RemoteFolderTreeModel::EditingRole).toBool() ? QStringLiteral("<edit>")
                                                                                 : index.data().toString());
        }
        return names;
    }
    QModelIndexList selected() const { return outline()->outlineView()->selectionModel()->selectedIndexes(); }

    RemoteFolderTreeView tree{nullptr};
    // Watches the model for broken rules through every test, but in this mode it logs a warning
    // instead of failing the test. It is declared after the tree because it is built on the tree's
    // model.
    QAbstractItemModelTester tester{tree.outline()->model(), QAbstractItemModelTester::FailureReportingMode::Warning};
    QMap<QString, std::vector<FileTreeItem>> children;
    RemoteFolderGate loadGate;
    RemoteFolderGate createGate;
    bool refuse = false;
    QStringList loads;
    QStringList creations;
    std::vector<std::optional<FileTreeItem>> selections;
};

} // namespace

TEST_F(RemoteFolderOutlineViewTest, RootsExpandAndLoadWhenSetAndFoldersAreExpandableOnlyUntilFoundEmpty)
{
    // "A1" has children in the map too, yet is missing here: setting the roots loads them and goes
    // no deeper.
    EXPECT_EQ(loads, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_EQ(childNames(QStringLiteral("A")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_TRUE(outline()->outlineView()->isExpanded(model()->indexOf(node(QStringLiteral("A")).get())));
    // Never opened: expandable. Loaded empty: not any more.
    EXPECT_TRUE(model()->hasChildren(model()->indexOf(node(QStringLiteral("A2")).get())));
    EXPECT_FALSE(model()->hasChildren(model()->indexOf(node(QStringLiteral("B")).get())));
}

TEST_F(RemoteFolderOutlineViewTest, PlaceholderEditingAndDisabledRowsAreNotSelectable)
{
    children.insert(QStringLiteral("A"), {remoteFolder(QStringLiteral("Locked"), false)});
    // Closed before the roots are set, so the load of "A" stops midway and the placeholder is its
    // one row. The list lacks "B", which makes the tree rebuild instead of keeping the loaded "A".
    loadGate.closed = true;
    apply({remoteFolder(QStringLiteral("A"))});
    const QModelIndex a = model()->indexOf(node(QStringLiteral("A")).get());
    ASSERT_EQ(model()->rowCount(a), 1);
    const QModelIndex placeholder = model()->index(0, 0, a);
    EXPECT_TRUE(placeholder.data(RemoteFolderTreeModel::PlaceholderRole).toBool());
    EXPECT_FALSE(model()->flags(placeholder) & Qt::ItemIsSelectable);
    loadGate.open();
    settleRemoteFolderTurns();
    EXPECT_FALSE(model()->flags(model()->indexOf(node(QStringLiteral("Locked")).get())) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model()->flags(a) & Qt::ItemIsSelectable);
    outline()->beginFolderCreation(node(QStringLiteral("A")));
    EXPECT_FALSE(model()->flags(model()->indexOf(outline()->editingNode().get())) & Qt::ItemIsSelectable);
}

TEST_F(RemoteFolderOutlineViewTest, TheSameIdsInTheSameOrderNeverRebuildTheTree)
{
    // Holding the old node also keeps its address from being reused, so the later inequality
    // really means a new node.
    const auto before = node(QStringLiteral("A"));
    apply({FileTreeItem(QStringLiteral("A"), QStringLiteral("Renamed"), std::nullopt, std::nullopt, true, true),
           remoteFolder(QStringLiteral("B"))});
    // The lookup goes by displayed name, so finding "A" here also shows that the new name
    // "Renamed" was not taken up. Only ids and their order count, and nothing is loaded again.
    EXPECT_EQ(node(QStringLiteral("A")), before);
    EXPECT_EQ(loads.size(), 2);

    apply({remoteFolder(QStringLiteral("B")), remoteFolder(QStringLiteral("A"))});
    EXPECT_NE(node(QStringLiteral("A")), before);
    // The two loads from the start plus one for each root of the rebuilt tree.
    EXPECT_EQ(loads.size(), 4);
}

TEST_F(RemoteFolderOutlineViewTest, CreatingAFolderFollowsWhatTheCreatorReturns)
{
    struct CreateCase {
        const char *typed;
        bool refuse;
        QStringList calls;
        QStringList childrenAfter;
        bool selectedNew;
    };
    // Names are trimmed before use: "  New  " reaches the creator as "A/New", and a name of
    // nothing but whitespace never reaches it. A refused name reaches the creator but leaves the
    // children as they were.
    const std::vector<CreateCase> cases{
        {"", false, {}, {QStringLiteral("A1"), QStringLiteral("A2")}, false},
        {"  \n\t ", false, {}, {QStringLiteral("A1"), QStringLiteral("A2")}, false},
        {"  New  ", true, {QStringLiteral("A/New")}, {QStringLiteral("A1"), QStringLiteral("A2")}, false},
        {"  New  ",
         false,
         {QStringLiteral("A/New")},
         {QStringLiteral("New"), QStringLiteral("A1"), QStringLiteral("A2")},
         true},
    };
    for (const CreateCase &createCase : cases) {
        SCOPED_TRACE(createCase.typed);
        // Going through another root forces a rebuild, as "A" and "B" alone would match the ids
        // already shown and keep the old nodes. Each case so starts from freshly loaded folders.
        apply({remoteFolder(QStringLiteral("Z"))});
        apply({remoteFolder(QStringLiteral("A")), remoteFolder(QStringLiteral("B"))});
        creations.clear();
        selections.clear();
        refuse = createCase.refuse;
        outline()->outlineView()->selectionModel()->select(model()->indexOf(node(QStringLiteral("B")).get()),
                                                           QItemSelectionModel::ClearAndSelect);
        // Selecting "B" by hand is reported as well; dropping that leaves only what the creation
        // itself causes.
        selections.clear();

        outline()->beginFolderCreation(node(QStringLiteral("A")));
        EXPECT_EQ(childNames(QStringLiteral("A")),
                  (QStringList{QStringLiteral("<edit>"), QStringLiteral("A1"), QStringLiteral("A2")}));
        outline()->commitFolderCreation(QString::fromUtf8(createCase.typed));
        settleRemoteFolderTurns();

        EXPECT_EQ(creations, createCase.calls);
        EXPECT_EQ(childNames(QStringLiteral("A")), createCase.childrenAfter);
        EXPECT_EQ(outline()->editingNode(), nullptr);
        // One row stays selected either way: the new folder after a success, otherwise the "B"
        // chosen beforehand, with no report of a change.
        ASSERT_EQ(selected().size(), 1);
        if (createCase.selectedNew) {
            EXPECT_EQ(selected().constFirst().data().toString(), QStringLiteral("New"));
            ASSERT_EQ(selections.size(), 1u);
            EXPECT_EQ(selections.front()->id(), QStringLiteral("New"));
        } else {
            EXPECT_EQ(selected().constFirst().data().toString(), QStringLiteral("B"));
            EXPECT_TRUE(selections.empty());
        }
    }
}

TEST_F(RemoteFolderOutlineViewTest, CreatingInAFolderNeverOpenedLoadsItFirst)
{
    const auto a2 = node(QStringLiteral("A2"));
    outline()->beginFolderCreation(a2);
    settleRemoteFolderTurns();
    EXPECT_TRUE(loads.contains(QStringLiteral("A2")));
    // "A2" has no entry in the map and loads empty, so the row to name is its only child once the
    // load is over.
    EXPECT_EQ(childNames(QStringLiteral("A2")), QStringList{QStringLiteral("<edit>")});
    // The name field has the row, focused on the next turn.
    const QModelIndex editRow = model()->indexOf(outline()->editingNode().get());
    EXPECT_NE(qobject_cast<RemoteFolderEditCell *>(outline()->outlineView()->indexWidget(editRow)), nullptr);
}

TEST_F(RemoteFolderOutlineViewTest, OnlyOneRowIsNamedAtATime)
{
    outline()->beginFolderCreation(node(QStringLiteral("A")));
    outline()->beginFolderCreation(node(QStringLiteral("B")));
    // Starting on "B" takes the unfinished row out of "A" again, so at most one name field is
    // open.
    EXPECT_EQ(childNames(QStringLiteral("A")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_EQ(childNames(QStringLiteral("B")), QStringList{QStringLiteral("<edit>")});
}

TEST_F(RemoteFolderOutlineViewTest, CreatingWhileTheFolderLoadsShowsTheRowAtOnceAndTheLoadReplacesIt)
{
    loadGate.closed = true;
    apply({remoteFolder(QStringLiteral("A"))});
    outline()->beginFolderCreation(node(QStringLiteral("A")));
    // The row to name takes the placeholder's place while the load is still held.
    EXPECT_EQ(childNames(QStringLiteral("A")), QStringList{QStringLiteral("<edit>")});
    loadGate.open();
    settleRemoteFolderTurns();
    // The finished load puts its own rows in place of everything there, the unfinished name
    // included, and nothing is created from it.
    EXPECT_EQ(childNames(QStringLiteral("A")), (QStringList{QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_TRUE(creations.isEmpty());
}

TEST_F(RemoteFolderOutlineViewTest, AFinishedCreationRemovesOnlyItsOwnRowNeverOneStartedMeanwhile)
{
    // Holds the creator after it has noted the call, so the first creation is still running when
    // the second naming starts.
    createGate.closed = true;
    outline()->beginFolderCreation(node(QStringLiteral("A")));
    outline()->commitFolderCreation(QStringLiteral("New"));
    // While the host creates, the user starts naming another folder.
    outline()->beginFolderCreation(node(QStringLiteral("B")));
    const auto second = outline()->editingNode();
    ASSERT_NE(second, nullptr);

    createGate.open();
    settleRemoteFolderTurns();

    // The same node, not merely some node: the end of the first creation must leave the second row
    // untouched while adding "New" to "A".
    EXPECT_EQ(outline()->editingNode(), second);
    EXPECT_EQ(childNames(QStringLiteral("B")), QStringList{QStringLiteral("<edit>")});
    EXPECT_EQ(childNames(QStringLiteral("A")),
              (QStringList{QStringLiteral("New"), QStringLiteral("A1"), QStringLiteral("A2")}));
}

TEST_F(RemoteFolderOutlineViewTest, InTheTreeOnlyReturnOrAFocusMoveInsideTheWindowCreatesTheFolder)
{
    struct LeaveCase {
        const char *name;
        const char *typed;
        // Returns nothing because the ASSERT macros need a void function. A failed one leaves just
        // this lambda, not the test.
        std::function<void(RemoteFolderEditCell &field, QWidget &elsewhere)> leave;
        QStringList creations;
    };
    const std::vector<LeaveCase> cases{
        {"return",
         "New",
         [](RemoteFolderEditCell &field, QWidget &) { QTest::keyClick(&field, Qt::Key_Return); },
         {QStringLiteral("A/New")}},
        {"return on nothing",
         "",
         [](RemoteFolderEditCell &field, QWidget &) { QTest::keyClick(&field, Qt::Key_Return); },
         {}},
        {"escape", "New", [](RemoteFolderEditCell &field, QWidget &) { QTest::keyClick(&field, Qt::Key_Escape); }, {}},
        {"escape then focus leaving",
         "New",
         [this](RemoteFolderEditCell &field, QWidget &) {
             // Escape already ended the naming, so the focus change after it must not create the
             // folder after all.
             QTest::keyClick(&field, Qt::Key_Escape);
             outline()->outlineView()->setFocus(Qt::MouseFocusReason);
         },
         {}},
        {"another window taking the focus",
         "New",
         [](RemoteFolderEditCell &, QWidget &elsewhere) {
             // Focus lost to another window ends the naming without creating anything, unlike
             // focus moving within the same window.
             elsewhere.activateWindow();
             QApplication::setActiveWindow(&elsewhere);
             ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
         },
         {}},
        {"a click on another row",
         "New",
         [this](RemoteFolderEditCell &, QWidget &) { outline()->outlineView()->setFocus(Qt::MouseFocusReason); },
         {QStringLiteral("A/New")}},
        {"a click on another row with a blank name",
         "  ",
         [this](RemoteFolderEditCell &, QWidget &) { outline()->outlineView()->setFocus(Qt::MouseFocusReason); },
         {}},
    };
    QWidget elsewhere;
    elsewhere.show();
    tree.show();
    for (const LeaveCase &leaveCase : cases) {
        SCOPED_TRACE(leaveCase.name);
        // An earlier case may have left the other window active, and the field can take the
        // keyboard focus only in the active one.
        tree.activateWindow();
        QApplication::setActiveWindow(&tree);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
        creations.clear();
        outline()->beginFolderCreation(node(QStringLiteral("A")));
        settleRemoteFolderTurns();
        // Looked up after the event loop has turned, because the field gets its focus on a later
        // turn. The cast gives null if the row holds some other widget.
        auto *field = qobject_cast<RemoteFolderEditCell *>(
            outline()->outlineView()->indexWidget(model()->indexOf(outline()->editingNode().get())));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->hasFocus());
        QTest::keyClicks(field, QString::fromUtf8(leaveCase.typed));

        leaveCase.leave(*field, elsewhere);
        settleRemoteFolderTurns();

        EXPECT_EQ(creations, leaveCase.creations);
        EXPECT_EQ(outline()->editingNode(), nullptr);
        // Checks just for the name row, since folders created by earlier cases stay in "A" from
        // one case to the next.
        EXPECT_FALSE(childNames(QStringLiteral("A")).contains(QStringLiteral("<edit>")));
    }
}

TEST_F(RemoteFolderOutlineViewTest, NamingOrCreatingAFolderKeepsItsOpenSubfoldersOpen)
{
    QTreeView *view = outline()->outlineView();
    view->expand(model()->indexOf(node(QStringLiteral("A1")).get()));
    settleRemoteFolderTurns();
    // Finds the index anew on each call: a row inserted at the top of "A" moves "A1" from row 0 to
    // row 1.
    const auto isOpen = [&](const QString &id) { return view->isExpanded(model()->indexOf(node(id).get())); };
    ASSERT_TRUE(isOpen(QStringLiteral("A1")));
    ASSERT_EQ(childNames(QStringLiteral("A1")), QStringList{QStringLiteral("A11")});

    outline()->beginFolderCreation(node(QStringLiteral("A")));
    settleRemoteFolderTurns();
    EXPECT_TRUE(isOpen(QStringLiteral("A1"))) << "a row to name";
    // Cancels the naming without going through the creator.
    outline()->removeEditingNode();
    EXPECT_TRUE(isOpen(QStringLiteral("A1"))) << "naming cancelled";

    outline()->beginFolderCreation(node(QStringLiteral("A")));
    settleRemoteFolderTurns();
    outline()->commitFolderCreation(QStringLiteral("New"));
    settleRemoteFolderTurns();
    EXPECT_EQ(childNames(QStringLiteral("A")),
              (QStringList{QStringLiteral("New"), QStringLiteral("A1"), QStringLiteral("A2")}));
    EXPECT_TRUE(isOpen(QStringLiteral("A"))) << "created";
    EXPECT_TRUE(isOpen(QStringLiteral("A1"))) << "created";
}
