/*
 * Exercises ClickableOutlineView with simulated mouse events on shown widgets fed by a
 * SidebarListModel. A press on an action row is expected to dim the row, tell the click delegate,
 * and bring the opacity back to 1.0 once the press ends, whether by a release, by loss of the
 * active window or by hiding. The tests follow this through the rowAlphaChanged signal, rowAlpha()
 * and a recording delegate, and one of them reads painted pixels as well. Window activation
 * changes the outcome, so windows are shown and activated before any mouse event is sent.
 */
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineViewDelegate.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarListModel.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QApplication>
#include <QIdentityProxyModel>
#include <QPainter>
#include <QTest>

#include <gmock/gmock.h>

#include <functional>

using namespace Lumora;

namespace {

// Writes down every click it is told of, with the row's opacity at that moment.
class RecordingClickDelegate final : public ClickableOutlineViewDelegate {
public:
    explicit RecordingClickDelegate(bool canClick) : m_canClick(canClick) {}

    void outlineViewDidClick(ClickableOutlineView &outlineView, const QModelIndex &item) override
    {
        clicks.append(item.row());
        // Reading the opacity inside the callback pins down the order of steps: dimmedAlpha here
        // means the view dimmed the row before calling, while 1.0 would mean it called first or
        // had already restored the row.
        alphaDuringClick.append(outlineView.rowAlpha(item));
    }
    bool outlineViewCanClick(ClickableOutlineView &, const QModelIndex &item) override
    {
        // Logged before answering, so a refused press still leaves a trace and an empty list
        // proves the question was never asked.
        canClickAsked.append(item.row());
        return m_canClick;
    }

    QList<int> clicks;
    QList<qreal> alphaDuringClick;
    QList<int> canClickAsked;

private:
    bool m_canClick;
};

// Only declares the required callback: its canClick is the default one.
class DefaultCanClickDelegate final : public ClickableOutlineViewDelegate {
public:
    void outlineViewDidClick(ClickableOutlineView &, const QModelIndex &) override { ++clicks; }
    int clicks = 0;
};

// One line of the press table: the leading fields set up the row, the windows and the delegate,
// and the last three say what a press followed by a release must lead to.
struct PressCase {
    const char *name;
    SidebarItem::ItemType type;
    bool activeWindow;
    bool canClick;
    // False sets a null click delegate; canClick then has no effect, because the recording
    // delegate is never attached.
    bool delegateAdopts;
    // Expected:
    bool dimmedDuringPress;
    int callbacks;
    // Values carried by rowAlphaChanged, in order, over press and release: {0.5, 1.0} is a dim and
    // its restore, {1.0} is a restore reported for a row that was never dimmed, and an empty list
    // means no signal at all.
    QList<qreal> alphaChanges;
};

// Shows `window` and makes it the active one, as the window system would on a click.
void activate(QWidget &window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // ASSERT_TRUE needs a function returning void and leaves only this helper, not the calling
    // test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class ClickableOutlinePressTest : public ::testing::TestWithParam<PressCase> {};

} // namespace

TEST_P(ClickableOutlinePressTest, APressDimsAndReportsOnlyCountingClicksAndAlwaysRestores)
{
    const PressCase &row = GetParam();
    SidebarListModel model;
    model.setRows({{SidebarItem(LumoraResources::house(), "Home", std::nullopt, SidebarItem::ItemType::navigation)},
                   {SidebarItem(LumoraResources::finder(), "Open", "openFolder", row.type)}});
    QWidget window;
    auto *view = new ClickableOutlineView(&window);
    view->setModel(&model);
    view->resize(200, 200);
    RecordingClickDelegate delegate(row.canClick);
    view->setClickDelegate(row.delegateAdopts ? &delegate : nullptr);
    QWidget other;
    QWidget &active = row.activeWindow ? window : other;
    QWidget &inactive = row.activeWindow ? other : window;
    // Shown before the other window is activated, so that the activation comes last and settles
    // which of the two is active.
    inactive.show();
    activate(active);
    // Checks the premise of the table row; with the wrong window active, the expectations below
    // would be about another case.
    ASSERT_EQ(view->isActiveWindow(), row.activeWindow);

    const QModelIndex pressed = model.index(1, 0);
    QList<qreal> alphaChanges;
    QObject::connect(view, &ClickableOutlineView::rowAlphaChanged, view, [&](const QModelIndex &index, qreal alpha) {
        EXPECT_EQ(index, pressed);
        alphaChanges.append(alpha);
    });
    // Item views take mouse input through their viewport, and visualRect() answers in viewport
    // coordinates, so both must be used together.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->visualRect(pressed).center());

    // Held: the row stays dimmed until the press ends.
    EXPECT_EQ(alphaChanges.contains(ClickableOutlineView::dimmedAlpha), row.dimmedDuringPress);
    EXPECT_EQ(view->rowAlpha(pressed), row.dimmedDuringPress ? ClickableOutlineView::dimmedAlpha : 1.0);
    EXPECT_EQ(delegate.clicks.size(), row.callbacks);
    if (row.callbacks > 0) {
        EXPECT_EQ(delegate.clicks, QList<int>{1});
        // One entry equal to dimmedAlpha shows that the callback ran after the dimming, and during
        // the press rather than at the release.
        EXPECT_EQ(delegate.alphaDuringClick, QList<qreal>{ClickableOutlineView::dimmedAlpha});
    }

    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->visualRect(pressed).center());
    // Compares the whole list, so a repeated or reordered signal fails too, not just a missing
    // one.
    EXPECT_EQ(alphaChanges, row.alphaChanges);
    EXPECT_EQ(view->rowAlpha(pressed), 1.0);
    EXPECT_EQ(delegate.clicks.size(), row.callbacks) << "the release reports nothing more";
}

// The lambda at the end turns each name into the test's suffix, so the names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Presses, ClickableOutlinePressTest,
    ::testing::Values(
        // navigation rows are left to the selection: no dimming, no callback, no restore.
        PressCase{"NavigationRow", SidebarItem::ItemType::navigation, true, true, true, false, 0, {}},
        PressCase{"ActionRowInTheActiveWindow", SidebarItem::ItemType::action, true, true, true, true, 1, {0.5, 1.0}},
        PressCase{"ActionRowTheDelegateRefuses", SidebarItem::ItemType::action, true, false, true, false, 0, {1.0}},
        PressCase{"ActionRowInAnInactiveWindow", SidebarItem::ItemType::action, false, true, true, false, 0, {1.0}},
        PressCase{
            "ActionRowWithoutClickDelegate", SidebarItem::ItemType::action, true, true, false, true, 0, {0.5, 1.0}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST(ClickableOutlineViewTest, ADelegateKeepingTheDefaultLetsEveryPressCount)
{
    SidebarListModel model;
    model.setRows({{SidebarItem(LumoraResources::finder(), "Open", std::nullopt, SidebarItem::ItemType::action)}});
    ClickableOutlineView view;
    view.setModel(&model);
    DefaultCanClickDelegate delegate;
    view.setClickDelegate(&delegate);
    activate(view);
    // mouseClick sends a press and a release, so a count of exactly 1 also shows that the pair is
    // not reported twice.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, 0)).center());
    EXPECT_EQ(delegate.clicks, 1);
}

TEST(ClickableOutlineViewTest, APressOutsideAnyRowChangesNothing)
{
    SidebarListModel model;
    model.setRows({{SidebarItem(LumoraResources::finder(), "Open", std::nullopt, SidebarItem::ItemType::action)}});
    ClickableOutlineView view;
    view.setModel(&model);
    view.resize(200, 300);
    RecordingClickDelegate delegate(true);
    view.setClickDelegate(&delegate);
    activate(view);
    int alphaChanges = 0;
    QObject::connect(&view, &ClickableOutlineView::rowAlphaChanged, &view, [&] { ++alphaChanges; });
    // The only row lies at the top of a view 300 pixels high, so y = 280 lands in the empty area
    // below it, where there is no valid index.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(20, 280));
    EXPECT_EQ(alphaChanges, 0);
    EXPECT_TRUE(delegate.canClickAsked.isEmpty());
    EXPECT_TRUE(delegate.clicks.isEmpty());
}

TEST(ClickableOutlineViewTest, TheRowIsPaintedDimmedWhileTheButtonIsHeld)
{
    // A row drawn black on the view's white base: its grey tells the opacity it was painted with.
    class BlackRows final : public QIdentityProxyModel {
    public:
        // Only the background is replaced. Other roles go on to the source model, so the row still
        // answers as a clickable action row and a press can dim it.
        QVariant data(const QModelIndex &index, int role) const override
        {
            if (role == Qt::BackgroundRole)
                return QBrush(Qt::black);
            return QIdentityProxyModel::data(index, role);
        }
    };
    SidebarListModel rows;
    rows.setRows({{SidebarItem(LumoraResources::finder(), "Open", std::nullopt, SidebarItem::ItemType::action)}});
    BlackRows model;
    model.setSourceModel(&rows);
    ClickableOutlineView view;
    QPalette white = view.palette();
    white.setColor(QPalette::Base, Qt::white);
    view.setPalette(white);
    view.setModel(&model);
    view.resize(200, 200);
    activate(view);
    const QRect row = view.visualRect(model.index(0, 0));
    // Each call renders the viewport afresh, so it sees the current opacity. The sample is taken
    // two pixels inside the row's top left corner.
    const auto greyAtRow = [&] {
        return qGray(view.viewport()->grab().toImage().pixel(row.left() + 2, row.top() + 2));
    };
    // Without a black row to start from, the grey measured during the press would prove nothing.
    ASSERT_LT(greyAtRow(), 10);

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, row.center());
    // Black at opacity 0.5 over white gives about 127.5, hence 128; the tolerance of 8 leaves room
    // for rounding.
    EXPECT_NEAR(greyAtRow(), 128, 8) << "held";
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_LT(greyAtRow(), 10) << "released";
}

TEST(ClickableOutlineViewTest, APressThatEndsWithoutARelease)
{
    // Each cancel function gets both widgets, since one case acts on the other window and one on
    // the view itself.
    struct CancelCase {
        const char *name;
        std::function<void(ClickableOutlineView &view, QWidget &other)> cancel;
    };
    const std::vector<CancelCase> cases{
        {"another window is activated", [](ClickableOutlineView &, QWidget &other) { activate(other); }},
        {"the view is hidden", [](ClickableOutlineView &view, QWidget &) { view.hide(); }},
    };
    // Model, view and second window are built anew for each case, because a cancelled press leaves
    // the view inactive or hidden.
    for (const CancelCase &cancelCase : cases) {
        SCOPED_TRACE(cancelCase.name);
        SidebarListModel model;
        model.setRows({{SidebarItem(LumoraResources::finder(), "Open", std::nullopt, SidebarItem::ItemType::action)}});
        ClickableOutlineView view;
        view.setModel(&model);
        QWidget other;
        other.show();
        activate(view);
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, 0)).center());
        // The row must really be dimmed first, or the check after the cancel would pass without
        // any restore having happened.
        ASSERT_EQ(view.rowAlpha(model.index(0, 0)), ClickableOutlineView::dimmedAlpha);
        // No mouse release is ever sent, so only the loss of activation or the hiding can bring
        // the opacity back.
        cancelCase.cancel(view, other);
        EXPECT_EQ(view.rowAlpha(model.index(0, 0)), 1.0);
    }
}
