#include "ApplicationEndToEnd.h"
#include "Lumora/Observers/UISynchroStateObserver.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/UI/MainWindow/Home/HomeView.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"
#include "Lumora/UI/MainWindow/Sidebar/SynchroSelector/SynchroLabelView.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMainWindow>
#include <QToolButton>

#include <algorithm>

namespace {

using namespace std::chrono_literals;

// The main window's content built as the application builds it.
class MainWindowEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    using Kind = Lumora::WindowRoute::Kind;

    ~MainWindowEndToEnd() override { closeMainContent(); }

    // A world of the tests' own with the given application-state values (in their wire form).
    QStringList worldWithAppState(const QJsonObject &appState)
    {
        QFile source(QStringLiteral(LUMORA_DEMO_WORLD));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        QJsonObject world = QJsonDocument::fromJson(source.readAll()).object();
        world.insert(QStringLiteral("appState"), appState);
        const QString path = temporary.filePath(QStringLiteral("world-app-state.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(world).toJson());
        return {QStringLiteral("--world"), path};
    }

    Lumora::MainViewController &openMainContent()
    {
        window = std::make_unique<QMainWindow>();
        std::unique_ptr<QWidget> content = Lumora::MainWindowScreens::makeMainContent(*container());
        controller = qobject_cast<Lumora::MainViewController *>(content.get());
        EXPECT_NE(controller, nullptr);
        window->setCentralWidget(content.release());
        window->resize(900, 600);
        window->show();
        TestSupport::drainEvents();
        return *controller;
    }

    // The window goes first; its jobs end while the engine still answers.
    void closeMainContent()
    {
        controller = nullptr;
        window.reset();
        TestSupport::drainEvents();
    }

    QAction *pauseResume() const
    {
        auto *button = window->findChild<QToolButton *>(Lumora::MainViewController::pauseResumeButton());
        return button ? button->defaultAction() : nullptr;
    }

    // The button shows the given command, enabled. The synchronisation's state reaches the window
    // through a throttle on the virtual clock, which is moved on while the button still differs.
    bool buttonOffers(bool pause)
    {
        return waitUntil([&] {
            if (pauseResume()->text() == buttonText(pause) && pauseResume()->isEnabled())
                return true;
            core->clock->advance(Lumora::UISynchroStateObserver::kThrottleInterval);
            return false;
        });
    }

    QWidget *synchroSelector() const { return window->findChild<QWidget *>(QStringLiteral("SynchroSelectorView")); }
    // The synchronisation the selector's button shows, if it is a button.
    std::optional<qint64> selectorShows() const
    {
        auto *button = synchroSelector()->findChild<QAbstractButton *>(QStringLiteral("selectorButton"));
        auto *label =
            button ? button->findChild<Lumora::SynchroLabelView *>(QStringLiteral("SynchroLabelView")) : nullptr;
        return label ? std::optional(label->synchroId()) : std::nullopt;
    }

    QWidget *welcomeBlock() const { return window->findChild<QWidget *>(QStringLiteral("welcomeBlock")); }

    std::optional<qint64> shownSynchro() const
    {
        const auto synchro = controller->viewModel().currentSynchro();
        return synchro ? std::optional<qint64>(synchro->dbId) : std::nullopt;
    }

    QString buttonText(bool pause) const
    {
        const auto lookup = core->container.resolve<Lumora::LocalizedTextLookup>();
        const Lumora::LumoraLocalizable texts(*lookup);
        return pause ? texts.buttonPause() : texts.buttonStart();
    }

    // The main window as the application opens it: the engine session exists before any window.
    // Opened before the engine answers, the window waits on the preloading screen; opened after, it
    // decides at once. Returns the routes taken until the main content shows (empty on a timeout).
    std::vector<Kind> routesUntilMainContent(bool openedFirst)
    {
        startStandin();
        core->startTransport();
        std::vector<Kind> routes;
        const Platform::Cancellable recording =
            container()->resolve<Lumora::MainWindowRouter>()->currentRoutePublisher().sink(
                [&](const Lumora::WindowRoute &route) { routes.push_back(route.kind()); });
        std::unique_ptr<Lumora::MainWindowController> mainWindow;
        const auto openWindow = [&] {
            mainWindow = std::make_unique<Lumora::MainWindowController>(*container(), nullptr);
            mainWindow->showWindow();
        };
        if (openedFirst)
            openWindow();
        EXPECT_TRUE(core->waitForConnection());
        if (!openedFirst)
            openWindow();
        const bool shown = waitUntil([&] {
            return qobject_cast<Lumora::MainViewController *>(mainWindow->window()->centralWidget()) != nullptr;
        });
        mainWindow.reset();
        TestSupport::drainEvents();
        return shown ? routes : std::vector<Kind>{};
    }

    std::unique_ptr<QMainWindow> window;
    Lumora::MainViewController *controller = nullptr;
};

TEST_F(MainWindowEndToEnd, PauseThenStartReachTheEngineAndTurnTheToolbarButton)
{
    startStandin();
    ASSERT_TRUE(connect());
    openMainContent();
    // The demo world's first synchronisation runs.
    ASSERT_TRUE(waitUntil([&] { return shownSynchro() == 1; }));
    ASSERT_NE(pauseResume(), nullptr);
    ASSERT_TRUE(buttonOffers(true));

    pauseResume()->trigger();
    // Stopping is shown at once, disabled; the engine's stopped status makes it a Start again.
    ASSERT_TRUE(buttonOffers(false));
    EXPECT_EQ(requestCount(Lumora::RequestNum::SYNC_STOP), 1);
    EXPECT_EQ(requestCount(Lumora::RequestNum::SYNC_START), 0);

    pauseResume()->trigger();
    ASSERT_TRUE(buttonOffers(true));
    EXPECT_EQ(requestCount(Lumora::RequestNum::SYNC_START), 1);
    EXPECT_EQ(requestCount(Lumora::RequestNum::SYNC_STOP), 1);
}

// Over a world of the selector's shapes: the list names each synchronisation as its drive needs,
// a pick switches the panes once the main view model publishes, and a new window keeps it.
TEST_F(MainWindowEndToEnd, TheSelectedSynchronisationIsShownAgainByANewWindow)
{
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SidebarSelector.json")});
    ASSERT_TRUE(connect());
    openMainContent();
    ASSERT_TRUE(waitUntil([&] { return shownSynchro().has_value(); }));
    const qint64 first = *shownSynchro();
    ASSERT_NE(first, 5);
    ASSERT_TRUE(waitUntil([&] { return selectorShows() == first; }));

    auto *button = synchroSelector()->findChild<QAbstractButton *>(QStringLiteral("selectorButton"));
    button->click();
    const auto row = [&](qint64 id) {
        return synchroSelector()->findChild<QAbstractButton *>(QStringLiteral("SynchroLabelView_%1").arg(id));
    };
    ASSERT_TRUE(waitUntil([&] { return row(5) != nullptr; }));
    const auto spoken = [&](qint64 id) { return row(id)->accessibleName().toStdString(); };
    const auto lookup = core->container.resolve<Lumora::LocalizedTextLookup>();
    const std::string syncError = Lumora::LumoraLocalizable(*lookup).syncErrorTooltip().toStdString();
    EXPECT_EQ(spoken(1), "Lumora, Family drive, " + syncError) << "two main synchronisations: named by folder";
    EXPECT_EQ(spoken(4), "Family photos, Family drive");
    EXPECT_EQ(spoken(5), "Shared drive") << "its drive's only one: named by the drive";
    EXPECT_EQ(spoken(2), "Studio Projects, Studio drive, " + syncError);
    EXPECT_NE(row(2)->findChild<QWidget *>(QStringLiteral("warning")), nullptr);
    row(5)->click();
    ASSERT_TRUE(waitUntil([&] { return shownSynchro() == 5; }));
    ASSERT_TRUE(waitUntil([&] { return selectorShows() == 5; }));
    EXPECT_EQ(container()->resolve<Platform::Settings>()->value(Platform::SettingsKeys::selectedSynchroDbId), 5);

    closeMainContent();
    openMainContent();
    ASSERT_TRUE(waitUntil([&] { return shownSynchro().has_value(); }));
    EXPECT_EQ(shownSynchro().value_or(0), 5);
    ASSERT_TRUE(waitUntil([&] { return selectorShows() == 5; }));
}

TEST_F(MainWindowEndToEnd, DismissingTheWelcomeBlockStoresTheFlagAtTheEngine)
{
    // The welcome flag set ("1", Base64-coded as the stand-in keeps texts).
    startStandin({}, worldWithAppState({{QStringLiteral("9"), QStringLiteral("MQ==")}}));
    ASSERT_TRUE(connect());
    openMainContent();
    ASSERT_TRUE(waitUntil([&] { return welcomeBlock() != nullptr; }));
    auto *closeButton = welcomeBlock()->findChild<QAbstractButton *>(QStringLiteral("closeButton"));
    ASSERT_NE(closeButton, nullptr);

    closeButton->click();
    ASSERT_TRUE(waitUntil([&] { return welcomeBlock() == nullptr; }));
    EXPECT_EQ(requestCount(Lumora::RequestNum::UTILITY_SET_APPSTATE), 1);
    const Lumora::UtilityJobs jobs(container());
    EXPECT_EQ(run(jobs.getAppState(LMC::AppStateKey(Lumora::MainViewModel::kWelcomeFlagKey))), QStringLiteral("0"));

    // A new window reads the flag again and leaves the block out.
    closeMainContent();
    const qsizetype reads = requestCount(Lumora::RequestNum::UTILITY_GET_APPSTATE);
    openMainContent();
    ASSERT_TRUE(waitUntil([&] { return requestCount(Lumora::RequestNum::UTILITY_GET_APPSTATE) > reads; }));
    // Answers come back in the order asked: once a later read is answered, the window's is too.
    EXPECT_EQ(run(jobs.getAppState(LMC::AppStateKey(Lumora::MainViewModel::kWelcomeFlagKey))), QStringLiteral("0"));
    TestSupport::drainEvents();
    EXPECT_FALSE(controller->viewModel().showOnboarding());
    EXPECT_EQ(welcomeBlock(), nullptr);
}

TEST_F(MainWindowEndToEnd, AWindowOpenedBeforeTheEngineAnswersLeavesPreloadingForTheMainContent)
{
    const std::vector<Kind> routes = routesUntilMainContent(true);
    ASSERT_FALSE(routes.empty());
    EXPECT_EQ(routes.front(), Kind::preloading);
    EXPECT_EQ(routes.back(), Kind::mainWindow);
    EXPECT_EQ(std::count(routes.begin(), routes.end(), Kind::onboarding), 0);
}

TEST_F(MainWindowEndToEnd, AWindowOpenedOnceTheEngineIsConnectedShowsTheMainContent)
{
    const std::vector<Kind> routes = routesUntilMainContent(false);
    ASSERT_FALSE(routes.empty());
    EXPECT_EQ(routes.back(), Kind::mainWindow);
    EXPECT_EQ(std::count(routes.begin(), routes.end(), Kind::onboarding), 0);
}

} // namespace
