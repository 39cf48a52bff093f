/*
 * Runs a real MainViewController inside a QMainWindow over fake caches, a settable synchro state
 * and a scripted query engine, and checks the resulting widgets, requests, events and logs. Each
 * test builds a MainViewWorld, may replace its seeded cache or state, and then calls open(), which
 * creates the controller and shows the window. After that a test drives it through the router, a
 * published state or a click. Work is queued, so TestSupport::drainEvents() generally has to run
 * between such a step and the check of its effect.
 */
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarViewController.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include "Platform/Settings/SettingsKeys.h"

#include "support/AppearancePalette.h"
#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QDataStream>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;

namespace MainViewControllerTests {

// The main window's content in a window of its own, over one synchronisation (5) of one drive.
struct MainViewWorld {
    // The state is assigned rather than published because no controller exists yet to be told. A
    // test that needs another starting point overwrites the cache or the state before open().
    MainViewWorld()
    {
        const LumoraTest::FakeSynchroCache::Users users = LumoraTest::familyDriveUsers();
        frame.cache->store(users);
        observers.state->state = UISynchroState(0, UISynchroStatus::idle, 5, true);
    }

    // Must run before paneName() or any use of controller. The window takes ownership of the
    // controller through setCentralWidget, so the raw pointer is never deleted here. Draining at
    // the end lets the first layout and queued updates finish before the caller looks.
    MainViewController &open()
    {
        controller = new MainViewController(frame.reporting.container);
        window.setCentralWidget(controller);
        window.resize(900, 600);
        window.show();
        TestSupport::drainEvents();
        return *controller;
    }

    // Searches the whole window by object name and gives null when nothing matches, so callers
    // assert the result before using it.
    QToolButton *button(const QString &name) const { return window.findChild<QToolButton *>(name); }

    // Gives an empty string when the current pane is not a TitledViewController or has no page, so
    // a wrong pane shows up as a failed comparison and not as a crash.
    QString paneName() const
    {
        auto *pane = qobject_cast<TitledViewController *>(controller->currentContentViewController());
        QWidget *page = pane ? pane->contentView() : nullptr;
        // A page taller than the window sits in a scroll area.
        if (auto *scroll = qobject_cast<QScrollArea *>(page))
            page = scroll->widget();
        return page ? page->objectName() : QString();
    }

    // Stays the first member: the references below bind to its parts, and members are destroyed in
    // reverse order, so the window and its controller are gone before the fakes they work with.
    LumoraTest::MainFrameWorld frame;
    LumoraTest::RecordingSynchroObservers &observers = frame.observers;
    std::shared_ptr<LumoraTest::FakeConversionCacheObservable> &conversions = frame.conversions;
    std::shared_ptr<LumoraTest::ScriptedQueryFetcher> &engine = frame.engine;
    QMainWindow window;
    MainViewController *controller = nullptr;
};

// One path below the home tab and the object name of the page it should show. With several details
// the last one decides: activities followed by errors gives ErrorsView.
struct PaneCase {
    const char *name;
    QList<MainViewDetail> details;
    const char *pane;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PaneCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const PaneCase &c, std::ostream *os)
{
    *os << c.name;
}

class MainViewPaneTest : public testing::TestWithParam<PaneCase> {};

} // namespace MainViewControllerTests

using namespace MainViewControllerTests;

TEST_P(MainViewPaneTest, EveryPathBuildsANewPaneOfItsLastPage)
{
    const auto &c = GetParam();
    MainViewWorld w;
    w.open();
    w.frame.router->setCurrentPath(Path<MainViewTab>(MainViewTab::home, c.details));
    TestSupport::drainEvents();
    EXPECT_EQ(w.paneName(), QString::fromLatin1(c.pane));

    // The same path is set a second time, and the controller must still differ. Skipping the
    // rebuild for an equal path would fail here.
    QWidget *first = w.controller->currentContentViewController();
    w.frame.router->setCurrentPath(Path<MainViewTab>(MainViewTab::home, c.details));
    TestSupport::drainEvents();
    EXPECT_NE(w.controller->currentContentViewController(), first);
}

// An empty path and a blockingError path without an error in the cache both fall back to HomeView.
// The names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Table, MainViewPaneTest,
    testing::Values(PaneCase{"none", {}, "HomeView"}, PaneCase{"home", {MainViewDetail::home()}, "HomeView"},
                    PaneCase{"activities", {MainViewDetail::activities()}, "ActivitiesView"},
                    PaneCase{"storage", {MainViewDetail::storage()}, "StorageView"},
                    PaneCase{"blockingErrorWithoutError", {MainViewDetail::blockingError()}, "HomeView"},
                    PaneCase{"errors", {MainViewDetail::activities(), MainViewDetail::errors()}, "ErrorsView"},
                    PaneCase{"conflictsList", {MainViewDetail::conflictsList()}, "ConflictsListView"},
                    PaneCase{"quickConflictsResolution",
                             {MainViewDetail::conflictsList(), MainViewDetail::quickConflictsResolution({})},
                             "QuickConflictsResolutionView"}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(MainViewControllerTest, AHomePageTallerThanTheWindowScrollsInsteadOfSqueezingItsRows)
{
    MainViewWorld w;
    w.open();
    // Shrinks the height from 600 to 400 so that the home page no longer fits and has to scroll.
    w.window.resize(900, 400);
    TestSupport::drainEvents();

    const QList<QAbstractButton *> links =
        w.controller->findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^ExternalLinkButton_")));
    // The count is asserted first, since the loop below would pass without checking anything on an
    // empty list.
    ASSERT_EQ(links.size(), 4);
    for (QAbstractButton *link : links)
        EXPECT_GE(link->height(), link->minimumSizeHint().height()) << link->objectName().toStdString();
    auto *scroll = w.controller->findChild<QScrollArea *>(QStringLiteral("homeScrollArea"));
    ASSERT_NE(scroll, nullptr);
    // A scroll bar maximum above zero means the page is taller than its viewport.
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
}

TEST(MainViewControllerTest, TheToolbarHoldsItsNamedButtonsAndPauseResumeFollowsTheState)
{
    MainViewWorld w;
    w.open();
    QToolButton *help = w.button(QStringLiteral("HelpButton"));
    QToolButton *pauseResume = w.button(QStringLiteral("PauseResumeButton"));
    ASSERT_NE(help, nullptr);
    ASSERT_NE(pauseResume, nullptr);
    ASSERT_NE(w.button(QStringLiteral("SettingsButton")), nullptr);
    ASSERT_NE(w.button(QStringLiteral("SearchButton")), nullptr);
    EXPECT_EQ(help->defaultAction()->text(), QStringLiteral("Help"));
    EXPECT_EQ(pauseResume->defaultAction()->text(), QStringLiteral("Pause"));

    // Publishing, unlike assigning the state, notifies the observers, so the label changes from
    // Pause to Start without a click.
    w.observers.state->publish(UISynchroState(0, UISynchroStatus::paused, 5, true));
    TestSupport::drainEvents();
    EXPECT_EQ(pauseResume->defaultAction()->text(), QStringLiteral("Start"));
    EXPECT_TRUE(pauseResume->isEnabled());

    // Synchronisation 5 is now being converted, which disables the button although the paused
    // state alone left it enabled.
    w.conversions->set({5});
    TestSupport::drainEvents();
    EXPECT_FALSE(pauseResume->isEnabled());

    int preferences = 0;
    QObject::connect(w.controller, &MainViewController::openPreferencesWindow, [&preferences] { ++preferences; });
    w.button(QStringLiteral("SettingsButton"))->click();
    EXPECT_EQ(preferences, 1);
    help->click();
    // The opener keeps a list of what it was asked to open, so one click on Help leaves exactly
    // one entry.
    ASSERT_EQ(w.frame.opener->opened.size(), 1);
}

TEST(MainViewControllerTest, WithoutASynchronisationPauseResumeLooksDisabled)
{
    MainViewWorld w;
    // Both seeds are replaced before open(): no users in the cache and no synchronisation id in
    // the state, so the button is disabled from the first display.
    w.frame.cache->store(LumoraTest::FakeSynchroCache::Users());
    w.observers.state->state = UISynchroState(0, UISynchroStatus::idle, std::nullopt, false);
    w.open();
    QToolButton *pauseResume = w.button(QStringLiteral("PauseResumeButton"));
    ASSERT_NE(pauseResume, nullptr);
    EXPECT_FALSE(pauseResume->isEnabled());
}

TEST(MainViewControllerTest, PauseOrStartIsChosenFromTheStatusWhenTheTaskRuns)
{
    MainViewWorld w;
    w.open();
    // Both requests get a scripted reply, so either choice would succeed and only the list of sent
    // numbers tells which one was made.
    w.engine->replyEmpty(RequestNum::SYNC_STOP);
    w.engine->replyEmpty(RequestNum::SYNC_START);
    ASSERT_TRUE(w.controller->viewModel().currentSynchro().has_value());

    w.observers.state->publish(UISynchroState(0, UISynchroStatus::paused, 5, true));
    TestSupport::drainEvents();
    // At this moment the status is paused, which would mean SYNC_START. The toggle only queues its
    // work; the status is changed to running before the queue is drained, so the task reads
    // running and sends SYNC_STOP. The change is not published, so only a fresh read of the state
    // can see it.
    w.controller->togglePauseResume();
    // The engine reports running before the click is handled.
    w.observers.state->state = UISynchroState(0, UISynchroStatus::running, 5, true);
    TestSupport::drainEvents();

    EXPECT_TRUE(w.engine->sentNumbers().contains(RequestNum::SYNC_STOP));
    EXPECT_FALSE(w.engine->sentNumbers().contains(RequestNum::SYNC_START));
    EXPECT_TRUE(w.frame.events().contains(QStringLiteral("startPauseButton/pauseSync")));
}

TEST(MainViewControllerTest, AFailedToggleIsLogged)
{
    MainViewWorld w;
    w.open();
    // A stopped synchronisation makes the toggle choose SYNC_START, which the engine then refuses.
    w.engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::SystemError);
    w.observers.state->publish(UISynchroState(0, UISynchroStatus::stopped, 5, true));
    TestSupport::drainEvents();
    w.controller->togglePauseResume();
    TestSupport::drainEvents();
    // The event is recorded even though the request fails.
    EXPECT_TRUE(w.frame.events().contains(QStringLiteral("startPauseButton/startSync")));
    bool logged = false;
    // Only the start of each message is compared, so whatever detail follows the failure line may
    // vary.
    for (const QString &message : w.frame.reporting.logMessages())
        logged = logged || message.startsWith(SynchroActionOrigin::pauseResumeButton().failureLine());
    EXPECT_TRUE(logged);
}

TEST(MainViewControllerTest, TheSearchSheetClosesOnEscapeAndLeavesNoMonitor)
{
    MainViewWorld w;
    MainViewController &controller = w.open();
    // The sheet needs a current synchronisation context; without one showSearchSheet() creates
    // nothing.
    ASSERT_TRUE(controller.viewModel().currentSynchroContext().has_value());

    w.button(QStringLiteral("SearchButton"))->click();
    TestSupport::drainEvents();
    // A QPointer turns null when its widget is deleted, which lets the check after Escape tell a
    // destroyed sheet from one that is merely hidden.
    QPointer<QWidget> sheet = controller.searchSheet();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(controller.hasSearchSheetMonitor());
    ASSERT_NE(sheet->findChild<QWidget *>(QStringLiteral("SearchSheetView")), nullptr);

    // The key goes to the text field, where the user would be typing, so Escape has to work from
    // inside the sheet's content.
    QTest::keyClick(sheet->findChild<QWidget *>(QStringLiteral("searchText")), Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull());
    EXPECT_FALSE(controller.hasSearchSheetMonitor());

    // Closed by its own window, the sheet takes its monitor along too.
    controller.showSearchSheet();
    TestSupport::drainEvents();
    controller.searchSheet()->close();
    TestSupport::drainEvents();
    EXPECT_FALSE(controller.hasSearchSheetMonitor());
}

TEST(MainViewControllerTest, TheSearchSheetIsADialogOverTheWindowWithItsFieldFocused)
{
    MainViewWorld w;
    MainViewController &controller = w.open();
    controller.showSearchSheet();
    TestSupport::drainEvents();
    auto *sheet = qobject_cast<QDialog *>(controller.searchSheet());
    ASSERT_NE(sheet, nullptr);
    // The parent may be any widget inside the main window, so the comparison is made on its
    // top-level window.
    EXPECT_EQ(sheet->parentWidget()->window(), &w.window);
    EXPECT_EQ(sheet->minimumSize(), QSize(600, 368));
    EXPECT_FALSE(sheet->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(sheet->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(sheet->windowModality(), Qt::NonModal);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Search your files"));
    // focusWidget() names the child that holds focus within the sheet, even if the sheet is not
    // the active window, so the result does not depend on the desktop.
    EXPECT_EQ(sheet->focusWidget(), sheet->findChild<QLineEdit *>(QStringLiteral("searchText")));
    EXPECT_EQ(sheet->findChild<QWidget *>(QStringLiteral("SearchSheetView"))->minimumSize(), QSize(0, 0))
        << "the host sets the size, not the view";
}

TEST(MainViewControllerTest, ClicksInTheSearchFieldsOwnMenuStayWithTheSheet)
{
    MainViewWorld w;
    MainViewController &controller = w.open();
    controller.showSearchSheet();
    TestSupport::drainEvents();
    QPointer<QWidget> sheet = controller.searchSheet();
    ASSERT_FALSE(sheet.isNull());
    auto *field = sheet->findChild<QLineEdit *>(QStringLiteral("searchText"));
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("report"));

    // The field's own context menu: a popup window of its own.
    QContextMenuEvent opening(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers directly, with the position given both in the field's own and in global
    // coordinates. The menu becomes a child of the field, which is how it is found below.
    QCoreApplication::sendEvent(field, &opening);
    TestSupport::drainEvents();
    QPointer<QMenu> menu = field->findChild<QMenu *>();
    ASSERT_FALSE(menu.isNull());
    ASSERT_TRUE(menu->isVisible());
    // Proves the premise: the menu is a separate window, so a click in it lies outside the sheet's
    // window and could be mistaken for a click elsewhere.
    ASSERT_NE(menu->window(), sheet->window());
    QAction *selectAll = nullptr;
    // The mnemonic ampersand is removed before comparing, and only the beginning is matched
    // because the text may go on with a shortcut.
    for (QAction *action : menu->actions())
        if (action->text().remove(u'&').startsWith(QStringLiteral("Select All")))
            selectAll = action;
    ASSERT_NE(selectAll, nullptr);

    // The action's rectangle is in the menu's coordinates, which are also what the mouse calls
    // expect.
    const QPoint onSelectAll = menu->actionGeometry(selectAll).center();
    QTest::mousePress(menu, Qt::LeftButton, {}, onSelectAll);
    QTest::mouseRelease(menu, Qt::LeftButton, {}, onSelectAll);
    TestSupport::drainEvents();
    EXPECT_FALSE(sheet.isNull()) << "the sheet stays open";
    EXPECT_TRUE(controller.hasSearchSheetMonitor());
    // The whole text is selected only if the action really ran, so a sheet that stays open by
    // swallowing the click would fail here.
    EXPECT_EQ(field->selectedText(), QStringLiteral("report")) << "the menu got the click";

    // Escape in a menu of the sheet closes the menu, not the sheet.
    QCoreApplication::sendEvent(field, &opening);
    TestSupport::drainEvents();
    // Looked up again because the first menu may have been deleted when it closed.
    menu = field->findChild<QMenu *>();
    ASSERT_TRUE(menu && menu->isVisible());
    QTest::keyClick(menu, Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_FALSE(sheet.isNull());
    // Either outcome counts as closed, whether the menu was deleted or only hidden.
    EXPECT_TRUE(menu.isNull() || !menu->isVisible());
}

TEST(MainViewControllerTest, TheBlockingPaneIsBuiltFromTheCurrentErrorAndRebuiltWhenItChanges)
{
    MainViewWorld w;
    // The family drive's synchronisation 5, stopped by an error of this kind.
    const auto withError = [](BlockingSynchroError kind) {
        // The ids have to link up: synchronisation 5 belongs to drive 40, which belongs to account
        // 10 of user 1.
        Synchro synchro = LumoraTest::makeSynchro(5, 40);
        synchro.latestError = kind;
        Drive drive = LumoraTest::makeDrive(40, 10, 1);
        drive.name = QStringLiteral("Family");
        drive.synchros.set(5, synchro);
        LumoraTest::FakeSynchroCache::Users users;
        users.set(1, LumoraTest::withAccounts(LumoraTest::makeUser(1),
                                              {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
        return users;
    };
    // The error is in the cache before open(), so the blocking pane must already be the first one
    // shown, and the router must follow to its tab.
    w.frame.cache->store(withError(BlockingSynchroError::maintenance));
    w.open();
    const auto blockingView = [&] { return w.controller->findChild<BlockingErrorView *>(); };
    ASSERT_NE(blockingView(), nullptr);
    EXPECT_EQ(BlockingSynchroError::Case(blockingView()->blockingError().error), BlockingSynchroError::maintenance);
    EXPECT_EQ(w.frame.router->currentPath().mainTab, MainViewTab::blockingError);
    // Held as a QPointer because the rebuild may delete this view, after which the pointer reads
    // null instead of dangling.
    const QPointer<BlockingErrorView> first = blockingView();

    // The same synchronisation now has another error. The check for a non-null view comes first,
    // so the inequality that follows compares a real new view with the old one.
    w.frame.cache->publish(withError(BlockingSynchroError::asleep));
    TestSupport::drainEvents();
    ASSERT_NE(blockingView(), nullptr);
    EXPECT_NE(blockingView(), first.data());
    EXPECT_EQ(BlockingSynchroError::Case(blockingView()->blockingError().error), BlockingSynchroError::asleep);
    EXPECT_EQ(blockingView()->findChild<QPushButton *>(QStringLiteral("actionButton"))->text(),
              QStringLiteral("Wake up"));

    // This data has no blocking error, so the pane must return to home by itself; the test never
    // sets a path.
    w.frame.cache->publish(LumoraTest::familyDriveUsers());
    TestSupport::drainEvents();
    EXPECT_EQ(blockingView(), nullptr);
    EXPECT_EQ(w.paneName(), QStringLiteral("HomeView"));
}

TEST(MainViewControllerTest, WithoutASelectionThereIsNoSheet)
{
    MainViewWorld w;
    // Only the cache is emptied. The state still names synchronisation 5, so an id in the state
    // alone must not be enough to open the sheet.
    w.frame.cache->store({});
    MainViewController &controller = w.open();
    controller.showSearchSheet();
    EXPECT_EQ(controller.searchSheet(), nullptr);
    EXPECT_FALSE(controller.hasSearchSheetMonitor());
}

TEST(MainViewControllerTest, TheSidebarKeepsItsLimitsAndTheSplitIsStored)
{
    MainViewWorld w;
    MainViewController &controller = w.open();
    EXPECT_EQ(controller.sidebar()->minimumWidth(), 220);
    EXPECT_EQ(controller.sidebar()->maximumWidth(), 320);
    EXPECT_EQ(controller.splitView()->sizes().value(0), 220);
    EXPECT_FALSE(controller.splitView()->isCollapsible(0));

    // 300 lies between the limits of 220 and 320, so the sidebar can take it. setSizes does not
    // emit splitterMoved, so the signal is sent by hand to trigger the storing.
    controller.splitView()->setSizes({300, 600});
    Q_EMIT controller.splitView()->splitterMoved(300, 1);
    // The sizes are read back because the splitter fits the request to the width it has, handle
    // included, and may not give exactly 300.
    const QList<int> moved = controller.splitView()->sizes();
    ASSERT_GT(moved.value(0), 280);

    // What is stored is the moved split (the splitter's state: marker, version, then the sizes).
    const QByteArray stored = QByteArray::fromBase64(
        w.frame.settings.settings->value(Platform::SettingsKeys::mainSplitViewAutoSave).toLatin1());
    QDataStream stream(stored);
    qint32 marker = 0;
    qint32 version = 0;
    QList<int> storedSizes;
    stream >> marker >> version >> storedSizes;
    // A failed read would leave the list empty, so this also confirms that the value was decoded.
    // The two sizes are the sidebar and the content.
    ASSERT_EQ(storedSizes.size(), 2);
    EXPECT_NEAR(storedSizes.value(0), moved.value(0), 2);

    // The next appearance moves the divider back to its place all the same, within the limits.
    QMainWindow again;
    // Uses the same container and the same window size as the first controller, so neither can
    // explain a different divider position.
    auto *next = new MainViewController(w.frame.reporting.container);
    again.setCentralWidget(next);
    again.resize(w.window.size());
    again.show();
    TestSupport::drainEvents();
    // The sidebar is at 220 again, not at the roughly 300 that was just stored.
    EXPECT_EQ(next->splitView()->sizes().value(0), 220);
}

TEST(MainViewControllerTest, OnADarkDesktopTheToolbarSymbolsAreDrawnInTheDarkTextColour)
{
    // Declared before the world so that the controller is built under the dark appearance and
    // destroyed before the appearance is restored.
    const LumoraTest::ScopedAppearance dark(Appearance::dark);
    MainViewWorld w;
    w.open();
    const QColor text = asColor(ColorToken::textPrimary).resolved(Appearance::dark);
    for (const char *name : {"HelpButton", "SettingsButton", "SearchButton"}) {
        // Adds the button's name to any failure inside the loop.
        SCOPED_TRACE(name);
        QToolButton *button = w.button(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        const QImage drawn = button->grab().toImage();
        // The pixel at (1, 1), near the corner and away from the symbol, serves as the reference
        // for the ink search.
        const QColor ink = LumoraTest::strongestInk(drawn, drawn.rect(), drawn.pixelColor(1, 1));
        // Compared with a tolerance of 16, as smoothed edges can keep the drawn colour from
        // matching the token exactly.
        EXPECT_TRUE(LumoraTest::sameColor(ink, text, 16)) << qPrintable(ink.name());
    }
}
