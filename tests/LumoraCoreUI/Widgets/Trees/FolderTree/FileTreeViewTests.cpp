/*
 * Checks when two outer views pass new input on to the folder tree and when they leave it alone.
 * FileTreeView compares the root ids and the initial blacklist with those it received last: a
 * difference rebuilds the tree, while a new fetcher or callback is simply taken over.
 * FoldersToSynchroView fetches the root level itself on its first show or on a reload, and writes
 * the whole excluded set through a binding. The tests use a fake fetcher that records its
 * requests, and wait or drain events before looking at loaded rows.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeView.h"

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeHeaderView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"
#include "support/EnglishTexts.h"
#include "support/FakeFileTreeChildrenFetcher.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::FakeFileTreeChildrenFetcher;

namespace {

// The name falls back to the id. Giving another name keeps the id the same, which lets a test
// rename a folder without changing its identity.
FileTreeItem rootFolder(const QString &id, const QString &name = {})
{
    return FileTreeItem(id, name.isEmpty() ? id : name, "/" + id, std::nullopt, true, true);
}

struct FileTreeViewTest : testing::Test {
    FileTreeViewTest()
    {
        fetcher->children.insert("A", {FileTreeItem("A1", "A1", "/A/A1", std::nullopt, true, true)});
        // The level that FoldersToSynchroView requests by itself; FileTreeView gets its roots
        // passed in.
        fetcher->children.insert("", {rootFolder("A"), rootFolder("B")});
    }

    // A reset drops loaded children: A's loaded state tells whether one happened.
    bool aIsLoaded(FileTreeView &view) const
    {
        // Looks at the first root only, so the answer is about A just as long as A stands in
        // front.
        const auto &roots = view.outline()->model()->roots();
        return !roots.empty() && roots.front()->children().has_value();
    }

    LumoraTest::EnglishTexts texts;
    std::shared_ptr<FakeFileTreeChildrenFetcher> fetcher = std::make_shared<FakeFileTreeChildrenFetcher>();
};

// Each case is compared with the input the case before it left behind, so their order matters. Ids
// count in sequence, which makes B, A a change from A, B, whereas names and sizes do not count. An
// absent set differs from an empty one, so going from {"X"} to absent and then to an empty set
// resets twice.
TEST_F(FileTreeViewTest, ResetsOnlyWhenRootIdsOrTheInitialSetChange)
{
    struct Case {
        const char *name;
        QList<FileTreeItem> roots;
        std::optional<QSet<QString>> blacklist;
        bool resets;
    };
    const std::vector<Case> cases = {
        {"same ids, other names and sizes",
         {rootFolder("A", "Renamed"), rootFolder("B").withSize(5)},
         QSet<QString>{"X"},
         false},
        {"an equal set again", {rootFolder("A"), rootFolder("B")}, QSet<QString>{"X"}, false},
        {"reordered ids", {rootFolder("B"), rootFolder("A")}, QSet<QString>{"X"}, true},
        {"one id changed", {rootFolder("A"), rootFolder("C")}, QSet<QString>{"X"}, true},
        {"the set becomes absent", {rootFolder("A"), rootFolder("C")}, std::nullopt, true},
        {"the set arrives", {rootFolder("A"), rootFolder("C")}, QSet<QString>{}, true},
        {"another set", {rootFolder("A"), rootFolder("C")}, QSet<QString>{"Y"}, true},
    };
    FileTreeView view(texts.texts, nullptr);
    view.update({rootFolder("A"), rootFolder("B")}, QSet<QString>{"X"}, fetcher, {});
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        // Load A, so that a reset shows as A unloaded again.
        const auto &roots = view.outline()->model()->roots();
        for (const auto &root : roots) {
            // Already loaded children are kept when the last case caused no reset, so A is
            // expanded only if needed.
            if (root->item().id() == "A" && !root->children())
                view.outline()->outlineView()->expand(view.outline()->model()->indexOf(root.get()));
        }
        // Lets the children arrive before the update. If A were still unloaded, the check below
        // would take that for a reset.
        TestSupport::drainEvents();
        view.update(row.roots, row.blacklist, fetcher, {});
        const bool aFirst = view.outline()->model()->roots().front()->item().id() == "A";
        // A reset shows in one of two ways: A is no longer in front, or it is there but unloaded.
        // After the reordering B comes first, so the inner condition is false and the case counts
        // as a reset.
        EXPECT_EQ(!(aFirst && aIsLoaded(view)), row.resets);
        // Names reach the tree only with a reset.
        EXPECT_EQ(view.outline()->model()->roots().front()->item().name() == row.roots.front().name(),
                  row.resets || row.roots.front().name() == "A");
    }
}

// No roots and no set equal what the view starts with, so nothing is passed on. An outline that
// had really been given an absent set would show its header as loading.
TEST_F(FileTreeViewTest, AFirstEmptyUpdateLeavesTheOutlineUntouched)
{
    FileTreeView view(texts.texts, nullptr);
    view.update({}, std::nullopt, fetcher, {});
    EXPECT_FALSE(view.outline()->headerView()->isCheckboxLoading()) << "header not updated yet";
    EXPECT_TRUE(fetcher->sizeRequests.isEmpty());
}

// Ids and set stay equal across both updates, so the tree is kept, but the next click must reach
// the second callback and the next expand the second fetcher.
TEST_F(FileTreeViewTest, ANewCallbackAndFetcherAreTakenWithoutAReset)
{
    FileTreeView view(texts.texts, nullptr);
    QList<QSet<QString>> first;
    QList<QSet<QString>> second;
    view.update({rootFolder("A")}, QSet<QString>{}, fetcher, [&](const QSet<QString> &set) { first.append(set); });
    auto other = std::make_shared<FakeFileTreeChildrenFetcher>();
    view.update({rootFolder("A")}, QSet<QString>{}, other, [&](const QSet<QString> &set) { second.append(set); });
    view.outline()->headerCheckboxToggled();
    EXPECT_TRUE(first.isEmpty());
    EXPECT_EQ(second, (QList<QSet<QString>>{{"A"}}));
    view.outline()->outlineView()->expand(view.outline()->model()->index(0, 0));
    EXPECT_EQ(other->childrenRequests, QStringList{"A"});
    EXPECT_TRUE(fetcher->childrenRequests.isEmpty());
}

TEST_F(FileTreeViewTest, FoldersToSynchroViewLoadsItsRootLevelWhenShownAndWritesTheWholeSet)
{
    // Starts with a value that isn't in the tree, so that a write during loading would be noticed.
    QSet<QString> bound{"untouched"};
    int writes = 0;
    FoldersToSynchroView view(Binding<QSet<QString>>([&] { return bound; },
                                                     [&](const QSet<QString> &value) {
                                                         bound = value;
                                                         ++writes;
                                                     }),
                              QSet<QString>{}, fetcher, texts.texts, nullptr);
    // The host records each row click; the view reports the folder's new state after the write.
    QList<std::pair<bool, int>> toggles;
    // Stores the number of writes at the moment of the signal, which shows whether the binding was
    // written first.
    QObject::connect(&view, &FoldersToSynchroView::folderToggled, [&](bool selected) {
        toggles.append({selected, writes});
    });
    EXPECT_EQ(view.fileTreeView()->minimumHeight(), 200);
    EXPECT_EQ(view.findChild<QLabel *>("onboardingAdvancedSettingsDriveExclusionDescription")->text(),
              "Select the folders to sync on this computer:");
    EXPECT_NE(view.findChild<QLabel *>("selectFoldersToSyncDescription"), nullptr);
    EXPECT_EQ(view.fileTreeView()->outline()->model()->rowCount(), 0) << "nothing before it is shown";
    view.show();
    // The root level arrives asynchronously after the show, so the test waits for both rows.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.fileTreeView()->outline()->model()->rowCount() == 2; }));
    EXPECT_EQ(fetcher->childrenRequests, QStringList{""});
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(bound, QSet<QString>{"untouched"});
    view.fileTreeView()->outline()->headerCheckboxToggled();
    EXPECT_EQ(bound, (QSet<QString>{"A", "B"}));
    // The first header click excluded both roots and left the header mixed, so this one selects
    // all and writes an empty set. That makes two writes and no folder toggle.
    view.fileTreeView()->outline()->headerCheckboxToggled();
    EXPECT_EQ(bound, QSet<QString>{});
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(toggles.isEmpty()) << "the header's box is not a folder's";

    FileTreeModel *model = view.fileTreeView()->outline()->model();
    // Row 1 is B. The click excludes it with the third write and the next one selects it again
    // with the fourth, which gives the pairs {false, 3} and {true, 4}.
    view.fileTreeView()->outline()->checkboxToggled(model->index(1, FileTreeModel::checkboxColumn));
    EXPECT_EQ(bound, QSet<QString>{"B"});
    view.fileTreeView()->outline()->checkboxToggled(model->index(1, FileTreeModel::checkboxColumn));
    EXPECT_EQ(toggles, (QList<std::pair<bool, int>>{{false, 3}, {true, 4}}));
}

// Showing the view again must not fetch again, whether it was minimised or hidden; only reload()
// asks a second time.
TEST_F(FileTreeViewTest, FoldersToSynchroViewLoadsOnItsFirstShowAndOnAnExplicitReloadOnly)
{
    QSet<QString> bound;
    FoldersToSynchroView view(Binding<QSet<QString>>([&] { return bound; }, [&](const QSet<QString> &v) { bound = v; }),
                              QSet<QString>{}, fetcher, texts.texts, nullptr);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.fileTreeView()->outline()->model()->rowCount() == 2; }));

    // The window minimised and restored, then hidden and shown again by its host.
    view.showMinimized();
    TestSupport::drainEvents();
    view.showNormal();
    TestSupport::drainEvents();
    view.hide();
    view.show();
    TestSupport::drainEvents();
    EXPECT_EQ(fetcher->childrenRequests, QStringList{""});

    // A third root makes the reloaded answer recognisable: a count of 3 can't come from the first
    // load.
    fetcher->children.insert("", {rootFolder("A"), rootFolder("B"), rootFolder("C")});
    view.reload();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.fileTreeView()->outline()->model()->rowCount() == 3; }));
    EXPECT_EQ(fetcher->childrenRequests, (QStringList{"", ""}));
}

TEST_F(FileTreeViewTest, FoldersToSynchroViewDropsItsFetchWhenItGoesOrReloads)
{
    // Keeps both fetches unanswered, so that their cancellation can be observed while they are
    // still running.
    fetcher->hold = true;
    auto view = std::make_unique<FoldersToSynchroView>(
        Binding<QSet<QString>>([] { return QSet<QString>{}; }, [](const QSet<QString> &) {}), QSet<QString>{}, fetcher,
        texts.texts, nullptr);
    view->show();
    TestSupport::drainEvents();
    view->reload();
    // Must be an assertion, as the tokens are read by position next: the first belongs to the
    // show, the second to the reload.
    ASSERT_EQ(fetcher->childrenTokens.size(), 2);
    EXPECT_TRUE(fetcher->childrenTokens[0].isCancelled()) << "replaced by the reload";
    EXPECT_FALSE(fetcher->childrenTokens[1].isCancelled());

    view.reset();
    EXPECT_TRUE(fetcher->childrenTokens[1].isCancelled()) << "its view is gone: its failure is no fault";
    // The answers now arrive after the view has been destroyed, and they must not touch it.
    fetcher->releaseAll();
    TestSupport::drainEvents();
}

// The rows load without a blacklist, but the header can't know its state and keeps showing as
// loading until a set is given.
TEST_F(FileTreeViewTest, FoldersToSynchroViewWithoutAnInitialSetStaysPending)
{
    QSet<QString> bound;
    FoldersToSynchroView view(Binding<QSet<QString>>([&] { return bound; }, [&](const QSet<QString> &v) { bound = v; }),
                              std::nullopt, fetcher, texts.texts, nullptr);
    view.show();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view.fileTreeView()->outline()->model()->rowCount() == 2; }));
    EXPECT_TRUE(view.fileTreeView()->outline()->headerView()->isCheckboxLoading());
    // An empty set needs no paths to be resolved, so the header is final right after this call,
    // without draining events.
    view.setInitialBlackList(QSet<QString>{});
    EXPECT_FALSE(view.fileTreeView()->outline()->headerView()->isCheckboxLoading());
    EXPECT_EQ(view.fileTreeView()->outline()->headerView()->checkState(), Qt::Checked);
}

} // namespace
