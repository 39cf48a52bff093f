/*
 * Runs a real folder tree against a fake host to check when a row's create button shows, what a
 * click on it does, how a row's width is shared out, and what keeps folders alive once the picker
 * is gone. The fixture fills the tree from the host, turns the event loop so that loads can land,
 * and then sends mouse events straight to the viewport. Rows are looked up by name again after a
 * rebuild, because the new rows have new indexes. The last test does without the fixture, since
 * there the host has to outlive the picker.
 */
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderNameCell.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"
#include "support/FakeRemoteFolderHost.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTreeView>

#include <string>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::FakeRemoteFolderHost;

namespace {

class RemoteFolderNameCellTest : public testing::Test {
protected:
    RemoteFolderNameCellTest()
    {
        // Filled in before apply(), because setting the roots loads their children straight away.
        // "Locked" is the disabled folder that the hover test needs.
        host->children.insert(QStringLiteral("A"), {FakeRemoteFolderHost::folder(QStringLiteral("A1")),
                                                    FakeRemoteFolderHost::folder(QStringLiteral("Locked"), false)});
        tree.resize(320, 300);
        tree.show();
        apply();
    }

    void apply()
    {
        // Applying the same ids in the same order again keeps the existing nodes, so a test that
        // wants fresh rows has to pass a different list or reload a level.
        tree.apply(
            {FakeRemoteFolderHost::folder(QStringLiteral("A")), FakeRemoteFolderHost::folder(QStringLiteral("B"))},
            host->loader(), nullptr, host->creator());
        settle();
    }
    static void settle()
    {
        // A fixed number of turns rather than a wait for some condition: work that queues more
        // work gets its chance, while a held load simply stays pending.
        for (int turn = 0; turn < 6; ++turn)
            QCoreApplication::processEvents();
    }

    QTreeView *view() const { return tree.outline()->outlineView(); }
    RemoteFolderNameCell *cell() const { return tree.outline()->nameCell(); }
    QModelIndex row(const QString &name) const
    {
        auto *model = tree.outline()->model();
        // Searches from the first root down through the levels loaded so far and stops at the
        // first hit. A folder whose parent has not loaded yet gives an invalid index, and names
        // have to be unique across the tree.
        const auto found =
            model->match(model->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? QModelIndex() : found.constFirst();
    }
    void send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton)
    {
        QWidget *viewport = view()->viewport();
        // Qt reports the buttons still held after the event, so a release of the left button
        // carries none, while a press carries the button itself. A move sent with no button counts
        // as hovering.
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &event);
    }
    void pointAt(const QModelIndex &index) { send(QEvent::MouseMove, view()->visualRect(index).center()); }
    void click(QPoint at)
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton);
    }

    // Declared ahead of host, whose initialiser takes this widget's address.
    RemoteFolderTreeView tree{nullptr};
    // The picker's child: anything still held is answered when the picker goes.
    FakeRemoteFolderHost *host = new FakeRemoteFolderHost(&tree);
};

} // namespace

TEST_F(RemoteFolderNameCellTest, TheCreateButtonShowsOnlyOverAnEnabledFolderRow)
{
    struct HoverCase {
        const char *row;
        bool shows;
    };
    // "B" comes last on purpose: the check after the loop sends the pointer away and expects the
    // button gone from the row that showed it a moment before.
    const std::vector<HoverCase> cases{{"A", true}, {"A1", true}, {"Locked", false}, {"B", true}};
    for (const HoverCase &hoverCase : cases) {
        SCOPED_TRACE(hoverCase.row);
        const QModelIndex index = row(QString::fromUtf8(hoverCase.row));
        ASSERT_TRUE(index.isValid());
        pointAt(index);
        EXPECT_EQ(cell()->showsCreateButton(index), hoverCase.shows);
        // Never on a row the pointer is not over.
        const char *other = std::string(hoverCase.row) == "A" ? "B" : "A";
        EXPECT_FALSE(cell()->showsCreateButton(row(QString::fromUtf8(other))));
    }
    send(QEvent::Leave, {});
    EXPECT_FALSE(cell()->showsCreateButton(row(QStringLiteral("B"))));
}

TEST_F(RemoteFolderNameCellTest, ALoadingPlaceholderNeverShowsTheButton)
{
    host->holdLoads = true;
    // Leaving out "B" makes this a different list of roots, so the tree is rebuilt and "A" loads
    // again. That load is held, which keeps the placeholder as its first child.
    tree.apply({FakeRemoteFolderHost::folder(QStringLiteral("A"))}, host->loader(), nullptr, host->creator());
    settle();
    const QModelIndex placeholder = tree.outline()->model()->index(0, 0, row(QStringLiteral("A")));
    ASSERT_TRUE(placeholder.data(RemoteFolderTreeModel::PlaceholderRole).toBool());
    pointAt(placeholder);
    EXPECT_FALSE(cell()->showsCreateButton(placeholder));
}

TEST_F(RemoteFolderNameCellTest, ARowReplacedUnderThePointerStartsHiddenUntilThePointerMovesAgain)
{
    pointAt(row(QStringLiteral("A1")));
    ASSERT_TRUE(cell()->showsCreateButton(row(QStringLiteral("A1"))));
    // The folder's level is loaded anew: its rows are new rows in the same places.
    tree.outline()->model()->reloadChildren(tree.outline()->model()->nodeAt(row(QStringLiteral("A"))), [] {});
    // The pointer has not moved, yet the row now found under this name is a new one and must not
    // inherit the hover of the row it replaced.
    EXPECT_FALSE(cell()->showsCreateButton(row(QStringLiteral("A1"))));
    pointAt(row(QStringLiteral("A1")));
    EXPECT_TRUE(cell()->showsCreateButton(row(QStringLiteral("A1"))));

    apply();
    // Swapping the order of the roots forces a rebuild, whereas the apply() before it repeats the
    // ids already there. The pointer still rests where "A1" was.
    tree.apply({FakeRemoteFolderHost::folder(QStringLiteral("B")), FakeRemoteFolderHost::folder(QStringLiteral("A"))},
               host->loader(), nullptr, host->creator());
    settle();
    EXPECT_FALSE(cell()->showsCreateButton(row(QStringLiteral("A1"))));
}

TEST_F(RemoteFolderNameCellTest, TheButtonStartsNamingAFolderInItsRowWithoutSelectingIt)
{
    const QModelIndex b = row(QStringLiteral("B"));
    pointAt(b);
    click(tree.outline()->createButtonRect(b).center());
    settle();
    const auto editing = tree.outline()->editingNode();
    ASSERT_NE(editing, nullptr);
    // The row being named is a new child of "B", so its parent tells which folder the button acted
    // on.
    EXPECT_EQ(editing->parent()->item().id(), QStringLiteral("B"));
    EXPECT_TRUE(view()->selectionModel()->selectedIndexes().isEmpty());

    // A click beside the button is an ordinary click on the row.
    const QModelIndex a1 = row(QStringLiteral("A1"));
    pointAt(a1);
    click(view()->visualRect(a1).center());
    const auto after = tree.outline()->editingNode();
    // Either outcome is accepted for the row opened under "B"; what the click must not do is start
    // a name row under "A1". Nothing was typed, so no creation may reach the host either.
    EXPECT_TRUE(!after || after->parent()->item().id() == QStringLiteral("B"));
    EXPECT_TRUE(host->creations.isEmpty());
}

TEST_F(RemoteFolderNameCellTest, ALongNameIsElidedInTheMiddleAndKeepsFourPointsFromTheButton)
{
    // QRect::right() is the last pixel inside, so this row ends at 40 + 220 - 1 = 259. The button
    // must then end at 251 and the icon start at 42.
    const QRect rowRect(40, 0, 220, 24);
    const auto parts = RemoteFolderNameCell::layout(rowRect);
    const QFontMetrics metrics(view()->font());
    const QString name = QStringLiteral("Letters to the tax office of the year 2026 and the years before it");
    const QString shown = RemoteFolderNameCell::elidedName(name, metrics, rowRect);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Letters")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("before it")));
    // U+2026 is the ellipsis character and has nothing to do with the digits in the name. The name
    // holds no ellipsis of its own, so finding one proves that it was shortened.
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    EXPECT_LE(parts.name.left() + metrics.horizontalAdvance(shown),
              parts.createButton.left() - RemoteFolderNameCell::kNameToButtonGap);
    EXPECT_EQ(parts.createButton.right(), rowRect.right() - 8);
    EXPECT_EQ(parts.icon.left(), rowRect.left() + 2);
    // The 1 steps from the icon's last pixel to the first one after it; the 8 is the gap.
    EXPECT_EQ(parts.name.left(), parts.icon.right() + 1 + 8);
}

TEST(RemoteFolderPickerLifetimeTest, APickerGoneWhileItsHostWorksEndsEveryLoadAndCreationOnceTheHostAnswers)
{
    FakeRemoteFolderHost host(nullptr);
    host.children.insert(QStringLiteral("A"), {FakeRemoteFolderHost::folder(QStringLiteral("A1"))});
    // Weak pointers, so that the test itself does not keep the folders alive and expiry shows when
    // the last real owner lets go.
    std::weak_ptr<RemoteFolderNode> pendingFolder;
    std::weak_ptr<RemoteFolderNode> namedIn;
    {
        RemoteFolderTreeView picker(nullptr);
        picker.apply(
            {FakeRemoteFolderHost::folder(QStringLiteral("A")), FakeRemoteFolderHost::folder(QStringLiteral("B"))},
            host.loader(), nullptr, host.creator());
        auto *outline = picker.outline();
        namedIn = outline->model()->roots().front();
        outline->beginFolderCreation(namedIn.lock());
        outline->commitFolderCreation(QStringLiteral("New"));
        // Set after the first creation was committed, so only the load of "C" and the creation
        // inside it are held.
        host.holdLoads = true;
        host.holdCreations = true;
        picker.apply({FakeRemoteFolderHost::folder(QStringLiteral("C"))}, host.loader(), nullptr, host.creator());
        pendingFolder = outline->model()->roots().front();
        outline->beginFolderCreation(outline->model()->roots().front());
        ASSERT_NE(outline->editingNode(), nullptr);
        outline->commitFolderCreation(QStringLiteral("Other"));
        ASSERT_FALSE(host.held.empty());
    }
    // Only the host's pending work still holds the picker's folders.
    EXPECT_FALSE(pendingFolder.expired());
    // Lets the held work run to its end with the picker already destroyed; each piece must finish
    // without touching it and drop its folder.
    host.release();
    EXPECT_TRUE(pendingFolder.expired());
    EXPECT_TRUE(namedIn.expired());
    EXPECT_EQ(host.creations, (QStringList{QStringLiteral("A/New"), QStringLiteral("C/Other")}));
}
