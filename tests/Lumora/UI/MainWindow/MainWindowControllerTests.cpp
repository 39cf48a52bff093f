/*
 * Checks how MainWindowController turns engine, agent, user, error and permission changes into
 * routes, and routes into screens. The fixture registers fakes in a container and gives the
 * controller a screen builder that records each route it is asked for. Tests change a fake or
 * navigate the router, drain the event queue, then compare the current route with the last screen
 * built. Two tables cover the plain reactions and the answers that come too late; the remaining
 * tests cover window size, activation, crash handling, search and the saved frame.
 */
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainWindowController.h"
#include "Lumora/UI/MainWindow/PlaceholderScreen.h"
#include "Lumora/UI/MainWindow/ScreenServices/SearchSheetPresenting.h"
#include "Platform/Settings/SettingsKeys.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/LogCapture.h"
#include "support/MainWindowFakes.h"
#include "support/RecordingAppDelegate.h"
#include "support/TemporarySettings.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::FakeSynchroCache;
using LumoraTest::FakeXPCConnectionProvider;
using LumoraTest::ScriptedPermissionHandler;
using AgentState = Lumora::XPCLoginItemAgentConnectionState;
using EngineState = Lumora::XPCConnectionState;

namespace {

// The main content as the controller sees it: a screen that has a search sheet.
class SearchableMainContent final : public QWidget, public SearchSheetPresenting {
public:
    // The counter belongs to the caller and must outlive the widget; here it is a member of the
    // fixture.
    explicit SearchableMainContent(int *shown) : m_shown(shown)
    {
        // Takes the name a placeholder for this route would have, so that checks by object name
        // work for both kinds of screen.
        setObjectName(PlaceholderScreen::objectName(WindowRoute::Kind::mainWindow));
    }
    void showSearchSheet() override { ++*m_shown; }

private:
    int *m_shown;
};

// The container and the fakes are ready before a controller exists, so a test can set users,
// permissions or held answers before calling makeController().
struct MainWindowControllerFixture : ::testing::Test {
    MainWindowControllerFixture()
    {
        settings.registerIn(container);
        fakes.registerIn(container, settings.settings);
        container.store(QuorvantixDI::Factory::of<MainWindowRouter>([r = router](const auto &, auto &) { return r; }));
        container.store(QuorvantixDI::Factory::of<AppDelegating>([a = app](const auto &, auto &) { return a; }));
    }

    // Returns after a drain, so the screen of the initial route is already built and recorded. A
    // test that wants only later screens clears the list first.
    std::unique_ptr<MainWindowController> makeController()
    {
        auto controller = std::make_unique<MainWindowController>(
            container,
            [this](const WindowRoute &route) -> std::unique_ptr<QWidget> {
                built.append(route);
                // The main content alone can show a search sheet; other routes get a plain
                // placeholder.
                if (route.kind() == WindowRoute::Kind::mainWindow)
                    return std::make_unique<SearchableMainContent>(&searchSheetsShown);
                return PlaceholderScreen::build(route);
            },
            nullptr);
        TestSupport::drainEvents();
        return controller;
    }

    // Tests call this before the engine connects, so that the user is there when the controller
    // looks for one.
    void signIn() { cache->store(Platform::OrderedDictionary<qint32, User>{{1, LumoraTest::makeUser(1)}}); }
    // The exit code is what makes this an update requirement. An error of the same level without
    // it leaves the route alone, as a row of the reaction table checks.
    void publishUpdateRequired()
    {
        ErrorInfo error = LumoraTest::makeError(7, 0, LMC::ErrorLevel::Server);
        error.exitCode = LMC::ExitCode::UpdateRequired;
        cache->publishErrors({{7, error}});
    }

    QuorvantixDI::SimpleResolver container;
    LumoraTest::TemporarySettings settings;
    // Initialised with the container, so it must stay declared after it.
    LumoraTest::LogCapture logs{container};
    std::shared_ptr<MainWindowRouter> router = std::make_shared<MainWindowRouter>();
    LumoraTest::MainWindowFakes fakes;
    // These four share the objects inside fakes, for shorter access, and so must be declared after
    // it.
    std::shared_ptr<FakeXPCConnectionProvider> provider = fakes.provider;
    std::shared_ptr<FakeSynchroCache> cache = fakes.cache;
    std::shared_ptr<ScriptedPermissionHandler> permissions = fakes.permissions;
    std::shared_ptr<ViewRouter<MainViewTab>> mainTabs = fakes.mainTabs;
    std::shared_ptr<LumoraTest::RecordingAppDelegate> app = std::make_shared<LumoraTest::RecordingAppDelegate>();
    // Routes in the order their screens were requested, repeats included.
    QList<WindowRoute> built;
    int searchSheetsShown = 0;
};

// The onboarding route with nothing preset, which follows when there is no user and no permission
// is missing.
WindowRoute defaultOnboarding()
{
    return WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt);
}

// Onboarding limited to the given steps and opened at the first. The list must not be empty.
WindowRoute permissionSteps(QList<OnboardingStep> steps)
{
    // Copied before the call, because the order in which arguments are evaluated is unspecified
    // and the list is moved in the same call.
    const OnboardingStep first = steps.first();
    return WindowRoute::onboarding(std::nullopt, std::move(steps), first);
}

} // namespace

// The content starts at 900 by 600 and may shrink to 800 by 550; before anything happens the route
// is preloading.
TEST_F(MainWindowControllerFixture, OpensAtItsSizeOnTheCurrentRoute)
{
    auto controller = makeController();

    EXPECT_EQ(controller->window()->size(), QSize(900, 600));
    EXPECT_EQ(controller->window()->minimumSize(), QSize(800, 550));
    ASSERT_NE(controller->window()->centralWidget(), nullptr);
    EXPECT_EQ(controller->window()->centralWidget()->objectName(),
              PlaceholderScreen::objectName(WindowRoute::Kind::preloading));
}

// The sizes are the content's: the menu bar the delegate installs comes on top of them, once.
TEST_F(MainWindowControllerFixture, TheMenuBarComesOnTopOfTheContentSize)
{
    auto controller = makeController();
    QMainWindow *window = controller->window();
    auto *bar = new QMenuBar(window);
    bar->addMenu(QStringLiteral("File"));
    window->setMenuBar(bar);
    const int barHeight = bar->sizeHint().height();
    ASSERT_GT(barHeight, 0);
    // Shown twice, because adding the bar's height at each show would pass the first round and
    // fail the second.
    for (int shown = 0; shown < 2; ++shown) {
        window->show();
        TestSupport::drainEvents();
        EXPECT_EQ(window->size(), QSize(900, 600 + barHeight));
        EXPECT_EQ(window->minimumSize(), QSize(800, 550 + barHeight));
        // What remains below the bar is the full content height.
        EXPECT_EQ(window->height() - bar->height(), 600);
        window->hide();
    }
}

TEST_F(MainWindowControllerFixture, EveryRouteBuildsANewScreenEqualRoutesToo)
{
    auto controller = makeController();
    // The first two routes are equal, to prove that a repeated route is not skipped.
    const WindowRoute routes[] = {WindowRoute::updateRequired(), WindowRoute::updateRequired(),
                                  WindowRoute::enableBackgroundActivity(), WindowRoute::mainWindow(std::nullopt),
                                  WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt)};

    for (const WindowRoute &route : routes) {
        // A QPointer turns null when the old screen is deleted, so a new widget reusing its
        // address cannot be mistaken for it.
        QPointer<QWidget> previous = controller->window()->centralWidget();
        router->navigate(route);
        TestSupport::drainEvents();

        QWidget *shown = controller->window()->centralWidget();
        ASSERT_NE(shown, nullptr);
        EXPECT_NE(shown, previous.data()) << "each route gets a screen of its own";
        EXPECT_EQ(shown->objectName(), PlaceholderScreen::objectName(route.kind()));
    }
}

TEST_F(MainWindowControllerFixture, ARouteIsShownOnALaterTurnNeverInsideTheSetter)
{
    auto controller = makeController();
    // Forgets the initial screen, so the list holds just what navigate() causes.
    built.clear();

    router->navigate(WindowRoute::updateRequired());
    // Checked before any event runs: a screen built inside navigate() would already be recorded
    // here.
    EXPECT_TRUE(built.isEmpty());
    TestSupport::drainEvents();
    EXPECT_EQ(built, QList<WindowRoute>{WindowRoute::updateRequired()});
}

namespace {

// One row of the reaction table: what the world does, in order, and the route that follows.
struct ReactionCase {
    const char *name;
    // Runs against a controller that has already settled on its first route; the test drains once
    // more afterwards.
    std::function<void(MainWindowControllerFixture &)> act;
    WindowRoute expected;
};

// A plain function, so a row can use it directly as its action.
void connectEngine(MainWindowControllerFixture &f)
{
    f.provider->setEngineState(EngineState::connected);
}

// Each row gets a fixture of its own, so rows do not depend on one another. A drain between two
// steps lets the controller react to the first before the second arrives.
const ReactionCase kReactionCases[] = {
    {"EngineNotConnectedWaits", [](auto &f) { f.provider->setEngineState(EngineState::notConnected); },
     WindowRoute::preloading(false)},
    {"EngineErrorShowsTheErrorLine", [](auto &f) { f.provider->setEngineState(EngineState::error); },
     WindowRoute::preloading(true)},
    {"ConnectedWithoutUserOnboards", connectEngine, defaultOnboarding()},
    {"ConnectedWithUserShowsTheMainContent",
     [](auto &f) {
         f.signIn();
         connectEngine(f);
     },
     WindowRoute::mainWindow(std::nullopt)},
    {"ErrorThenConnectedTakesTheBestRoute",
     [](auto &f) {
         // The error screen comes first. Connecting must then choose the route afresh, and the
         // user leads to the main content.
         f.signIn();
         f.provider->setEngineState(EngineState::error);
         TestSupport::drainEvents();
         connectEngine(f);
     },
     WindowRoute::mainWindow(std::nullopt)},
    {"FullDiskAccessMissingWithUserAsksOnlyForIt",
     [](auto &f) {
         // With a user present the sign-in steps are left out and the missing permission is the
         // only step.
         f.signIn();
         f.permissions->missing = {MacOSPermission::fullDiskAccess};
         connectEngine(f);
     },
     permissionSteps({OnboardingStep::permissions(MacOSPermission::fullDiskAccess)})},
    {"BothMissingWithoutUserAddsTheSignInSteps",
     [](auto &f) {
         // The steps come out with the endpoint security extension first, although it is named
         // second here. Without a user, the login and the steps after it follow.
         f.permissions->missing = {MacOSPermission::fullDiskAccess, MacOSPermission::endpointSecurityExtension};
         connectEngine(f);
     },
     permissionSteps({OnboardingStep::permissions(MacOSPermission::endpointSecurityExtension),
                      OnboardingStep::permissions(MacOSPermission::fullDiskAccess), OnboardingStep::login(),
                      OnboardingStep::drivesSelection(), OnboardingStep::synchronization(),
                      OnboardingStep::appReady()})},
    {"AgentGoneWhileEngineDownAsksForBackgroundActivity",
     [](auto &f) { f.provider->setAgentState(AgentState::disconnected); }, WindowRoute::enableBackgroundActivity()},
    {"AgentGoneWhileEngineConnectedChangesNothing",
     [](auto &f) {
         // The agent counts only while the engine is down; here the engine is connected, so the
         // main content stays.
         f.signIn();
         connectEngine(f);
         TestSupport::drainEvents();
         f.provider->setAgentState(AgentState::disconnected);
     },
     WindowRoute::mainWindow(std::nullopt)},
    {"AgentGoneReplacesTheUpdateScreen",
     [](auto &f) {
         // The update screen is not final: losing the agent while the engine is down replaces it.
         f.publishUpdateRequired();
         TestSupport::drainEvents();
         f.provider->setAgentState(AgentState::disconnected);
     },
     WindowRoute::enableBackgroundActivity()},
    {"AgentBackLeavesBackgroundActivityForTheEngineState",
     [](auto &f) {
         // The engine fails while the background activity screen shows. When the agent returns,
         // the route follows that engine state, hence preloading with its error line.
         f.provider->setAgentState(AgentState::disconnected);
         TestSupport::drainEvents();
         f.provider->setEngineState(EngineState::error);
         TestSupport::drainEvents();
         f.provider->setAgentState(AgentState::connected);
     },
     WindowRoute::preloading(true)},
    {"AgentConnectingChangesNothing",
     [](auto &f) {
         // Connecting is not yet connected, so the screen must wait for the agent.
         f.router->navigate(WindowRoute::enableBackgroundActivity());
         f.provider->setAgentState(AgentState::connecting);
     },
     WindowRoute::enableBackgroundActivity()},
    {"UpdateRequiredFromAnyRoute",
     [](auto &f) {
         f.signIn();
         connectEngine(f);
         TestSupport::drainEvents();
         f.publishUpdateRequired();
     },
     WindowRoute::updateRequired()},
    {"UpdateRequirementDroppedReevaluatesTheEngine",
     [](auto &f) {
         // The empty error set withdraws the requirement. The engine is still connected and the
         // user still there, so the main content returns.
         f.signIn();
         connectEngine(f);
         TestSupport::drainEvents();
         f.publishUpdateRequired();
         TestSupport::drainEvents();
         f.cache->publishErrors({});
     },
     WindowRoute::mainWindow(std::nullopt)},
    {"OtherServerErrorsLeaveTheRoute",
     [](auto &f) {
         // Same level as an update requirement but without its exit code.
         f.router->navigate(WindowRoute::enableBackgroundActivity());
         f.cache->publishErrors({{3, LumoraTest::makeError(3, 0, LMC::ErrorLevel::Server)}});
     },
     WindowRoute::enableBackgroundActivity()},
    {"LastUserGoneFromTheMainContentOnboards",
     [](auto &f) {
         // The main content needs a user, so publishing an empty set sends it back to onboarding.
         f.signIn();
         connectEngine(f);
         TestSupport::drainEvents();
         f.cache->publish({});
     },
     defaultOnboarding()},
    {"LastUserGoneDuringOnboardingChangesNothing",
     [](auto &f) {
         // Onboarding is already under way with steps of its own; an empty user set must not
         // replace it with the default onboarding.
         f.router->navigate(permissionSteps({OnboardingStep::login()}));
         f.cache->publish({});
     },
     permissionSteps({OnboardingStep::login()})},
};

void PrintTo(const ReactionCase &reaction, std::ostream *out)
{
    *out << reaction.name;
}

// The fixture already derives from Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class MainWindowReactionTest : public MainWindowControllerFixture,
                               public ::testing::WithParamInterface<ReactionCase> {};

} // namespace

TEST_P(MainWindowReactionTest, LeadsToItsRoute)
{
    auto controller = makeController();
    GetParam().act(*this);
    TestSupport::drainEvents();

    // Both the router and the last built screen are compared, as the screen follows its route on a
    // later turn and could lag behind it.
    EXPECT_TRUE(router->currentRoute() == GetParam().expected);
    ASSERT_FALSE(built.isEmpty());
    EXPECT_TRUE(built.last() == GetParam().expected) << "the screen shown is the route's";
}

INSTANTIATE_TEST_SUITE_P(Reactions, MainWindowReactionTest, ::testing::ValuesIn(kReactionCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MainWindowControllerFixture, PermissionsAreAskedOneAfterTheOtherInTheirOrder)
{
    auto controller = makeController();
    // Holding the answers shows how many questions are open at the same time.
    permissions->holdAnswers = true;
    connectEngine(*this);
    TestSupport::drainEvents();

    // Only the first permission is asked while its answer is pending; the second question follows
    // the release.
    EXPECT_EQ(permissions->asked, QStringList{QStringLiteral("endpointSecurityExtension")});
    permissions->release(0);
    EXPECT_EQ(permissions->asked,
              (QStringList{QStringLiteral("endpointSecurityExtension"), QStringLiteral("fullDiskAccess")}));
    permissions->release(1);
    TestSupport::drainEvents();
    // Neither permission is missing and nobody is signed in, so the check ends in the default
    // onboarding.
    EXPECT_TRUE(router->currentRoute() == defaultOnboarding());
}

TEST_F(MainWindowControllerFixture, OnboardingAsksForPermissionsItself)
{
    auto controller = makeController();
    // Onboarding must be showing before the engine connects, otherwise the controller would start
    // its own check.
    router->navigate(defaultOnboarding());
    TestSupport::drainEvents();
    permissions->missing = {MacOSPermission::fullDiskAccess};
    connectEngine(*this);
    TestSupport::drainEvents();

    EXPECT_TRUE(permissions->asked.isEmpty());
}

namespace {

// meanwhile runs while a permission question is still open; expected is the route that must
// survive the late answer.
struct LateTaskCase {
    const char *name;
    std::function<void(MainWindowControllerFixture &)> meanwhile;
    WindowRoute expected;
};

// Each row makes the pending check obsolete in a different way: by an error, by a navigation or by
// the engine going away.
const LateTaskCase kLateTaskCases[] = {
    {"UpdateRequired", [](auto &f) { f.publishUpdateRequired(); }, WindowRoute::updateRequired()},
    {"NewerRoute", [](auto &f) { f.router->navigate(WindowRoute::mainWindow(MainViewTab::storage)); },
     WindowRoute::mainWindow(MainViewTab::storage)},
    {"EngineLost", [](auto &f) { f.provider->setEngineState(EngineState::notConnected); },
     WindowRoute::preloading(false)},
};

void PrintTo(const LateTaskCase &lateTask, std::ostream *out)
{
    *out << lateTask.name;
}

class MainWindowLateTaskTest : public MainWindowControllerFixture,
                               public ::testing::WithParamInterface<LateTaskCase> {};

} // namespace

TEST_P(MainWindowLateTaskTest, ALatePermissionAnswerNeverOverridesWhatHappenedMeanwhile)
{
    auto controller = makeController();
    // If the check went on, this missing permission would lead to an onboarding route, which no
    // row expects.
    permissions->missing = {MacOSPermission::fullDiskAccess};
    permissions->holdAnswers = true;
    connectEngine(*this);
    TestSupport::drainEvents();
    // Makes sure the check is really waiting before the world changes.
    ASSERT_EQ(permissions->heldCount(), 1u);

    GetParam().meanwhile(*this);
    TestSupport::drainEvents();
    permissions->release(0);
    TestSupport::drainEvents();

    EXPECT_TRUE(router->currentRoute() == GetParam().expected);
    // The answered question still counts, so going on to the next permission would make this 2.
    EXPECT_EQ(permissions->heldCount(), 1u) << "the dropped check asks nothing more";
}

INSTANTIATE_TEST_SUITE_P(Races, MainWindowLateTaskTest, ::testing::ValuesIn(kLateTaskCases),
                         [](const auto &caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(MainWindowControllerFixture, ALateUserAnswerNeverOverridesANewerRoute)
{
    signIn();
    auto controller = makeController();
    // Set after the controller has settled, so that the held read is the user lookup made on
    // connecting.
    cache->holdAnswers = true;
    connectEngine(*this);
    TestSupport::drainEvents();
    ASSERT_EQ(cache->reads, QStringList{QStringLiteral("getFirstAvailableUser()")});

    // The route changes while the lookup is open. Its answer finds a user and would otherwise lead
    // to the main content.
    router->navigate(WindowRoute::enableBackgroundActivity());
    cache->release(0);
    TestSupport::drainEvents();

    EXPECT_TRUE(router->currentRoute() == WindowRoute::enableBackgroundActivity());
}

TEST_F(MainWindowControllerFixture, ActivationChecksThePermissionsAgainWithoutChoosingTheRoute)
{
    signIn();
    auto controller = makeController();
    connectEngine(*this);
    TestSupport::drainEvents();
    ASSERT_TRUE(router->currentRoute() == WindowRoute::mainWindow(std::nullopt));
    // A tab of its own makes the difference visible: choosing the route again would give the main
    // content without a tab.
    router->navigate(WindowRoute::mainWindow(MainViewTab::activities));
    TestSupport::drainEvents();
    // Connecting has already asked once, so the next check counts from here.
    const qsizetype askedBefore = permissions->asked.size();

    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(controller->window(), &activated);
    TestSupport::drainEvents();
    // Two more questions, one for each permission, while the route keeps its tab.
    EXPECT_EQ(permissions->asked.size(), askedBefore + 2);
    EXPECT_TRUE(router->currentRoute() == WindowRoute::mainWindow(MainViewTab::activities));

    // Now a permission is missing, and activation does change the route. The user is signed in, so
    // the onboarding has that single step.
    permissions->missing = {MacOSPermission::endpointSecurityExtension};
    QCoreApplication::sendEvent(controller->window(), &activated);
    TestSupport::drainEvents();
    EXPECT_TRUE(router->currentRoute() ==
                permissionSteps({OnboardingStep::permissions(MacOSPermission::endpointSecurityExtension)}));
}

TEST_F(MainWindowControllerFixture, ActivationOnTheBackgroundActivityScreenFollowsTheAgentOnly)
{
    auto controller = makeController();
    provider->setAgentState(AgentState::disconnected);
    TestSupport::drainEvents();
    ASSERT_TRUE(router->currentRoute() == WindowRoute::enableBackgroundActivity());

    // The engine never connected in this test, so any question recorded below could only come from
    // this activation.
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(controller->window(), &activated);
    TestSupport::drainEvents();
    // On this screen activation skips the permission check, and with the agent still gone the
    // route stays.
    EXPECT_TRUE(permissions->asked.isEmpty());
    EXPECT_TRUE(router->currentRoute() == WindowRoute::enableBackgroundActivity());
}

TEST_F(MainWindowControllerFixture, AServerCrashLogsItsLineThenQuitsAtOnce)
{
    auto controller = makeController();
    provider->setEngineState(EngineState::serverCrashed);
    TestSupport::drainEvents();

    const QString line = QString::fromLatin1(kServerCrashedTerminating);
    // Compares the constant with its literal text, so a change of wording fails here.
    EXPECT_EQ(line, QStringLiteral("[LM] Server connection interrupted (possible server crash), terminating the app"));
    EXPECT_EQ(logs.count(line), 1);
    EXPECT_EQ(logs.levelOf(line), LogLevel::error);
    // The whole list is compared: one termination request with the crash as its cause, and no
    // other call to the delegate.
    EXPECT_EQ(app->calls,
              QStringList{QStringLiteral("requestTerminate(%1)").arg(static_cast<int>(TerminationCause::engineCrash))});
}

TEST_F(MainWindowControllerFixture, TheMainContentRoutePreparesItsTabFirst)
{
    auto controller = makeController();
    router->navigate(WindowRoute::mainWindow(MainViewTab::storage));
    TestSupport::drainEvents();
    EXPECT_EQ(mainTabs->currentPath().mainTab, MainViewTab::storage);

    // A route without a tab goes to home and does not keep the storage tab left by the previous
    // one.
    router->navigate(WindowRoute::mainWindow(std::nullopt));
    TestSupport::drainEvents();
    EXPECT_EQ(mainTabs->currentPath().mainTab, MainViewTab::home);
}

TEST_F(MainWindowControllerFixture, FindReachesOnlyTheMainContent)
{
    auto controller = makeController();
    // On the preloading screen the request has no sheet to open and must pass without effect.
    controller->showSearchSheet();
    EXPECT_EQ(searchSheetsShown, 0);

    router->navigate(WindowRoute::mainWindow(std::nullopt));
    TestSupport::drainEvents();
    controller->showSearchSheet();
    EXPECT_EQ(searchSheetsShown, 1);
    // The search belongs to the controller's own window, not to a separate one.
    EXPECT_EQ(controller->searchWindow(), controller->window());
}

TEST_F(MainWindowControllerFixture, TheFrameIsSavedAndRestoredThroughTheSettingsTable)
{
    // Nothing is stored at first, so the value found later comes from the controller below.
    EXPECT_TRUE(settings.settings->value(Platform::SettingsKeys::mainWindowFrame).isEmpty());
    {
        // The inner scope destroys this controller, so the second one can learn the size only from
        // the settings.
        auto controller = makeController();
        // Differs from the default 900 by 600 and stays above the 800 by 550 minimum, so the
        // restored size is neither the default nor a clamped one.
        controller->window()->resize(800, 560);
        controller->window()->show();
        controller->window()->hide();
    }
    EXPECT_FALSE(settings.settings->value(Platform::SettingsKeys::mainWindowFrame).isEmpty());

    auto reopened = makeController();
    EXPECT_EQ(reopened->window()->size(), QSize(800, 560));
}
