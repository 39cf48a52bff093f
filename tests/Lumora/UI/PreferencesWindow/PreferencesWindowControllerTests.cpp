/*
 * Drives the preferences window through its router, sidebar and toolbar, and reads the result from
 * the page on show, the window title and the counters of the fake services. The fixture owns both
 * the services and the window, and its accessors dereference the window unchecked, so a test must
 * create it first. Each step follows the same path: input goes in as a click, a key or a router
 * call, the event loop is drained, and only then are the expectations read. The router and the
 * settings live in the services, so they outlast one window and carry state over to the next.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/PreferencesSidebarViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarCellLayout.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;

namespace PreferencesWindowControllerTests {

using Tab = PreferencesViewTab;
using Detail = PreferencesViewDetail;

// The 3040 here comes back as the second argument of the blacklist details used below.
const UIDrive kDrive(40, 3040, QStringLiteral("Family"), true, std::nullopt);

// The window as the application builds it, over fakes, shown offscreen.
struct PreferencesWindowFixture : testing::Test {
    // A second call builds the new controller before the assignment destroys the old one, so both
    // exist for a moment. Whatever the old window has to store must be stored before that, which
    // is why the round-trip test closes it first.
    PreferencesWindowController &open()
    {
        window = std::make_unique<PreferencesWindowController>(services.container());
        window->show();
        TestSupport::drainEvents();
        return *window;
    }

    // Taken from the services and not from the window, so a test can set a path before the window
    // is shown.
    ViewRouter<Tab> &router() { return *services.preferencesRouter; }
    PreferencesSplitViewController &split() const { return *window->preferencesViewController(); }
    QWidget *page() const { return split().currentContentViewController(); }
    // An empty pane without a page widget gives an empty name, so a failed expectation prints a
    // name instead of crashing.
    QString pageName() const { return page() ? page()->objectName() : QString(); }

    // Looked up by object name on every call, so no pointer is left over from an earlier window.
    // Renaming either widget makes findChild return null, and the chained call then dereferences
    // it.
    ClickableOutlineView *outline() const
    {
        return window->findChild<PreferencesSidebarViewController *>(QStringLiteral("PreferencesSidebarViewController"))
            ->findChild<ClickableOutlineView *>(QStringLiteral("outlineView"));
    }
    // The sidebar row named SidebarTableCellView_<tab>.
    QModelIndex row(Tab tab) const
    {
        // The search starts at the first top-level row and stops at one exact hit. With no hit,
        // value(0) returns an invalid index whose row() is -1, so a comparison with a real row
        // fails cleanly.
        const QModelIndexList found =
            outline()->model()->match(outline()->model()->index(0, 0), SidebarItemRole::objectName,
                                      PreferencesSidebarModel::rowName(tab), 1, Qt::MatchExactly);
        return found.value(0);
    }
    void click(Tab tab)
    {
        const QModelIndex index = row(tab);
        // An item view takes its mouse events on the viewport, and visualRect() is in viewport
        // coordinates, so the click must go there and not to the view itself.
        QTest::mouseClick(outline()->viewport(), Qt::LeftButton, {}, outline()->visualRect(index).center());
        TestSupport::drainEvents();
    }
    // No selection gives nullopt, which keeps it distinct from row 0.
    std::optional<int> selectedRow() const
    {
        const QModelIndexList selected = outline()->selectionModel()->selectedRows();
        return selected.isEmpty() ? std::nullopt : std::optional<int>(selected.first().row());
    }
    QToolButton *goBack() const { return window->findChild<QToolButton *>(QStringLiteral("GoBack")); }
    // isVisible() also needs every parent up to the window to be shown, so this is false on a
    // hidden window whatever the path is. A missing button counts as not shown.
    bool goBackShown() const { return goBack() && goBack()->isVisible() && goBack()->isEnabled(); }

    void navigate(Tab tab, std::initializer_list<Detail> details)
    {
        // The tab comes first because the details are appended to the current tab's path. They go
        // on top of what that tab already holds: with accounts at its root, one detail makes a
        // path of two, the root being the first entry.
        router().setCurrentTab(tab);
        for (const Detail &detail : details)
            router().append(detail);
        TestSupport::drainEvents();
    }

    // What the window's loads asked of the engine and the settings cache.
    int settingsRefreshes() const { return services.settingsCache->refreshes; }
    // Counts the requests sent since the services were created, so the expectations below are
    // running totals. The division rounds down: four requests are two loads, three are still one.
    int exclusionLoads() const
    {
        int count = 0;
        for (const auto &request : services.engine->sent())
            count += request.num == RequestNum::EXCLTEMPL_GETLIST ? 1 : 0;
        // Each load asks for the two pattern lists.
        return count / 2;
    }

    // Declared before the window so that it is destroyed after it; the controller is built from
    // this container.
    LumoraTest::PreferencesWindowServices services;
    std::unique_ptr<PreferencesWindowController> window;
};

} // namespace PreferencesWindowControllerTests

using namespace PreferencesWindowControllerTests;

TEST_F(PreferencesWindowFixture, TheWindowHasItsSizesAndTheSidebarItsThreeNamedRows)
{
    open();
    EXPECT_EQ(window->objectName(), "PreferencesWindowController");
    EXPECT_EQ(window->size(), QSize(700, 400));
    EXPECT_EQ(window->minimumSize(), QSize(600, 300));
    EXPECT_EQ(window->maximumSize(), QSize(1000, 1000));
    EXPECT_EQ(split().objectName(), "PreferencesSplitViewController");
    EXPECT_EQ(split().sidebar()->width(), PreferencesSplitViewController::sidebarWidth);
    // In Warning mode a broken model rule is logged and does not fail the test by itself. The
    // tester watches the model until the end of the scope.
    QAbstractItemModelTester tester(outline()->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_EQ(outline()->model()->rowCount(), 3);
    EXPECT_EQ(row(Tab::general).row(), 0);
    // The selection is inset from the sidebar's edge as in the main window's sidebar.
    const QPoint rowInSidebar =
        outline()->viewport()->mapTo(split().sidebar(), outline()->visualRect(row(Tab::general)).topLeft());
    EXPECT_EQ(rowInSidebar.x(), SidebarCellLayout::rowsInset);
    EXPECT_EQ(row(Tab::accounts).data().toString(), "Syncs");
    EXPECT_EQ(row(Tab::advanced).row(), 2);
}

TEST_F(PreferencesWindowFixture, UntilThePathArrivesThePaneIsEmptyAndAPathWithoutPagesShowsGeneral)
{
    // Built by hand instead of through open(), because the pane has to be read before the first
    // show.
    window = std::make_unique<PreferencesWindowController>(services.container());
    EXPECT_EQ(pageName(), "BaseViewController");
    // The tab is accounts but the path holds no details, and General is what appears: with no
    // detail to show, the page does not follow the tab.
    router().setCurrentPath(Path<Tab>(Tab::accounts, {}));
    window->show();
    TestSupport::drainEvents();
    EXPECT_EQ(pageName(), "GeneralPreferencesViewController");
    EXPECT_EQ(window->windowTitle(), "General");
}

// Each page names its host and title; only pages below a tab's root offer going back.
TEST_F(PreferencesWindowFixture, EachDetailShowsItsHostUnderItsTitle)
{
    // The details are those above the tab's root, so an empty list stands for the root page
    // itself.
    struct Case {
        Tab tab;
        std::vector<Detail> details;
        const char *host;
        const char *title;
    };
    // Some pages share a host or a title: files and apps use the same detail controller, and both
    // data management levels have the same title. Both columns are needed to tell the rows apart.
    const std::vector<Case> cases{
        {Tab::general, {}, "GeneralPreferencesViewController", "General"},
        {Tab::accounts, {}, "AccountsPreferencesViewController", "Syncs"},
        {Tab::advanced, {}, "AdvancedPreferencesViewController", "Advanced"},
        {Tab::advanced, {Detail::network()}, "AdvancedPreferencesNetworkViewController", "Network"},
        {Tab::advanced, {Detail::dataManagement()}, "DataManagementPreferencesViewController", "Data management"},
        {Tab::advanced, {Detail::synchroRules()}, "SynchroRulesPreferencesViewController", "Sync rules"},
        {Tab::advanced, {Detail::debug()}, "AdvancedPreferencesDebugViewController", "Debug"},
        {Tab::accounts,
         {Detail::syncedLumora(kDrive, 1)},
         "SyncedLumoraPreferencesViewController",
         "Lumora management"},
        {Tab::accounts,
         {Detail::advancedSynchros(kDrive)},
         "AdvancedSynchroPreferencesViewController",
         "Advanced sync"},
        {Tab::advanced,
         {Detail::dataManagement(), Detail::dataManagementDetail(DataManagementItem::sentry)},
         "DataManagementPreferencesDetailViewController",
         "Data management"},
        {Tab::advanced,
         {Detail::synchroRules(), Detail::synchroRulesDetail(SynchroRulesItem::files)},
         "SynchroRulesPreferencesDetailViewController",
         "Files to exclude"},
        {Tab::advanced,
         {Detail::synchroRules(), Detail::synchroRulesDetail(SynchroRulesItem::apps)},
         "SynchroRulesPreferencesDetailViewController",
         "App to exclude"},
        {Tab::accounts,
         {Detail::syncedLumora(kDrive, 1), Detail::blacklist(1, 3040, 5, QStringLiteral("12"))},
         "BlacklistPreferencesViewController",
         "Manage synchronization"},
    };
    open();
    // The toolbar keeps its height with or without the go-back button: the page never moves.
    const int contentTop = split().mapTo(window.get(), QPoint(0, 0)).y();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host);
        router().setCurrentTab(c.tab);
        for (const Detail &detail : c.details)
            router().append(detail);
        TestSupport::drainEvents();
        EXPECT_EQ(pageName(), c.host);
        EXPECT_EQ(window->windowTitle(), c.title);
        // Expected exactly when the case appended something, that is, when the page is not a root.
        EXPECT_EQ(goBackShown(), !c.details.empty());
        EXPECT_EQ(split().mapTo(window.get(), QPoint(0, 0)).y(), contentTop);
        // A tab keeps its details when it is left, so without the reset the next advanced case
        // would be stacked on the previous one.
        router().resetToDefaultState();
    }
}

TEST_F(PreferencesWindowFixture, GoingBackFromTheThirdLevelBuildsTheSecondAnew)
{
    open();
    navigate(Tab::accounts, {Detail::syncedLumora(kDrive, 1)});
    // QPointer becomes null when the widget is deleted, so the check further down shows that the
    // page was destroyed and not just hidden when the third level replaced it.
    const QPointer<QWidget> firstDrivePage = page();
    router().append(Detail::blacklist(1, 3040, 5, std::nullopt));
    TestSupport::drainEvents();
    ASSERT_EQ(pageName(), "BlacklistPreferencesViewController");
    EXPECT_TRUE(firstDrivePage.isNull());
    ASSERT_TRUE(goBackShown());

    goBack()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(pageName(), "SyncedLumoraPreferencesViewController");
    // Three entries less one: the accounts root and the drive page remain.
    EXPECT_EQ(router().currentPath().details.size(), 2);

    goBack()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(pageName(), "AccountsPreferencesViewController");
    EXPECT_FALSE(goBackShown()) << "no going back at a root";
    // The path already consists of the root alone, and removing one more entry must leave that
    // root in place.
    router().removeLast(1);
    EXPECT_EQ(router().currentPath(), Path<Tab>(Tab::accounts, {Detail::accounts()}));
}

// Each tab remembers its own depth. Clicking the entry of the current tab does not return it to
// its root, and leaving for General and coming back lands on the third level again.
TEST_F(PreferencesWindowFixture, TheShownTabsEntryKeepsItsPageAndATabLeftOnADetailComesBackToIt)
{
    open();
    click(Tab::advanced);
    EXPECT_EQ(pageName(), "AdvancedPreferencesViewController");
    router().append(Detail::synchroRules());
    router().append(Detail::synchroRulesDetail(SynchroRulesItem::files));
    TestSupport::drainEvents();

    click(Tab::advanced);
    EXPECT_EQ(pageName(), "SynchroRulesPreferencesDetailViewController") << "the current tab's entry keeps the page";
    click(Tab::general);
    EXPECT_EQ(pageName(), "GeneralPreferencesViewController");
    click(Tab::advanced);
    EXPECT_EQ(pageName(), "SynchroRulesPreferencesDetailViewController");
    EXPECT_EQ(window->windowTitle(), "Files to exclude");
}

TEST_F(PreferencesWindowFixture, ATabSetElsewhereSelectsItsRowWithOnePathChange)
{
    open();
    int paths = 0;
    const Platform::Cancellable counting = router().currentPathPublisher().sink([&](const auto &) { ++paths; });
    // Starts the count after subscribing, so a current value delivered on subscription is not
    // taken for a change.
    paths = 0;
    router().setCurrentTab(Tab::accounts);
    TestSupport::drainEvents();
    EXPECT_EQ(selectedRow(), row(Tab::accounts).row());
    EXPECT_EQ(pageName(), "AccountsPreferencesViewController");
    // The sidebar selects its row in response to the path. If that selection wrote the tab back to
    // the router, a second change would be counted here.
    EXPECT_EQ(paths, 1);
}

TEST_F(PreferencesWindowFixture, TheArrowsSwitchTabsAndTabEntersThePage)
{
    open();
    // QApplication::focusWidget() reports a widget only when one of the application's windows is
    // active, so the window is activated before focus is set.
    window->activateWindow();
    outline()->setFocus();
    QTest::keyClick(outline(), Qt::Key_Down);
    TestSupport::drainEvents();
    EXPECT_EQ(router().currentPath().mainTab, Tab::accounts);
    EXPECT_EQ(pageName(), "AccountsPreferencesViewController");

    QTest::keyClick(outline(), Qt::Key_Tab);
    QWidget *focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // Focus may land on the page or on any control inside it, since the test does not fix which
    // one comes first.
    EXPECT_TRUE(focused == page() || page()->isAncestorOf(focused)) << qPrintable(focused->objectName());
}

// The three totals move together: one load on opening, a second after close and show, a third
// after minimising and restoring.
TEST_F(PreferencesWindowFixture, TheDataLoadsEachTimeTheWindowComesBackButNotWhileItStays)
{
    open();
    EXPECT_EQ(settingsRefreshes(), 1);
    EXPECT_EQ(exclusionLoads(), 1);
    EXPECT_EQ(services.cache->reads.count(QStringLiteral("getUsers()")), 1);

    navigate(Tab::advanced, {Detail::debug()});
    // Showing and raising a window that is already visible must not count as coming back.
    window->show();
    window->raise();
    TestSupport::drainEvents();
    EXPECT_EQ(settingsRefreshes(), 1) << "no load on a page change or while visible";

    window->close();
    window->show();
    TestSupport::drainEvents();
    EXPECT_EQ(settingsRefreshes(), 2);
    EXPECT_EQ(exclusionLoads(), 2);

    // Minimising does not close the window, yet restoring it loads again like a reopening.
    window->setWindowState(Qt::WindowMinimized);
    TestSupport::drainEvents();
    window->setWindowState(Qt::WindowNoState);
    TestSupport::drainEvents();
    EXPECT_EQ(settingsRefreshes(), 3);
    EXPECT_EQ(exclusionLoads(), 3);
    EXPECT_EQ(services.cache->reads.count(QStringLiteral("getUsers()")), 3);
}

TEST_F(PreferencesWindowFixture, TheUsersAreFollowedOnlyWhileTheWindowIsOnScreen)
{
    // Builds a whole tree keyed by database id, so each publish replaces the previous users
    // instead of adding to them.
    const auto users = [](std::initializer_list<qint32> dbIds) {
        LumoraTest::FakeSynchroCache::Users tree;
        for (const qint32 dbId : dbIds)
            tree.set(dbId, LumoraTest::makeUser(dbId));
        return tree;
    };
    open();
    services.cache->publish(users({1}));
    TestSupport::drainEvents();
    EXPECT_EQ(split().viewModel().users().size(), 1);

    window->close();
    // Published while nobody follows. The later show must pick up both users from the cache
    // without another publish.
    services.cache->publish(users({1, 2}));
    TestSupport::drainEvents();
    EXPECT_EQ(split().viewModel().users().size(), 1) << "not followed while closed";
    window->show();
    TestSupport::drainEvents();
    EXPECT_EQ(split().viewModel().users().size(), 2);
}

TEST_F(PreferencesWindowFixture, TheFrameAndTheSplitRoundTripThroughTheirKeys)
{
    // The settings come from the same container for both windows, which is how the second one can
    // find what the first one stored.
    const auto settings = services.container().resolve<Platform::Settings>();
    open();
    // Within the minimum of 600 by 300 and the maximum of 1000 by 1000, so the limits cannot alter
    // the size between saving and restoring.
    window->resize(820, 480);
    // QSplitter stores its handle width in its saved state, so an unusual width shows that the
    // state was really restored and not just laid out afresh.
    split().splitView()->setHandleWidth(7);
    // Changing the handle width does not emit splitterMoved, so the signal is sent by hand in
    // place of a user's drag.
    Q_EMIT split().splitView()->splitterMoved(PreferencesSplitViewController::sidebarWidth, 1);
    window->close();
    EXPECT_FALSE(settings->value(Platform::SettingsKeys::preferencesWindowFrame).isEmpty());
    EXPECT_FALSE(settings->value(Platform::SettingsKeys::preferencesSplitViewAutoSave).isEmpty());

    open();
    EXPECT_EQ(window->size(), QSize(820, 480));
    EXPECT_EQ(split().splitView()->handleWidth(), 7);
}
