#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Sidebar/MainSidebarViewController.h"
#include "LumoraCoreUI/Utils/Previews/PreviewHelper.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include "Platform/Settings/SettingsKeys.h"

#include "support/MainFrameWorld.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QMainWindow>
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
    MainViewWorld()
    {
        const LumoraTest::FakeSynchroCache::Users users = LumoraTest::familyDriveUsers();
        frame.cache->store(users);
        observers.state->state = UISynchroState(0, UISynchroStatus::idle, 5, true);
    }

    MainViewController &open()
    {
        controller = new MainViewController(frame.reporting.container);
        window.setCentralWidget(controller);
        window.resize(900, 600);
        window.show();
        TestSupport::drainEvents();
        return *controller;
    }

    QToolButton *button(const QString &name) const { return window.findChild<QToolButton *>(name); }

    QString paneName() const
    {
        auto *pane = qobject_cast<TitledViewController *>(controller->currentContentViewController());
        QWidget *page = pane ? pane->contentView() : nullptr;
        // A page taller than the window sits in a scroll area.
        if (auto *scroll = qobject_cast<QScrollArea *>(page))
            page = scroll->widget();
        return page ? page->objectName() : QString();
    }

    LumoraTest::MainFrameWorld frame;
    LumoraTest::RecordingSynchroObservers &observers = frame.observers;
    std::shared_ptr<LumoraTest::FakeConversionCacheObservable> &conversions = frame.conversions;
    std::shared_ptr<LumoraTest::ScriptedQueryFetcher> &engine = frame.engine;
    QMainWindow window;
    MainViewController *controller = nullptr;
};

struct PaneCase {
    const char *name;
    QList<MainViewDetail> details;
    const char *pane;
};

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

    QWidget *first = w.controller->currentContentViewController();
    w.frame.router->setCurrentPath(Path<MainViewTab>(MainViewTab::home, c.details));
    TestSupport::drainEvents();
    EXPECT_NE(w.controller->currentContentViewController(), first);
}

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
    w.window.resize(900, 400);
    TestSupport::drainEvents();

    const QList<QAbstractButton *> links =
        w.controller->findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^ExternalLinkButton_")));
    ASSERT_EQ(links.size(), 4);
    for (QAbstractButton *link : links)
        EXPECT_GE(link->height(), link->minimumSizeHint().height()) << link->objectName().toStdString();
    auto *scroll = w.controller->findChild<QScrollArea *>(QStringLiteral("homeScrollArea"));
    ASSERT_NE(scroll, nullptr);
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

    w.observers.state->publish(UISynchroState(0, UISynchroStatus::paused, 5, true));
    TestSupport::drainEvents();
    EXPECT_EQ(pauseResume->defaultAction()->text(), QStringLiteral("Start"));
    EXPECT_TRUE(pauseResume->isEnabled());

    w.conversions->set({5});
    TestSupport::drainEvents();
    EXPECT_FALSE(pauseResume->isEnabled());

    int preferences = 0;
    QObject::connect(w.controller, &MainViewController::openPreferencesWindow, [&preferences] { ++preferences; });
    w.button(QStringLiteral("SettingsButton"))->click();
    EXPECT_EQ(preferences, 1);
    help->click();
    ASSERT_EQ(w.frame.opener->opened.size(), 1);
}

TEST(MainViewControllerTest, PauseOrStartIsChosenFromTheStatusWhenTheTaskRuns)
{
    MainViewWorld w;
    w.open();
    w.engine->replyEmpty(RequestNum::SYNC_STOP);
    w.engine->replyEmpty(RequestNum::SYNC_START);
    ASSERT_TRUE(w.controller->viewModel().currentSynchro().has_value());

    w.observers.state->publish(UISynchroState(0, UISynchroStatus::paused, 5, true));
    TestSupport::drainEvents();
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
    w.engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::SystemError);
    w.observers.state->publish(UISynchroState(0, UISynchroStatus::stopped, 5, true));
    TestSupport::drainEvents();
    w.controller->togglePauseResume();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.frame.events().contains(QStringLiteral("startPauseButton/startSync")));
    bool logged = false;
    for (const QString &message : w.frame.reporting.logMessages())
        logged = logged || message.startsWith(SynchroActionOrigin::pauseResumeButton().failureLine());
    EXPECT_TRUE(logged);
}

TEST(MainViewControllerTest, TheSearchSheetClosesOnEscapeAndLeavesNoMonitor)
{
    MainViewWorld w;
    MainViewController &controller = w.open();
    ASSERT_TRUE(controller.viewModel().currentSynchroContext().has_value());

    w.button(QStringLiteral("SearchButton"))->click();
    TestSupport::drainEvents();
    QPointer<QWidget> sheet = controller.searchSheet();
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(controller.hasSearchSheetMonitor());
    ASSERT_NE(sheet->findChild<QWidget *>(QStringLiteral("SearchSheetView")), nullptr);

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

TEST(MainViewControllerTest, WithoutASelectionThereIsNoSheet)
{
    MainViewWorld w;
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

    controller.splitView()->setSizes({300, 600});
    Q_EMIT controller.splitView()->splitterMoved(300, 1);
    EXPECT_FALSE(w.frame.settings.settings->value(Platform::SettingsKeys::mainSplitViewAutoSave).isEmpty());
}
