/*
 * Checks the router that holds the window's current route and publishes each navigation, and the
 * equality of routes. The order within one navigation matters to subscribers: the sequence number
 * goes up first, then they are notified, and only then is the new route stored. Subscribing
 * delivers the current route at once, so the counts below include one delivery made before any
 * navigation.
 */
#include "Lumora/Routers/MainWindowRouter.h"

#include <gmock/gmock.h>

using namespace Lumora;

TEST(MainWindowRouterTest, StartsOnThePreloadingScreenWithoutTheError)
{
    MainWindowRouter router;

    EXPECT_EQ(router.currentRoute(), WindowRoute::preloading(false));
    EXPECT_FALSE(router.currentRoute().isShowingError());
}

TEST(MainWindowRouterTest, PublishesAnEqualRouteAgainAndStoresItAfterTheSubscribersRan)
{
    MainWindowRouter router;
    std::vector<WindowRoute> delivered;
    std::vector<WindowRoute> storedWhileNotified;
    // Records both the route handed to the subscriber and the one the router still reports during
    // the call; the two differ while a new route is being published.
    auto subscription = router.currentRoutePublisher().sink([&](const WindowRoute &route) {
        delivered.push_back(route);
        storedWhileNotified.push_back(router.currentRoute());
    });
    const auto main = WindowRoute::mainWindow(MainViewTab::activities);

    router.navigate(main);
    // Repeats the same route on purpose: the router must not swallow a navigation to where it
    // already is.
    router.navigate(main);

    EXPECT_THAT(delivered, ::testing::ElementsAre(WindowRoute::preloading(false), main, main));
    // Lags one step behind the deliveries: during the first navigate the router still reports
    // preloading, and during the second it reports the route stored by the first. A subscriber
    // must therefore use its argument, not currentRoute().
    EXPECT_THAT(storedWhileNotified,
                ::testing::ElementsAre(WindowRoute::preloading(false), WindowRoute::preloading(false), main));
    EXPECT_EQ(router.currentRoute(), main);
}

TEST(MainWindowRouterTest, SettingTheRouteDirectlyIsANavigationLikeAnyOther)
{
    MainWindowRouter router;
    int deliveries = 0;
    quint64 sequenceWhileNotified = 0;
    auto subscription = router.currentRoutePublisher().sink([&](const WindowRoute &) {
        ++deliveries;
        sequenceWhileNotified = router.navigationSequence();
    });
    // Read after subscribing, so that the difference measured below belongs to the single route
    // change.
    const quint64 before = router.navigationSequence();

    router.setCurrentRoute(WindowRoute::updateRequired());

    // One delivery from subscribing and one from setting the route.
    EXPECT_EQ(deliveries, 2);
    EXPECT_EQ(router.currentRoute().kind(), WindowRoute::Kind::updateRequired);
    EXPECT_EQ(router.navigationSequence(), before + 1);
    // Unlike the route, the number is already raised when subscribers run.
    EXPECT_EQ(sequenceWhileNotified, before + 1) << "a subscriber starting work sees the new number";
}

namespace MainWindowRouterTests {

struct RouteEqualityCase {
    const char *name;
    WindowRoute lhs;
    WindowRoute rhs;
    bool equal;
};

// Failures name the case, not its bytes.
void PrintTo(const RouteEqualityCase &c, std::ostream *os)
{
    *os << c.name;
}

class WindowRouteEqualityTest : public ::testing::TestWithParam<RouteEqualityCase> {};

// Only the two ids depend on the argument: 1 gives 1 and 11, 2 gives 2 and 12. Two sample users
// thus differ by id while their names and address stay the same.
UIUser sampleUser(qint64 dbId)
{
    return UIUser(dbId, 10 + dbId, QStringLiteral("Ada Example"), QStringLiteral("Ada"),
                  QStringLiteral("ada@example.org"), std::nullopt, false);
}

const QList<OnboardingStep> loginThenReady{OnboardingStep::login(), OnboardingStep::appReady()};

} // namespace MainWindowRouterTests

using namespace MainWindowRouterTests;

TEST_P(WindowRouteEqualityTest, ComparesKindAndValues)
{
    const auto &c = GetParam();
    EXPECT_EQ(c.lhs == c.rhs, c.equal);
    // Swaps the operands, so an equality that checks only one side's optional values would be
    // noticed.
    EXPECT_EQ(c.rhs == c.lhs, c.equal);
}

// The unequal pairs of one kind differ in a single value, so each shows that this value takes part
// in the comparison. An explicit list of steps is also unequal to no list, and a tab is unequal to
// no tab. The last row compares two kinds that carry no values, where only the kind can tell them
// apart.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowRouteEqualityTest,
    ::testing::Values(
        RouteEqualityCase{"preloadingSameFlag", WindowRoute::preloading(true), WindowRoute::preloading(true), true},
        RouteEqualityCase{"preloadingOtherFlag", WindowRoute::preloading(true), WindowRoute::preloading(false), false},
        RouteEqualityCase{"mainWindowWithoutTab", WindowRoute::mainWindow(std::nullopt),
                          WindowRoute::mainWindow(std::nullopt), true},
        RouteEqualityCase{"mainWindowTabOrNone", WindowRoute::mainWindow(MainViewTab::home),
                          WindowRoute::mainWindow(std::nullopt), false},
        RouteEqualityCase{"mainWindowOtherTab", WindowRoute::mainWindow(MainViewTab::home),
                          WindowRoute::mainWindow(MainViewTab::storage), false},
        RouteEqualityCase{"onboardingSame",
                          WindowRoute::onboarding(sampleUser(1), loginThenReady, OnboardingStep::login()),
                          WindowRoute::onboarding(sampleUser(1), loginThenReady, OnboardingStep::login()), true},
        RouteEqualityCase{"onboardingOtherUser", WindowRoute::onboarding(sampleUser(1), std::nullopt, std::nullopt),
                          WindowRoute::onboarding(sampleUser(2), std::nullopt, std::nullopt), false},
        RouteEqualityCase{"onboardingDefaultOrder", WindowRoute::onboarding(std::nullopt, loginThenReady, std::nullopt),
                          WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt), false},
        RouteEqualityCase{
            "onboardingOtherPermission",
            WindowRoute::onboarding(std::nullopt, std::nullopt,
                                    OnboardingStep::permissions(MacOSPermission::fullDiskAccess)),
            WindowRoute::onboarding(std::nullopt, std::nullopt,
                                    OnboardingStep::permissions(MacOSPermission::endpointSecurityExtension)),
            false},
        RouteEqualityCase{"updateRequired", WindowRoute::updateRequired(), WindowRoute::updateRequired(), true},
        RouteEqualityCase{"otherKindsWithoutValues", WindowRoute::updateRequired(),
                          WindowRoute::enableBackgroundActivity(), false}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });
