/*
 * Checks how SidebarNotificationPresenter publishes the state to show and withdraws it when its
 * duration is over. Showing a state with a duration starts a timer on the given clock, and a later
 * show or hide replaces or cancels that timer. The fixture subscribes as it is built and collects
 * each delivered value, and time moves only when a test advances the virtual clock, so the end of
 * a timer can be checked to the millisecond. A separate test covers the conversion from seconds to
 * the timer's delay.
 */
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "Platform/Async/VirtualClock.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace std::chrono_literals;

namespace SidebarNotificationPresenterTests {

using State = SidebarNotificationState;

// States are compared by value, so a second call with the same arguments serves as the expected
// state.
State textState(const QString &text, std::optional<double> duration)
{
    return State(std::nullopt, State::NotificationText(text, std::nullopt), false, duration);
}

class SidebarNotificationPresenterTest : public ::testing::Test {
protected:
    // What a subscriber holds now: the last value delivered.
    std::optional<State> shown() const { return delivered.empty() ? std::nullopt : delivered.back(); }

    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::unique_ptr<SidebarNotificationPresenter> presenter = std::make_unique<SidebarNotificationPresenter>(clock);
    // Absent values are kept too, so tests can count publications. The list must be declared
    // before the subscription, which delivers the current value as soon as it is made.
    std::vector<std::optional<State>> delivered;
    Platform::Cancellable subscription =
        presenter->statePublisher().sink([this](const std::optional<State> &state) { delivered.push_back(state); });
};

} // namespace SidebarNotificationPresenterTests

using namespace SidebarNotificationPresenterTests;

TEST_F(SidebarNotificationPresenterTest, ANewSubscriberGetsTheCurrentValueAtOnce)
{
    std::vector<std::optional<State>> late;
    auto first = presenter->statePublisher().sink([&](const std::optional<State> &state) { late.push_back(state); });
    const auto copying = State(State::NotificationIcon(LumoraResources::checkmark(), std::nullopt),
                               State::NotificationText(QStringLiteral("Copying"), std::nullopt), true, std::nullopt);
    presenter->show(copying);
    // Both sinks write to the same list: the first adds the absent value and then the copying
    // state, and the second adds the copying state once more as it joins.
    auto second = presenter->statePublisher().sink([&](const std::optional<State> &state) { late.push_back(state); });

    EXPECT_THAT(late, ::testing::ElementsAre(std::nullopt, copying, copying));
}

TEST_F(SidebarNotificationPresenterTest, AStateWithoutDurationStaysUntilHidden)
{
    presenter->show(textState(QStringLiteral("Copying"), std::nullopt));
    clock->advance(1h);
    EXPECT_EQ(shown(), textState(QStringLiteral("Copying"), std::nullopt));
    // No timer is started at all, so no length of time could hide this state.
    EXPECT_EQ(clock->pendingTimers(), 0u);

    presenter->hide();

    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(SidebarNotificationPresenterTest, TheDefaultDurationHidesAfterFifteenSeconds)
{
    EXPECT_EQ(State::defaultDuration, 15.0);
    presenter->show(textState(QStringLiteral("Copied"), State::defaultDuration));

    // One millisecond short of the 15 seconds, to show that the state is not hidden early.
    clock->advance(14999ms);
    EXPECT_TRUE(shown().has_value());
    clock->advance(1ms);
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(SidebarNotificationPresenterTest, ASecondShowKeepsItsOwnFullDuration)
{
    presenter->show(textState(QStringLiteral("first"), State::defaultDuration));
    clock->advance(10s);
    // Shown at 10 s, so it must last until 25 s. If the first timer were left running, it would
    // hide this state at 15 s.
    presenter->show(textState(QStringLiteral("second"), State::defaultDuration));

    clock->advance(5s); // the first timer's end
    EXPECT_EQ(shown(), textState(QStringLiteral("second"), State::defaultDuration));
    clock->advance(9999ms);
    EXPECT_TRUE(shown().has_value());
    clock->advance(1ms); // 25 s after the first show
    EXPECT_EQ(shown(), std::nullopt);
    // The count also proves that the first timer published nothing when its time came.
    EXPECT_EQ(delivered.size(), 4u); // none, first, second, none
}

TEST_F(SidebarNotificationPresenterTest, HideCancelsThePendingTimer)
{
    presenter->show(textState(QStringLiteral("Copied"), State::defaultDuration));
    clock->advance(3s);

    presenter->hide();
    EXPECT_EQ(shown(), std::nullopt);
    EXPECT_EQ(clock->pendingTimers(), 0u);
    // A timer left over from the first state would end 12 s from here and hide this one, which the
    // minute below would reveal.
    presenter->show(textState(QStringLiteral("Copying"), std::nullopt));
    clock->advance(1min);

    EXPECT_EQ(shown(), textState(QStringLiteral("Copying"), std::nullopt));
}

TEST_F(SidebarNotificationPresenterTest, HideWithNothingShownPublishesTheAbsentValueAgain)
{
    // Repeated absent values are not filtered out: the list holds the one from subscribing and one
    // for each hide.
    presenter->hide();
    presenter->hide();

    EXPECT_THAT(delivered, ::testing::ElementsAre(std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(SidebarNotificationPresenterTest, AFractionOfASecondHidesOnTheNextTurn)
{
    // Half a second is cut to a delay of zero, yet show does not hide at once: the state stays
    // visible until the clock next runs its due timers.
    presenter->show(textState(QStringLiteral("brief"), 0.5));
    EXPECT_TRUE(shown().has_value());

    clock->advance(0ms);

    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(SidebarNotificationPresenterTest, APendingHideDiesWithThePresenter)
{
    presenter->show(textState(QStringLiteral("Copied"), State::defaultDuration));
    subscription.cancel();

    presenter.reset();

    EXPECT_EQ(clock->pendingTimers(), 0u);
    // Goes past the 15 s, so a hide that was still pending would run on the destroyed presenter.
    clock->advance(20s);
}

TEST(SidebarNotificationHideDelayTest, DropsTheFractionOfTheDuration)
{
    struct Case {
        double seconds;
        Platform::Duration delay;
    };
    // The fraction is cut toward zero and not rounded: 1.99 gives 1 s, and -0.5 gives 0 instead of
    // -1 s. A value above one day, 86400.7, still keeps its whole seconds.
    for (const auto &c :
         {Case{0.0, 0ms}, Case{0.5, 0ms}, Case{-0.5, 0ms}, Case{1.99, 1s}, Case{15.0, 15s}, Case{86400.7, 86400s}}) {
        EXPECT_EQ(SidebarNotificationPresenter::hideDelay(c.seconds), c.delay) << c.seconds;
    }
}
