/*
 * Drives the application delegate through launch, window opening, dock visibility, the about panel
 * and quitting, with its collaborators replaced by fakes. The fixture fills a container with
 * shared fakes, and make builds a delegate whose steps write to a list instead of starting
 * services or ending the process. A test sets its flags first, calls make and then usually
 * didFinishLaunching, and reads the lists, flags and windows afterwards. Quitting goes through a
 * coroutine that waits on a shared reply the test sends by hand, while the time-out runs on a
 * virtual clock, so no test sleeps.
 */
#include "Lumora/AppDelegate.h"
#include "Lumora/Dock/DockIconManager.h"
#include "Lumora/Engine/EngineLauncher.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/Tray/TrayIconManager.h"
#include "Lumora/UI/MainMenu/MainMenu.h"
#include "Lumora/UI/MainMenu/MainMenuModel.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "Lumora/UI/ManyDeletes/ManyDeletesModalPresenter.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/UpdateDialog/UpdateModalPresenter.h"
#include "LumoraCore/Constants/BundleInfo.h"
#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Extensions/NotificationHub.h"
#include "LumoraCore/Sentry/SentryService.h"
#include "LumoraCore/ServerBridge/Cache/UpdaterStateCache.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "Platform/Async/VirtualClock.h"
#include "support/EnglishTexts.h"
#include "support/FakeSettingsCache.h"
#include "support/FakeUpdaterRequests.h"
#include "support/LogCapture.h"
#include "support/MainWindowFakes.h"
#include "support/ManyDeletesFakes.h"
#include "support/RecordingAnalyticsTracker.h"
#include "support/RecordingURLOpener.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TemporarySettings.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>

#include <coroutine>

#include <gtest/gtest.h>

namespace {

using Lumora::AppDelegate;
using Lumora::EngineStartResult;
using Lumora::TerminationCause;

// Answers the engine check as told and keeps the arguments it was given.
struct ScriptedEngineLauncher final : Lumora::EngineLauncher {
    EngineStartResult startIfNeeded(const QStringList &ownArguments) override
    {
        asked.append(ownArguments);
        return answer;
    }
    // The default lets the launch go on, so a test that sets no answer gets a full start.
    EngineStartResult answer{EngineStartResult::Kind::alreadyRunning, {}};
    // One entry for each call, kept across launches: a test that launches several times reads the
    // last entry.
    QList<QStringList> asked;
};

// The engine's answer to a quit request, given when the test says so.
struct EngineQuitReply {
    // Both flags are set before the resume because resuming runs await_resume at once, and that
    // reads fail. Exchanging the handle for an empty one first means that a second send, such as
    // the one in the fixture's destructor, cannot resume a coroutine that has already gone on.
    void send(bool failed)
    {
        fail = failed;
        done = true;
        if (std::coroutine_handle<> handle = std::exchange(waiting, {}))
            handle.resume();
    }

    std::coroutine_handle<> waiting;
    // Stays true once sent, so a later quit in the same test would be answered straight away.
    bool done = false;
    bool fail = false;
};

// Awaiters may be copied on their way to the coroutine: the state stays in the shared reply.
struct EngineQuitReplyAwaiter {
    // A request the delegate gave up on (its time-out won) is destroyed while suspended: it must
    // not be resumed later.
    ~EngineQuitReplyAwaiter()
    {
        // Clears the handle only if it is still this awaiter's own. After a normal resume
        // suspended is empty, so the destructor leaves the reply alone, and so does that of a copy
        // that never suspended.
        if (reply && suspended && reply->waiting == suspended)
            reply->waiting = {};
    }
    // An answer sent before the wait goes straight to await_resume, without a suspension.
    bool await_ready() const { return reply->done; }
    void await_suspend(std::coroutine_handle<> handle)
    {
        suspended = handle;
        reply->waiting = handle;
    }
    // Runs on both the immediate and the resumed path. Forgetting the handle first means the
    // destructor has nothing to clear, even when the throw below unwinds the frame.
    void await_resume()
    {
        suspended = {};
        if (reply->fail)
            throw std::runtime_error("engine gone");
    }

    std::shared_ptr<EngineQuitReply> reply;
    std::coroutine_handle<> suspended;
};

// Takes the pointer by value, so the coroutine's frame keeps the reply alive while it is
// suspended. A failed reply leaves here as an exception in the returned task.
QCoro::Task<> awaitQuitReply(std::shared_ptr<EngineQuitReply> reply)
{
    // A named awaiter: this compiler destroys a temporary one in a co_await twice.
    EngineQuitReplyAwaiter awaiter{std::move(reply)};
    co_await awaiter;
}

struct AppDelegateFixture : testing::Test {
    // Factories that capture a shared pointer return that same object on each resolve, so what the
    // delegate gets is what the test drives and inspects. Those that call make_shared build an
    // object when they run, and the test keeps no handle on it.
    AppDelegateFixture()
    {
        using QuorvantixDI::Factory;
        settings.registerIn(container);
        container.store(Factory::of<Platform::Clock>([c = clock](const auto &, auto &) { return c; }));
        container.store(Factory::of<Lumora::EngineLauncher>([l = launcher](const auto &, auto &) { return l; }));
        container.store(Factory::of<Lumora::NotificationHub>([h = hub](const auto &, auto &) { return h; }));
        // The main window follows the window router.
        container.store(Factory::of<Lumora::MainWindowRouter>(
            [](const auto &, auto &) { return std::make_shared<Lumora::MainWindowRouter>(); }));
        container.store(Factory::of<Lumora::ViewRouter<Lumora::PreferencesViewTab>>(
            [r = preferencesRouter](const auto &, auto &) { return r; }));
        container.store(
            Factory::of<Lumora::SettingsCacheObservable>([c = settingsCache](const auto &, auto &) { return c; }));
        // The same cache object serves both interfaces, so the two share one state.
        container.store(Factory::of<Lumora::SettingsCaching>([c = settingsCache](const auto &, auto &) { return c; }));
        // The preferences window loads the engine's exclusion rules each time it shows.
        LumoraTest::storeScriptedEngine(container, engine);
        // Both lists are answered empty, so the preferences window has a reply to load but no
        // rules.
        engine->replyParams(Lumora::RequestNum::EXCLTEMPL_GETLIST, R"({"exclusionTemplateList":[]})");
        engine->replyParams(Lumora::RequestNum::EXCLAPP_GETLIST, R"({"applicationList":[]})");
        // Captures the fixture, so it must not be resolved after the fixture is gone. The tracker
        // it passes on is the one whose events the preferences test counts.
        container.store(Factory::of<Lumora::MatomoUtils>([this](const auto &, auto &resolver) {
            return std::make_shared<Lumora::MatomoUtils>(tracker, *settings.settings, resolver);
        }));
        mainWindowFakes.registerIn(container, settings.settings);
        // The preferences window's General page asks the updater for its state.
        container.store(Factory::of<Lumora::UpdaterRequesting>(
            [](const auto &, auto &) { return std::make_shared<LumoraTest::FakeUpdaterRequests>(); }));
        container.store(Factory::of<Lumora::UpdaterCacheObservable>(
            [](const auto &, auto &) { return std::make_shared<Lumora::UpdaterStateCache>(); }));
    }

    // When a test has already sent its reply, nothing is suspended and this send changes only the
    // flags. The delegate then goes before the members its steps point to.
    ~AppDelegateFixture() override
    {
        // A request still waiting ends while its delegate is alive, so its coroutine does too.
        engineReply->send(false);
        delegate.reset();
    }

    // Builds the delegate without launching it; callers chain didFinishLaunching. A repeated call
    // constructs the new delegate first and destroys the old one only on the assignment, so
    // pointers taken from the former delegate are dead afterwards. The default environment is
    // empty rather than that of the test process, so variables set for the test run do not reach
    // the launch.
    AppDelegate &make(QStringList arguments, QProcessEnvironment environment = QProcessEnvironment())
    {
        AppDelegate::Steps fakes;
        fakes.setupDI = [this](bool testing) { record(testing ? "setupDI(testing)" : "setupDI"); };
        fakes.makeSentryService = [this] {
            record("sentry");
            // With an empty pointer the launch has to go on without this service; the tray icon
            // and the update presenter below are left out in the same way.
            return std::unique_ptr<Lumora::SentryService>();
        };
        fakes.makeMainMenu = [this](Lumora::AppDelegating &app, Lumora::SearchSheetTarget &search) {
            record("mainMenu");
            // Read when the step runs, so withMainMenu has to be set before the launch.
            return withMainMenu
                       ? std::make_unique<Lumora::MainMenu>(
                             app, search, Lumora::MainMenuModel::sections(english.texts, QStringLiteral("Lumora")))
                       : std::unique_ptr<Lumora::MainMenu>();
        };
        fakes.makeTrayIcon = [this] {
            record("statusBar");
            // Samples the windows at the moment the icon would be made, which is how a test can
            // tell the order of the two. Both helpers read delegate, so this step has to run after
            // make has stored it.
            windowOpenAtTray = mainWindowShown() || preferencesShown();
            return std::unique_ptr<Lumora::TrayIconManager>();
        };
        fakes.makeDockIconManager = [this](Lumora::ActivationPolicy &policy) {
            record("dockIcon");
            auto manager = std::make_unique<Lumora::DockIconManager>(policy);
            // Keeps a plain pointer for comparison; ownership goes to the caller with the return.
            dockIconManager = manager.get();
            return manager;
        };
        fakes.makeUpdatePresenter = [this](Lumora::DockIconManager *dockIcon) {
            record("update");
            updateDockIcon = dockIcon;
            return std::unique_ptr<Lumora::UpdateModalPresenter>();
        };
        fakes.makeManyDeletesPresenter = [this](Lumora::AppDelegating &app, Lumora::DockIconManager *dockIcon) {
            record("manyDeletes");
            manyDeletesApp = &app;
            manyDeletesDockIcon = dockIcon;
            // The two pointers above are recorded even when no presenter is built, so the test for
            // the shared manager does not need the flag.
            if (!withManyDeletesPresenter)
                return std::unique_ptr<Lumora::ManyDeletesModalPresenter>();
            // The services are pointers to the fixture's own members, so the presenter must be
            // gone before they are.
            return std::make_unique<Lumora::ManyDeletesModalPresenter>(Lumora::ManyDeletesServices{
                &manyDeletes, &manyDeletesCoherent, settingsCache.get(), &manyDeletesRequests, settings.hosts.get(),
                &manyDeletesOpener, &english.texts, &app, dockIcon, &container});
        };
        fakes.isTrayAvailable = [this] { return trayAvailable; };
        // Not a coroutine itself: the count goes up as soon as the delegate calls it, and the
        // waiting happens in the task from awaitQuitReply.
        fakes.quitEngine = [this]() -> QCoro::Task<> {
            ++quitRequests;
            return awaitQuitReply(engineReply);
        };
        // Records the code instead of ending the process, so a second exit would show up as a
        // second entry.
        fakes.exit = [this](int code) { exitCodes.append(code); };
        // Puts a program name first, as in a real argument list; the engine launcher is expected
        // to receive it too.
        delegate = std::make_unique<AppDelegate>(
            container, AppDelegate::Launch{std::move(environment), QStringList{QStringLiteral("lumora")} + arguments},
            std::move(fakes));
        return *delegate;
    }

    void record(const char *step) { steps.append(QString::fromLatin1(step)); }

    // Also false when the window has not been built, so it can be asked at any point once make has
    // stored a delegate.
    bool mainWindowShown() const
    {
        return delegate->mainWindowIfBuilt() && delegate->mainWindowIfBuilt()->window()->isVisible();
    }
    bool preferencesShown() const
    {
        return delegate->preferencesWindow() && delegate->preferencesWindow()->isVisible();
    }

    QuorvantixDI::SimpleResolver container;
    LumoraTest::TemporarySettings settings;
    LumoraTest::LogCapture log{container};
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<ScriptedEngineLauncher> launcher = std::make_shared<ScriptedEngineLauncher>();
    std::shared_ptr<Lumora::NotificationHub> hub = std::make_shared<Lumora::NotificationHub>();
    std::shared_ptr<Lumora::ViewRouter<Lumora::PreferencesViewTab>> preferencesRouter =
        std::make_shared<Lumora::ViewRouter<Lumora::PreferencesViewTab>>(Lumora::PreferencesViewTab::general);
    std::shared_ptr<LumoraTest::FakeSettingsCache> settingsCache = std::make_shared<LumoraTest::FakeSettingsCache>();
    std::shared_ptr<LumoraTest::ScriptedQueryFetcher> engine = std::make_shared<LumoraTest::ScriptedQueryFetcher>();
    std::shared_ptr<LumoraTest::RecordingAnalyticsTracker> tracker =
        std::make_shared<LumoraTest::RecordingAnalyticsTracker>();
    bool trayAvailable = true;
    bool withMainMenu = false;
    bool withManyDeletesPresenter = false;
    LumoraTest::ScriptedManyDeletesCache manyDeletes;
    LumoraTest::SynchrosAndDrivesCache manyDeletesCoherent;
    LumoraTest::RecordingManyDeletesRequests manyDeletesRequests;
    RecordingURLOpener manyDeletesOpener;
    LumoraTest::EnglishTexts english;
    // These pointers are null until the launch steps fill them in. They own nothing, and they
    // dangle once the delegate is reset or replaced.
    Lumora::DockIconManager *dockIconManager = nullptr;
    Lumora::DockIconManager *updateDockIcon = nullptr;
    Lumora::DockIconManager *manyDeletesDockIcon = nullptr;
    Lumora::AppDelegating *manyDeletesApp = nullptr;
    int quitRequests = 0;
    // One reply for the whole test, shared by the delegates made in it.
    std::shared_ptr<EngineQuitReply> engineReply = std::make_shared<EngineQuitReply>();
    QStringList steps;
    bool windowOpenAtTray = false;
    QList<int> exitCodes;
    LumoraTest::MainWindowFakes mainWindowFakes;
    // Declared last, so it would be destroyed first even without the reset in the destructor: its
    // steps and presenters point to the members above.
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(AppDelegateFixture, InsideATestHostOnlyTheContainerIsFilled)
{
    QProcessEnvironment environment;
    environment.insert(QString::fromLatin1(AppDelegate::kTestHostVariable), QString());
    // This argument opens the main window in a normal launch. Here no window is built and the
    // engine is not even checked, so the test-host case comes before both.
    make({QStringLiteral("--synthesis")}, environment).didFinishLaunching();

    EXPECT_EQ(steps, QStringList{QStringLiteral("setupDI(testing)")});
    EXPECT_TRUE(launcher->asked.isEmpty());
    EXPECT_EQ(delegate->mainWindowIfBuilt(), nullptr);
    EXPECT_TRUE(exitCodes.isEmpty());
}

// Each outcome of the engine check: what is logged, what runs after it, how the process ends.
TEST_F(AppDelegateFixture, TheEngineCheckDecidesWhatFollows)
{
    using Kind = EngineStartResult::Kind;
    // The whole list is compared, so it fixes the order of the steps as well as their presence.
    const QStringList allSteps{QStringLiteral("setupDI"),    QStringLiteral("mainMenu"),  QStringLiteral("sentry"),
                               QStringLiteral("dockIcon"),   QStringLiteral("statusBar"), QStringLiteral("update"),
                               QStringLiteral("manyDeletes")};
    struct Case {
        const char *name;
        EngineStartResult answer;
        QString line; // logged by the delegate; empty: nothing of its own
        QStringList steps;
        QList<int> exits;
        bool handingOff;
    };
    // Only the two outcomes without an exit code run all the steps. For notFound, setupDI is the
    // one step recorded and the process ends with 1; launched stops at the same point, but ends
    // with 0 and marks the hand-off.
    const std::vector<Case> cases{
        {"running", {Kind::alreadyRunning, {}}, AppDelegate::kContinuingLaunch, allSteps, {}, false},
        {"undetermined", {Kind::undetermined, QStringLiteral("unreadable")}, QString(), allSteps, {}, false},
        {"not found", {Kind::notFound, {}}, AppDelegate::kEngineNotFound, {QStringLiteral("setupDI")}, {1}, false},
        {"failed",
         {Kind::failed, QStringLiteral("no such file")},
         AppDelegate::kEngineFailedPrefix + QStringLiteral("no such file"),
         {QStringLiteral("setupDI")},
         {1},
         false},
        {"launched", {Kind::launched, {}}, QString(), {QStringLiteral("setupDI")}, {0}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        steps.clear();
        exitCodes.clear();
        quitRequests = 0;
        launcher->answer = c.answer;
        // The log is shared by the cases. Remembering its length keeps a line from an earlier case
        // from satisfying a later one.
        const int loggedBefore = int(log.messages().size());
        make({QStringLiteral("--settings")}).didFinishLaunching();

        EXPECT_EQ(launcher->asked.last(), (QStringList{QStringLiteral("lumora"), QStringLiteral("--settings")}));
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(exitCodes, c.exits);
        EXPECT_EQ(delegate->isHandingOffToServer(), c.handingOff);
        // Nobody asks an absent or just-started engine to quit.
        EXPECT_EQ(quitRequests, 0);
        const QStringList logged = log.messages().mid(loggedBefore);
        if (!c.line.isEmpty()) {
            EXPECT_TRUE(logged.contains(c.line)) << qPrintable(logged.join('\n'));
        }
        // The --settings argument opens the preferences exactly when the launch goes on.
        EXPECT_EQ(preferencesShown(), c.exits.isEmpty());
        if (c.exits.isEmpty()) {
            EXPECT_TRUE(windowOpenAtTray) << "the window the launch asks for comes before the panel icon";
        }
    }
}

// With both arguments the main window opens and the preferences stay closed. With neither, and a
// tray available, nothing opens.
TEST_F(AppDelegateFixture, SynthesisWinsOverSettings)
{
    struct Case {
        QStringList arguments;
        bool main;
        bool preferences;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("--settings"), QStringLiteral("--synthesis")}, true, false},
        {{QStringLiteral("--synthesis")}, true, false},
        {{QStringLiteral("--settings")}, false, true},
        {{}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        make(c.arguments).didFinishLaunching();
        EXPECT_EQ(mainWindowShown(), c.main);
        EXPECT_EQ(preferencesShown(), c.preferences);
    }
}

TEST_F(AppDelegateFixture, BothPresentersShareTheOneDockIconManagerAndTheDelegate)
{
    make({}).didFinishLaunching();
    ASSERT_NE(dockIconManager, nullptr);
    EXPECT_EQ(updateDockIcon, dockIconManager);
    EXPECT_EQ(manyDeletesDockIcon, dockIconManager);
    // The cast yields the address of the delegate's AppDelegating part, which is what the step was
    // given.
    EXPECT_EQ(manyDeletesApp, static_cast<Lumora::AppDelegating *>(delegate.get()));
}

// Each window the delegate opens makes the application a windowed one; closing the last of them
// makes it tray-only again, one turn later.
TEST_F(AppDelegateFixture, OpeningAWindowShowsTheDockIconAndClosingTheLastHidesIt)
{
    using Kind = Lumora::ActivationPolicy::Kind;
    struct Case {
        const char *name;
        // This runs before window, since a window can be looked up only once it has been built.
        std::function<void(AppDelegate &)> open;
        std::function<QWidget *(AppDelegate &)> window;
    };
    const std::vector<Case> cases{
        {"main", [](AppDelegate &d) { d.openMainWindow(); },
         [](AppDelegate &d) -> QWidget * { return d.mainWindowIfBuilt()->window(); }},
        {"preferences", [](AppDelegate &d) { d.openPreferencesWindow(); },
         [](AppDelegate &d) { return d.preferencesWindow(); }},
        {"onboarding", [](AppDelegate &d) { d.openOnboardingWindow(); },
         [](AppDelegate &d) { return d.onboardingWindow(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        make({}).didFinishLaunching();
        EXPECT_EQ(delegate->activationPolicy().current(), Kind::accessory) << "tray-only at start";
        c.open(*delegate);
        EXPECT_EQ(delegate->activationPolicy().current(), Kind::regular);
        c.window(*delegate)->close();
        EXPECT_EQ(delegate->activationPolicy().current(), Kind::regular) << "decided one turn later";
        TestSupport::drainEvents();
        // Collected for the failure message only: it names the windows that are still open or
        // minimised.
        QStringList shown;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible() || window->isMinimized())
                shown << window->objectName() + QStringLiteral("/") + window->metaObject()->className();
        EXPECT_EQ(delegate->activationPolicy().current(), Kind::accessory) << qPrintable(shown.join(' '));
    }
}

// However the user left the main window, a many-deletions question brings it back and sits on it.
TEST_F(AppDelegateFixture, AManyDeletionsQuestionOpensAndRaisesAHiddenOrMinimisedMainWindow)
{
    struct Case {
        const char *name;
        // Empty for the case where the main window is not opened beforehand.
        std::function<void(QWidget &)> leave;
    };
    const std::vector<Case> cases{
        {"never opened", nullptr},
        {"closed", [](QWidget &window) { window.close(); }},
        {"minimised", [](QWidget &window) { window.showMinimized(); }},
    };
    withManyDeletesPresenter = true;
    // The same number comes first in the notification sent below.
    manyDeletesCoherent.addSynchrosWithDrives({1});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        make({}).didFinishLaunching();
        if (c.leave) {
            delegate->openMainWindow();
            c.leave(*delegate->mainWindowIfBuilt()->window());
            TestSupport::drainEvents();
        }
        // A second, active window gives the question a wrong parent to pick. It deletes itself on
        // close, so the raw pointer must not be used after that.
        QWidget *other = new QWidget;
        other->setAttribute(Qt::WA_DeleteOnClose);
        other->show();
        QApplication::setActiveWindow(other);

        manyDeletes.notifications.send(
            Lumora::ManyDeletesNotification{1, static_cast<LMC::TooManyDeletesNotificationType>(2), 1500});
        TestSupport::drainEvents();
        ASSERT_NE(delegate->manyDeletesPresenter(), nullptr);
        // The box may be deleted once it is answered; a QPointer then turns null instead of
        // dangling.
        QPointer<QMessageBox> question = delegate->manyDeletesPresenter()->currentAlert();
        ASSERT_TRUE(question);
        QMainWindow *mainWindow = delegate->mainWindowIfBuilt()->window();
        EXPECT_TRUE(mainWindow->isVisible());
        EXPECT_FALSE(mainWindow->isMinimized());
        EXPECT_EQ(question->parentWidget(), mainWindow) << "a sheet on the main window, not on the other window";
        question->reject();
        TestSupport::drainEvents();
        other->close();
        // Without this the next make would construct a second delegate while this one still
        // exists, both using the same fakes.
        delegate.reset();
    }
}

TEST_F(AppDelegateFixture, TheMainMenuIsInstalledOnTheWindowsAndQuitsThroughTheOneQuitPath)
{
    // Has to precede the launch. The --synthesis argument makes sure there is a main window whose
    // menu bar can be read.
    withMainMenu = true;
    make({QStringLiteral("--synthesis")}).didFinishLaunching();
    ASSERT_NE(delegate->mainMenu(), nullptr);
    QAction *quit = delegate->mainMenu()->action(Lumora::MainMenuAction::quit);
    ASSERT_NE(quit, nullptr);

    QMenuBar *bar = delegate->mainWindowIfBuilt()->window()->menuBar();
    QStringList titles;
    for (QAction *menu : bar->actions())
        titles << menu->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Application"), QStringLiteral("File"), QStringLiteral("Edit"),
                                   QStringLiteral("View"), QStringLiteral("Window")}));
    delegate->openPreferencesWindow();
    // The preferences window needs a menu bar of its own, not just the main window.
    EXPECT_NE(delegate->preferencesWindow()->findChild<QMenuBar *>(), nullptr);

    quit->trigger();
    EXPECT_EQ(quitRequests, 1) << "a user's quit asks the engine";
    engineReply->send(false);
    TestSupport::drainEvents();
    EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(AppDelegateFixture, WithoutATrayTheMainWindowOpensAtStart)
{
    // With a tray and no arguments nothing opens, so the window seen here comes from the missing
    // tray alone.
    trayAvailable = false;
    make({}).didFinishLaunching();
    EXPECT_TRUE(mainWindowShown());
}

TEST_F(AppDelegateFixture, TheWindowNotificationsReachTheWindows)
{
    // This launch opens no window of its own, so the ones seen below were opened by the
    // notifications.
    make({}).didFinishLaunching();
    hub->bringSettingsToFront();
    EXPECT_TRUE(preferencesShown());
    hub->bringAllWindowsToFront();
    EXPECT_TRUE(mainWindowShown());
}

TEST_F(AppDelegateFixture, PreferencesReopenOnTheirDefaultPageOnlyWhenHidden)
{
    make({}).didFinishLaunching();
    delegate->openPreferencesWindow();
    // Moves off the general page, so that a reset can be told from a page that was merely kept.
    preferencesRouter->setCurrentTab(Lumora::PreferencesViewTab::advanced);

    delegate->openPreferencesWindow();
    EXPECT_EQ(preferencesRouter->currentPath().mainTab, Lumora::PreferencesViewTab::advanced) << "kept while visible";

    delegate->preferencesWindow()->hide();
    delegate->openPreferencesWindow();
    EXPECT_EQ(preferencesRouter->currentPath().mainTab, Lumora::PreferencesViewTab::general) << "reset when hidden";

    preferencesRouter->setCurrentTab(Lumora::PreferencesViewTab::advanced);
    delegate->preferencesWindow()->setWindowState(Qt::WindowMinimized);
    delegate->openPreferencesWindow();
    EXPECT_EQ(preferencesRouter->currentPath().mainTab, Lumora::PreferencesViewTab::general) << "reset when minimised";
    EXPECT_FALSE(delegate->preferencesWindow()->isMinimized()) << "and brought back";

    // Held to the end of the body because the loop reads the recorded list too.
    std::lock_guard lock(tracker->mutex);
    // The four are the first opening, the one while visible, the one after hiding and the one
    // after minimising.
    ASSERT_EQ(tracker->tracked.size(), 4u) << "every opening is recorded";
    for (const auto &event : tracker->tracked) {
        EXPECT_EQ(event.category, QStringLiteral("navBar"));
        EXPECT_EQ(event.action, QStringLiteral("click"));
        EXPECT_EQ(event.name, QStringLiteral("openSettings"));
    }
}

TEST_F(AppDelegateFixture, TheOnboardingWindowIsBuiltAfreshAfterItCloses)
{
    make({}).didFinishLaunching();
    delegate->openOnboardingWindow();
    QWidget *first = delegate->onboardingWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    // Opening again while it is shown must give back the same window rather than a second one.
    delegate->openOnboardingWindow();
    EXPECT_EQ(delegate->onboardingWindow(), first);
    first->close();
    TestSupport::drainEvents();
    // The old pointer may be dangling by now, so it is the delegate's own answer that is checked.
    EXPECT_EQ(delegate->onboardingWindow(), nullptr);
}

TEST_F(AppDelegateFixture, TheOnboardingWindowGoesWithTheDelegate)
{
    make({}).didFinishLaunching();
    delegate->openOnboardingWindow();
    QPointer<QWidget> window = delegate->onboardingWindow();
    ASSERT_NE(window, nullptr);
    // It draws with the container's services, which may go right after the delegate.
    delegate.reset();
    // No events are drained in between: the window must be gone as soon as reset returns, so a
    // deferred deletion would fail here.
    EXPECT_EQ(window, nullptr);
}

TEST_F(AppDelegateFixture, AUsersQuitWaitsForTheEnginesReply)
{
    make({}).didFinishLaunching();
    delegate->requestTerminate(TerminationCause::userQuit);
    EXPECT_EQ(quitRequests, 1);
    // Short of the time-out, so neither the reply nor the clock has ended the wait yet.
    clock->advance(std::chrono::seconds(2));
    EXPECT_TRUE(exitCodes.isEmpty());
    engineReply->send(false);
    // What follows the wait may need a turn of the event loop, so pending events run before the
    // exit code is read.
    TestSupport::drainEvents();
    EXPECT_EQ(exitCodes, QList<int>{0});
    // Moves the clock past the original deadline, to 2 seconds plus the whole time-out after the
    // request. A timer still running would add a second exit code.
    clock->advance(AppDelegate::kEngineQuitTimeout);
    EXPECT_EQ(exitCodes, QList<int>{0}) << "the time-out no longer fires";
}

TEST_F(AppDelegateFixture, AFailedQuitRequestEndsTheWaitToo)
{
    make({}).didFinishLaunching();
    // The end of a session waits for the engine as well, which is why nothing has exited before
    // the reply.
    delegate->requestTerminate(TerminationCause::sessionEnd);
    EXPECT_TRUE(exitCodes.isEmpty());
    // Makes the waiting coroutine throw. The delegate still ends with 0, the same as for a good
    // answer.
    engineReply->send(true);
    TestSupport::drainEvents();
    EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(AppDelegateFixture, AnEngineThatNeverAnswersIsLeftAfterFiveSeconds)
{
    make({}).didFinishLaunching();
    delegate->requestTerminate(TerminationCause::userQuit);
    // With the five seconds of the test's name, nothing happens at 4.999 s and the exit comes at
    // exactly 5 s.
    clock->advance(AppDelegate::kEngineQuitTimeout - std::chrono::milliseconds(1));
    EXPECT_TRUE(exitCodes.isEmpty());
    clock->advance(std::chrono::milliseconds(1));
    EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(AppDelegateFixture, OtherCausesLeaveAtOnceWithoutAskingTheEngine)
{
    // A failed start is the one cause here that ends with a non-zero code.
    const std::vector<std::pair<TerminationCause, int>> cases{
        {TerminationCause::engineCrash, 0},
        {TerminationCause::systemSignal, 0},
        {TerminationCause::startupFailure, 1},
        {TerminationCause::handOff, 0},
    };
    for (const auto &[cause, code] : cases) {
        SCOPED_TRACE(int(cause));
        exitCodes.clear();
        quitRequests = 0;
        // A new delegate for each cause, since one that is already terminating ignores further
        // requests, as the next test shows.
        make({}).didFinishLaunching();
        delegate->requestTerminate(cause);
        EXPECT_EQ(exitCodes, QList<int>{code});
        EXPECT_EQ(quitRequests, 0);
    }
}

TEST_F(AppDelegateFixture, ASecondQuitChangesNothing)
{
    make({}).didFinishLaunching();
    delegate->requestTerminate(TerminationCause::userQuit);
    delegate->requestTerminate(TerminationCause::userQuit);
    // On its own this cause exits at once. While the first quit is pending it is ignored, so it
    // neither cuts the wait short nor adds a second exit code later.
    delegate->requestTerminate(TerminationCause::engineCrash);
    EXPECT_EQ(quitRequests, 1);
    EXPECT_TRUE(exitCodes.isEmpty()) << "still waiting for the engine";
    clock->advance(AppDelegate::kEngineQuitTimeout);
    EXPECT_EQ(exitCodes, QList<int>{0});
}

TEST_F(AppDelegateFixture, TheAboutPanelShowsTheApplicationIcon)
{
    // There is no didFinishLaunching here: the panel has to work on a delegate that was only
    // built.
    make({});
    delegate->showAboutPanel();
    QPointer<QMessageBox> panel;
    // The panel is found among the top-level widgets by its object name.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QStringLiteral("AboutPanel"))
            panel = qobject_cast<QMessageBox *>(window);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->windowTitle(), Lumora::Constants::appName());
    const QImage icon = panel->iconPixmap().toImage();
    ASSERT_FALSE(icon.isNull());
    // Asks for the expected pixmap at the panel's logical size, which is the pixel size divided by
    // the device pixel ratio: 128 pixels at a ratio of 2 are asked for as 64. The format is
    // matched as well, since images in different formats do not compare equal.
    const QImage expected = Lumora::LumoraResources::lumoraAppIcon()
                                .swiftUIImage()
                                .pixmap(panel->iconPixmap().deviceIndependentSize().toSize())
                                .toImage()
                                .convertToFormat(icon.format());
    EXPECT_EQ(icon, expected);
    // Closed here so that the panel is not left among the top-level widgets for later tests.
    panel->close();
    TestSupport::drainEvents();
}

TEST(AppDelegateAboutPanel, AMissingVersionValueShowsAnEmDash)
{
    LumoraTest::EnglishTexts english;
    // Only the short version is given, so the build number is the value that falls back to the
    // dash.
    const QVariantMap onlyShort{{QString::fromLatin1(Lumora::BundleInfo::kShortVersionStringKey), "4.2.0"}};
    // The year is passed in, so the expected text does not depend on the date of the run: 2026
    // gives 2019-2026.
    EXPECT_EQ(AppDelegate::aboutVersionLine(Lumora::BundleInfo(onlyShort), english.texts, 2026),
              QString::fromUtf16(u"Version 4.2.0 (build \u2014)\n2019-2026 Quorvantix"));
    // With no bundle values at all, both places show the dash and the rest of the text stays the
    // same.
    EXPECT_EQ(AppDelegate::aboutVersionLine(Lumora::BundleInfo(), english.texts, 2026),
              QString::fromUtf16(u"Version \u2014 (build \u2014)\n2019-2026 Quorvantix"));
}

} // namespace
