/*
 * Drives the folder tree widget through its model, header and click handlers and checks what it
 * then shows and reports. The fixture gives one outline a fake fetcher and records each reported
 * blacklist and each toggle. A test sets the roots first, which starts the size and path requests,
 * and then expands or clicks rows by id. With hold set, the fetcher keeps its answers until they
 * are released, so the loading state can be examined. Draining events afterwards lets the answers
 * reach the model.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeOutlineView.h"

#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeHeaderView.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeNameDelegate.h"
#include "support/AppearancePalette.h"
#include "support/EnglishTexts.h"
#include "support/FakeFileTreeChildrenFetcher.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QTreeView>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::FakeFileTreeChildrenFetcher;

namespace {

// The id doubles as the displayed name, which the fixture's row lookup relies on, and as the path:
// folder("A") lies at "/A" and has no size yet.
FileTreeItem folder(const QString &id, bool enabled = true)
{
    return FileTreeItem(id, id, QStringLiteral("/") + id, std::nullopt, true, enabled);
}

// The path must start with the parent's path, as exclusions below a folder are recognised by path:
// child("A", "A1") lies at "/A/A1".
FileTreeItem child(const QString &parent, const QString &id, bool enabled = true)
{
    return FileTreeItem(id, id, QStringLiteral("/%1/%2").arg(parent, id), std::nullopt, true, enabled);
}

class FileTreeOutlineViewTest : public testing::Test {
protected:
    // B's only child is disabled, and A2 and B have no size, so the tests get both an enabled and
    // a disabled branch and both known and unknown sizes.
    FileTreeOutlineViewTest()
    {
        fetcher->children.insert("A", {child("A", "A1"), child("A", "A2")});
        fetcher->children.insert("B", {child("B", "B1", false)});
        fetcher->sizes.insert("A", 1000);
        fetcher->sizes.insert("A1", 10);
        outline.setChildrenFetcher(fetcher);
        outline.setOnBlacklistChange([this](const QSet<QString> &blacklist) { reported.append(blacklist); });
        // Each toggle with the number of blacklists reported by then.
        QObject::connect(&outline, &FileTreeOutlineView::folderToggled, [this](bool selected) {
            // The count is read when the signal arrives, so the text also records the order:
            // "unselected after 1" means that the callback had already run once.
            toggles.append(
                QStringLiteral("%1 after %2").arg(selected ? "selected" : "unselected").arg(reported.size()));
        });
        outline.resize(400, 300);
    }

    // Searches the name column for the displayed name, then moves along the row to the wanted
    // column. The recursive match sees only rows the model already has, so a child can be found
    // only after its parent has loaded. An unknown id gives an invalid index.
    QModelIndex row(const QString &id, int column = 0) const
    {
        const auto found = model()->match(model()->index(0, FileTreeModel::nameColumn), Qt::DisplayRole, id, 1,
                                          Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return {};
        return found.constFirst().siblingAtColumn(column);
    }
    FileTreeModel *model() const { return outline.model(); }
    // A row that isn't found has no data, which converts to 0 and so reads as Qt::Unchecked. A
    // test that expects Unchecked should be sure that the row exists.
    Qt::CheckState checkbox(const QString &id) const
    {
        return Qt::CheckState(row(id, FileTreeModel::checkboxColumn).data(Qt::CheckStateRole).toInt());
    }
    // A missing row reads as not pending, for the same reason.
    bool pending(const QString &id) const
    {
        return row(id, FileTreeModel::checkboxColumn).data(FileTreeModel::PendingRole).toBool();
    }
    void expand(const QString &id) { outline.outlineView()->expand(row(id)); }
    // Calls the handler directly instead of sending a mouse event, so the widget need not be
    // shown, and refusing a disabled row is left to the handler itself.
    void click(const QString &id) { outline.checkboxToggled(row(id, FileTreeModel::checkboxColumn)); }
    LumoraTest::EnglishTexts texts;
    std::shared_ptr<FakeFileTreeChildrenFetcher> fetcher = std::make_shared<FakeFileTreeChildrenFetcher>();
    // Takes its texts from the member above, so that one must stay declared first: members are
    // built in this order and destroyed in reverse.
    FileTreeOutlineView outline{texts.texts, nullptr};
    // Watches the model for as long as the fixture lives. In this mode a broken model rule is
    // logged as a warning and does not fail the test.
    QAbstractItemModelTester tester{outline.model(), QAbstractItemModelTester::FailureReportingMode::Warning};
    QList<QSet<QString>> reported;
    QStringList toggles;
};

TEST_F(FileTreeOutlineViewTest, ColumnsAndTitles)
{
    EXPECT_EQ(model()->headerData(FileTreeModel::nameColumn, Qt::Horizontal, Qt::DisplayRole), "Name");
    EXPECT_EQ(model()->headerData(FileTreeModel::sizeColumn, Qt::Horizontal, Qt::DisplayRole), "Size");
    EXPECT_EQ(outline.headerView()->sectionSize(FileTreeModel::checkboxColumn), 28);
    EXPECT_EQ(outline.headerView()->sectionSize(FileTreeModel::sizeColumn), 100);
    EXPECT_EQ(outline.headerView()->sectionResizeMode(FileTreeModel::checkboxColumn), QHeaderView::Fixed);
    EXPECT_EQ(outline.outlineView()->treePosition(), FileTreeModel::nameColumn);
    // Setting an empty list of roots gives a different state, partially checked.
    EXPECT_EQ(outline.headerView()->checkState(), Qt::Unchecked) << "as created, before any roots";
}

// The cases share one outline and depend on their order, because a set that equals the last
// resolved one is not requested again. The request counts are running totals: 0, 0, 1, 1 and 2.
TEST_F(FileTreeOutlineViewTest, InitialBlacklistTable)
{
    // X is no loaded row, but "/B/deep/x" lies below "/B", so B shows partially checked once this
    // path is known.
    fetcher->paths.insert("X", "/B/deep/x");
    struct Case {
        const char *name;
        std::optional<QSet<QString>> blacklist;
        bool headerPending;
        bool bPending;
        qsizetype pathRequests; // in total, after the case
        Qt::CheckState bAfterPaths;
    };
    const std::vector<Case> cases = {
        {"absent: pending, nothing resolved", std::nullopt, true, true, 0, Qt::Checked},
        {"empty: final at once", QSet<QString>{}, false, false, 0, Qt::Checked},
        {"a new set: pending until its paths arrive", QSet<QString>{"X"}, true, true, 1, Qt::PartiallyChecked},
        {"the last resolved set: final at once, no request", QSet<QString>{"X"}, false, false, 1, Qt::PartiallyChecked},
        {"another set resolves again", QSet<QString>{"A"}, true, true, 2, Qt::Checked},
    };
    // Holding the answers makes the pending state visible between setting the roots and releasing
    // the paths.
    fetcher->hold = true;
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        outline.setRootItems({folder("A"), folder("B")}, row.blacklist);
        EXPECT_EQ(outline.headerView()->isCheckboxLoading(), row.headerPending);
        EXPECT_EQ(pending("B"), row.bPending);
        fetcher->releaseAll();
        TestSupport::drainEvents();
        EXPECT_EQ(fetcher->pathRequests.size(), row.pathRequests);
        if (row.blacklist) {
            EXPECT_FALSE(outline.headerView()->isCheckboxLoading());
            EXPECT_FALSE(pending("B"));
            EXPECT_EQ(checkbox("B"), row.bAfterPaths);
        } else {
            EXPECT_TRUE(pending("B")) << "stays pending until a blacklist comes";
        }
    }
    // The fetcher knows no path for A, so nothing came back, yet the set still counts as resolved.
    // Otherwise the same set would be requested again.
    EXPECT_EQ(outline.resolvedExcludedNodePathsFor(), (QSet<QString>{"A"}));
    EXPECT_TRUE(outline.resolvedExcludedNodePaths().isEmpty());
}

// With no rows to derive a state from, the blacklist alone decides: a present set shows the mixed
// box, an absent one the loading sign.
TEST_F(FileTreeOutlineViewTest, NoRootsGiveAMixedOrSpinningHeader)
{
    outline.setRootItems({}, QSet<QString>{});
    EXPECT_EQ(model()->rowCount(), 0);
    EXPECT_FALSE(outline.headerView()->isCheckboxLoading());
    EXPECT_EQ(outline.headerView()->checkState(), Qt::PartiallyChecked);
    outline.setRootItems({}, std::nullopt);
    EXPECT_TRUE(outline.headerView()->isCheckboxLoading());
}

// Follows one folder through loading, loaded and reopened. A single placeholder row stands in for
// the children meanwhile, and it can be neither selected nor checked.
TEST_F(FileTreeOutlineViewTest, ExpandingLoadsOnceBehindOnePlaceholderRow)
{
    outline.setRootItems({folder("A"), folder("B")}, QSet<QString>{});
    fetcher->hold = true;
    expand("A");
    ASSERT_EQ(model()->rowCount(row("A")), 1);
    const QModelIndex placeholder = model()->index(0, FileTreeModel::nameColumn, row("A"));
    EXPECT_TRUE(FileTreeModel::nodeAt(placeholder)->isPlaceholder());
    EXPECT_FALSE(model()->flags(placeholder) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model()->index(0, FileTreeModel::checkboxColumn, row("A")).data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(outline.loadingFolderIds(), QList<QString>{"A"});

    // Closing and reopening during the load must join the running request, not start a second one.
    outline.outlineView()->collapse(row("A"));
    expand("A");
    EXPECT_EQ(fetcher->childrenRequests, QStringList{"A"}) << "a loading folder is fetched once";

    fetcher->releaseAll();
    TestSupport::drainEvents();
    // The children that just arrived start a size request of their own, which is held too. Without
    // this second release A1 would not have its 10 yet.
    fetcher->releaseAll();
    TestSupport::drainEvents();
    EXPECT_EQ(model()->rowCount(row("A")), 2);
    EXPECT_TRUE(outline.outlineView()->isExpanded(row("A")));
    EXPECT_TRUE(outline.loadingFolderIds().isEmpty());
    EXPECT_EQ(row("A1", FileTreeModel::sizeColumn).data(), 10);
    EXPECT_FALSE(row("A2", FileTreeModel::sizeColumn).data().isValid()) << "no size: shown as -";
    EXPECT_EQ(outline.runningSizeBatches(), 0);

    outline.outlineView()->collapse(row("A"));
    expand("A");
    EXPECT_EQ(fetcher->childrenRequests, QStringList{"A"}) << "loaded children are never fetched again";
}

// The answer is still attached to the folder, giving 2 rows, but its arrival must not reopen what
// was closed in the meantime.
TEST_F(FileTreeOutlineViewTest, AFolderCollapsedWhileLoadingStaysCollapsed)
{
    outline.setRootItems({folder("A")}, QSet<QString>{});
    fetcher->hold = true;
    expand("A");
    outline.outlineView()->collapse(row("A"));
    fetcher->releaseAll();
    TestSupport::drainEvents();
    EXPECT_EQ(model()->rowCount(row("A")), 2);
    EXPECT_FALSE(outline.outlineView()->isExpanded(row("A")));
}

// The model claims children for a disabled folder so that the view draws an arrow, while expanding
// and clicking are refused: no fetch, no blacklist and no toggle.
TEST_F(FileTreeOutlineViewTest, DisabledFolderShowsAnArrowButNeverOpens)
{
    outline.setRootItems({folder("D", false)}, QSet<QString>{});
    EXPECT_TRUE(model()->hasChildren(row("D")));
    expand("D");
    EXPECT_FALSE(outline.outlineView()->isExpanded(row("D")));
    EXPECT_TRUE(fetcher->childrenRequests.isEmpty());
    click("D");
    EXPECT_TRUE(reported.isEmpty());
    EXPECT_TRUE(toggles.isEmpty());
}

// The folder ends with an empty child list, which is not the same as having none: has_value()
// tells loaded from not yet loaded. No events need draining, as the result is there at once.
TEST_F(FileTreeOutlineViewTest, WithoutAFetcherAFolderLoadsEmpty)
{
    outline.setChildrenFetcher(nullptr);
    outline.setRootItems({folder("A")}, QSet<QString>{});
    expand("A");
    EXPECT_EQ(model()->rowCount(row("A")), 0);
    EXPECT_TRUE(FileTreeModel::nodeAt(row("A"))->children().has_value());
    EXPECT_TRUE(fetcher->childrenRequests.isEmpty());
    EXPECT_TRUE(fetcher->sizeRequests.isEmpty());
}

TEST_F(FileTreeOutlineViewTest, RowClicksReportTheWholeBlacklistOnceThenSignalTheResultingState)
{
    outline.setRootItems({folder("A"), folder("B")}, QSet<QString>{});
    expand("A");
    expand("B");
    TestSupport::drainEvents();
    // B shows unchecked only once its disabled child is loaded; unloaded it would show checked,
    // and the click on B below would exclude it.
    ASSERT_EQ(model()->rowCount(row("B")), 1);

    click("A1");
    EXPECT_EQ(reported, (QList<QSet<QString>>{{"A1"}}));
    EXPECT_EQ(checkbox("A"), Qt::PartiallyChecked);
    // A is mixed because of A1, and a click on a mixed folder selects it, so {"A1"} becomes the
    // empty set.
    click("A");
    EXPECT_EQ(reported.constLast(), QSet<QString>{});
    // B's only child is disabled: B shows unchecked, and selecting it still shows unchecked.
    EXPECT_EQ(checkbox("B"), Qt::Unchecked);
    // B isn't shown as checked, so the click selects it. The blacklist stays empty, but it is
    // reported all the same, as the third report.
    click("B");
    EXPECT_EQ(reported.constLast(), QSet<QString>{});
    EXPECT_EQ(reported.size(), 3);
    // The signal carries the state the row shows afterwards, not the one asked for: the click on B
    // selects, yet B reads "unselected".
    EXPECT_EQ(toggles, (QStringList{"unselected after 1", "selected after 2", "unselected after 3"}));
}

TEST_F(FileTreeOutlineViewTest, HeaderClicksSelectAllOrNothingWithoutAToggle)
{
    outline.setRootItems({folder("A"), folder("B")}, QSet<QString>{});
    EXPECT_EQ(outline.headerView()->checkState(), Qt::Checked);
    // Emitting the header's own signal also proves that it is connected to the outline; the second
    // click below calls the handler directly.
    Q_EMIT outline.headerView()->checkboxClicked();
    EXPECT_EQ(reported, (QList<QSet<QString>>{{"A", "B"}}));
    // Excluding all the roots leaves the header mixed, not unchecked. The next click therefore
    // selects everything, taking {"A", "B"} back to the empty set.
    EXPECT_EQ(outline.headerView()->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(checkbox("A"), Qt::Unchecked);
    outline.headerCheckboxToggled();
    EXPECT_EQ(reported.constLast(), QSet<QString>{});
    EXPECT_EQ(outline.headerView()->checkState(), Qt::Checked);
    EXPECT_TRUE(toggles.isEmpty());
}

// A null callback only drops the report; the selection state and the display change as usual.
TEST_F(FileTreeOutlineViewTest, WithoutACallbackClicksStillChangeTheDisplay)
{
    outline.setOnBlacklistChange(nullptr);
    outline.setRootItems({folder("A")}, QSet<QString>{});
    click("A");
    EXPECT_EQ(checkbox("A"), Qt::Unchecked);
}

// Setting the roots starts a new generation. Answers to requests made for the earlier tree may
// still arrive, and they must be dropped even though folder A exists in both trees.
TEST_F(FileTreeOutlineViewTest, AResetMidFetchAppliesNothingOld)
{
    fetcher->paths.insert("A1", "/A/A1");
    fetcher->hold = true;
    outline.setRootItems({folder("A")}, QSet<QString>{"A1"});
    expand("A");
    ASSERT_EQ(fetcher->held.size(), 3u) << "a size, the paths and the children";
    // The new tree's own size batch finds no size.
    fetcher->sizes.clear();
    outline.setRootItems({folder("A"), folder("B")}, QSet<QString>{});
    EXPECT_TRUE(outline.loadingFolderIds().isEmpty());
    // Counts the new tree's batch alone; the one still held from the earlier tree no longer
    // matters. The empty blacklist needs no path request.
    EXPECT_EQ(outline.runningSizeBatches(), 1);
    fetcher->releaseAll();
    TestSupport::drainEvents();
    EXPECT_EQ(model()->rowCount(row("A")), 0) << "the old generation's children are never attached";
    EXPECT_FALSE(row("A", FileTreeModel::sizeColumn).data().isValid()) << "nor its sizes";
    // Had the held paths been accepted, this would hold "A1".
    EXPECT_TRUE(outline.resolvedExcludedNodePathsFor().isEmpty()) << "nor its paths";
}

// Both generations load a folder with the same id, so a load that ends must not be matched by
// folder id alone. Otherwise the first ending would clear the second's entry, and a later expand
// could fetch A again.
TEST_F(FileTreeOutlineViewTest, AnOldLoadEndingRemovesOnlyItsOwnEntry)
{
    outline.setRootItems({folder("A")}, QSet<QString>{});
    // Set only after the first roots, so their size request isn't held and the first held answer
    // is the child load that releaseOne frees.
    fetcher->hold = true;
    expand("A");
    outline.setRootItems({folder("A")}, QSet<QString>{});
    expand("A");
    ASSERT_EQ(fetcher->childrenRequests, (QStringList{"A", "A"}));
    // The first generation's load ends; the second's, for the same folder, is still running.
    fetcher->releaseOne();
    TestSupport::drainEvents();
    EXPECT_EQ(outline.loadingFolderIds(), QList<QString>{"A"});
    EXPECT_EQ(model()->rowCount(row("A")), 1) << "still its placeholder";
    fetcher->releaseAll();
    TestSupport::drainEvents();
    EXPECT_TRUE(outline.loadingFolderIds().isEmpty());
    EXPECT_EQ(model()->rowCount(row("A")), 2);
}

TEST_F(FileTreeOutlineViewTest, SizesOfVisibleRootsArriveAndOnlyTheirCellChanges)
{
    fetcher->hold = true;
    outline.setRootItems({folder("A"), folder("B"), FileTreeItem("f", "f.txt", "/f.txt", std::nullopt, false, true)},
                         QSet<QString>{});
    EXPECT_EQ(fetcher->sizeRequests, (QStringList{"A", "B"})) << "folders only";
    QList<QModelIndex> changed;
    QObject::connect(model(), &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        // Equal corners mean that a single cell is announced, not the whole row.
        EXPECT_EQ(from, to);
        changed.append(from);
    });
    fetcher->releaseAll();
    TestSupport::drainEvents();
    // B's size cell is announced too, although the fetcher has no size for it.
    EXPECT_EQ(changed, (QList<QModelIndex>{row("A", FileTreeModel::sizeColumn), row("B", FileTreeModel::sizeColumn)}));
    EXPECT_EQ(row("A", FileTreeModel::sizeColumn).data(), 1000);
}

// Animation needs both conditions: an absent blacklist keeps A pending, and the widget must be
// shown. Hiding the outline stops the clock, and so does a final blacklist while it stays visible.
TEST_F(FileTreeOutlineViewTest, TheAnimationClockRunsOnlyWhileSomethingPendingIsVisible)
{
    outline.setRootItems({folder("A")}, std::nullopt);
    EXPECT_FALSE(outline.isAnimating()) << "not shown";
    outline.show();
    EXPECT_TRUE(outline.isAnimating());
    outline.hide();
    EXPECT_FALSE(outline.isAnimating());
    outline.show();
    outline.setRootItems({folder("A")}, QSet<QString>{});
    EXPECT_FALSE(outline.isAnimating());
}

TEST_F(FileTreeOutlineViewTest, AGrabShowsTheHeaderBoxOfEachState)
{
    // A grab paints without clipping, where the header style's own clipping used to hide the box.
    outline.setRootItems({folder("A")}, QSet<QString>{});
    outline.show();
    // Cropping both grabs to this rectangle keeps the titles and the rest of the header out of the
    // comparison.
    const QRect box = outline.headerView()->checkboxRect();
    ASSERT_FALSE(box.isEmpty());
    const QImage checked = outline.headerView()->viewport()->grab().toImage().copy(box);
    outline.headerCheckboxToggled();
    // The second image shows the partially checked box, since excluding the only root makes the
    // header mixed. Hence the test only asks that the state is no longer checked.
    ASSERT_NE(outline.headerView()->checkState(), Qt::Checked);
    const QImage unchecked = outline.headerView()->viewport()->grab().toImage().copy(box);
    EXPECT_TRUE(checked != unchecked) << "the header box looks the same checked and unchecked";
}

// In both appearances a disabled row's size is dimmer than an enabled row's, never stronger, and
// every row's check box stands out from the list at 3:1.
TEST_F(FileTreeOutlineViewTest, ADisabledSizeIsDimmerAndCheckBoxesStandOut)
{
    // Gives B the same size as A, so both rows draw the same text and the contrast differs only
    // because B is disabled.
    fetcher->sizes.insert("B", 1000);
    ApplicationStyle style(nullptr);
    outline.outlineView()->setStyle(&style);
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        outline.setPalette(fusionPalette(appearance));
        outline.setRootItems({folder("A"), folder("B", false)}, QSet<QString>{});
        outline.show();
        // The sizes must have arrived before the grab, or there would be no numbers to compare.
        TestSupport::drainEvents();
        QTreeView *view = outline.outlineView();
        const QImage grab = view->viewport()->grab().toImage();
        const QColor listColour = outline.palette().color(QPalette::Base);
        // visualRect uses viewport coordinates, which match the image because the viewport is what
        // gets grabbed.
        const auto cell = [&](const QString &id, int column) { return view->visualRect(row(id, column)); };
        EXPECT_LT(inkContrast(grab, cell("B", FileTreeModel::sizeColumn), listColour),
                  inkContrast(grab, cell("A", FileTreeModel::sizeColumn), listColour));
        EXPECT_GE(inkContrast(grab, cell("A", FileTreeModel::checkboxColumn), listColour), 3.0);
    }
    // A widget doesn't own the style set on it, and this one is a local that ends before the
    // fixture's outline. The view must let go of it first.
    outline.outlineView()->setStyle(nullptr);
}

TEST(FileTreeNameDelegateTest, AFolderIsDrawnInTheTextColour)
{
    // One dark and one light text colour, so an icon with a fixed colour would fail for at least
    // one of them.
    for (const QColor text : {QColor(20, 20, 20), QColor(240, 240, 240)}) {
        QPalette palette;
        palette.setColor(QPalette::Text, text);
        const QImage image = FileTreeNameDelegate::icon(folder("A"), palette).pixmap(16, 16).toImage();
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Smoothed edges are partly transparent and may not give back the exact colour, so
                // only fully opaque pixels are compared.
                if (pixel.alpha() < 255)
                    continue;
                ++drawn;
                EXPECT_EQ(pixel.rgb(), text.rgb()) << x << "," << y;
            }
        }
        // Without this an empty icon would pass, as no pixel would have been compared.
        EXPECT_GT(drawn, 0);
    }
}

} // namespace
