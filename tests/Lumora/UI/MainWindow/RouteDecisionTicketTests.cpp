/*
 * Checks that a decision taken after a wait still counts only if nothing has overtaken it. A
 * ticket is made from the router and a callback that reports the connection, then each table row
 * changes one of them, and `isCurrent` gives the verdict. Route changes count each time they
 * happen, even to an equal route, while the connection is judged by its value when the ticket is
 * asked.
 */
#include "Lumora/UI/MainWindow/RouteDecisionTicket.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Lumora;

namespace {

struct TicketCase {
    std::string name;
    // What happens while the decision awaits.
    std::function<void(MainWindowRouter &, bool &engineConnected)> meanwhile;
    bool stillCurrent;
};

class RouteDecisionTicketTable : public ::testing::TestWithParam<TicketCase> {};

} // namespace

TEST_P(RouteDecisionTicketTable, LateDecisionGoesOnOnlyWhileNothingChanged)
{
    MainWindowRouter router;
    // The first navigation comes before the ticket, so it does not count against it. It also means
    // that the row choosing `preloading(false)` again really repeats the current route.
    router.navigate(WindowRoute::preloading(false));
    bool engineConnected = true;
    // The flag is captured by reference, so the callback reports its present value. It is declared
    // before the ticket and so outlives it.
    const RouteDecisionTicket ticket(router, [&engineConnected] { return engineConnected; });

    GetParam().meanwhile(router, engineConnected);

    EXPECT_EQ(ticket.isCurrent(), GetParam().stillCurrent);
}

INSTANTIATE_TEST_SUITE_P(
    Races, RouteDecisionTicketTable,
    ::testing::Values(
        TicketCase{"nothingHappened", [](MainWindowRouter &, bool &) {}, true},
        TicketCase{"updateRequiredChosen",
                   [](MainWindowRouter &router, bool &) { router.navigate(WindowRoute::updateRequired()); }, false},
        TicketCase{"backgroundActivityChosen",
                   [](MainWindowRouter &router, bool &) { router.navigate(WindowRoute::enableBackgroundActivity()); },
                   false},
        // An equal route is still a newer decision.
        TicketCase{"sameRouteChosenAgain",
                   [](MainWindowRouter &router, bool &) { router.navigate(WindowRoute::preloading(false)); }, false},
        // The blocking pane's sign-in sets the route directly: a newer decision all the same.
        TicketCase{"signInSetDirectly",
                   [](MainWindowRouter &router, bool &) {
                       router.setCurrentRoute(
                           WindowRoute::onboarding(std::nullopt, std::nullopt, OnboardingStep::login()));
                   },
                   false},
        TicketCase{"engineDisconnected", [](MainWindowRouter &, bool &connected) { connected = false; }, false},
        TicketCase{"engineReconnected",
                   [](MainWindowRouter &, bool &connected) {
                       // The flag is back to true before the ticket is asked, so the short
                       // disconnection leaves no trace and the decision still stands.
                       connected = false;
                       connected = true;
                   },
                   true}),
    [](const ::testing::TestParamInfo<TicketCase> &ticketCase) { return ticketCase.param.name; });

TEST(MainWindowRouterSequence, EveryNavigateBumpsItEqualRoutesToo)
{
    MainWindowRouter router;
    // Only the difference is checked, so the test does not rely on where the sequence starts. Two
    // navigations to the same route must add 2.
    const quint64 start = router.navigationSequence();

    router.navigate(WindowRoute::mainWindow(std::nullopt));
    router.navigate(WindowRoute::mainWindow(std::nullopt));

    EXPECT_EQ(router.navigationSequence(), start + 2);
}
