/*
 * Exercises the pieces that asynchronous code is built from: virtual sleeps and timers,
 * cancellation, one-time results and tasks started on a later event-loop turn. Time moves only
 * when a test advances the clock, so waits of many seconds finish at once and in a fixed order.
 * The spawn test uses the real event loop instead and drains it by hand.
 */
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Async/VirtualClock.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace Platform;
using namespace std::chrono_literals;

TEST(VirtualClockTest, SleepsResumeInDueOrderAndMoveTheTime)
{
    VirtualClock clock;
    const auto start = clock.now();
    std::vector<std::string> order;
    // The captures live in the lambda object, not in the coroutine frame, so sleeper must outlive
    // the tasks it starts. The parameters are copied into each frame.
    auto sleeper = [&](Duration d, std::string name) -> QCoro::Task<> {
        co_await clock.sleep(d);
        order.push_back(name + "@" + std::to_string(start.msecsTo(clock.now())));
    };
    auto a = sleeper(10s, "a");
    auto b = sleeper(1s, "b");
    auto c = sleeper(10s, "c");
    clock.advance(9s);
    // The sleeper wakes at its own due time: b sees 1000 ms although the clock is advanced by 9 s
    // in one call.
    EXPECT_THAT(order, ::testing::ElementsAre("b@1000"));
    clock.advance(1s);
    // Sleeps due at the same moment resume in the order they were started, a before c.
    EXPECT_THAT(order, ::testing::ElementsAre("b@1000", "a@10000", "c@10000"));
    EXPECT_EQ(start.msecsTo(clock.now()), 10000);
}

TEST(VirtualClockTest, CancelledTimerNeverFires)
{
    VirtualClock clock;
    int fired = 0;
    auto timer = clock.schedule(1s, [&] { ++fired; });
    timer.cancel();
    clock.advance(2s);
    EXPECT_EQ(fired, 0);
}

TEST(VirtualClockTest, RetryLoopRunsInVirtualTime)
{
    VirtualClock clock;
    int attempts = 0;
    CancellationToken token;
    auto loop = [&]() -> QCoro::Task<> {
        while (!token.isCancelled()) {
            co_await clock.sleep(10s);
            // Cancelling does not cut the sleep short, so the token is looked at again on waking,
            // before an attempt is counted.
            if (token.isCancelled())
                co_return;
            if (++attempts == 3)
                co_return;
        }
    };
    auto task = loop();
    // Attempts happen at 10 s and 20 s; the third sleep is due at 30 s and still pending when the
    // token is cancelled at 25 s. The next advance wakes it and the loop returns without counting.
    clock.advance(25s);
    EXPECT_EQ(attempts, 2);
    token.cancel();
    clock.advance(10s);
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(task.isReady());
}

TEST(OneShotTest, CompletesExactlyOnceWithValueOrError)
{
    OneShot<int> shot;
    auto waiter = [](OneShot<int> s) -> QCoro::Task<int> { co_return co_await s; };
    auto task = waiter(shot);
    EXPECT_FALSE(task.isReady());
    EXPECT_TRUE(shot.resolve(4));
    // The first outcome wins. Later calls report false and leave the 4 in place, whether they
    // bring a value or an error.
    EXPECT_FALSE(shot.resolve(5));
    EXPECT_FALSE(shot.fail(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(TestSupport::await(std::move(task)), 4);

    OneShot<int> failing;
    failing.fail(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_THROW(TestSupport::await(waiter(failing)), std::runtime_error);
}

TEST(SpawnTest, SpawnNextTurnRunsLaterAndSwallowsFailures)
{
    std::vector<int> order;
    spawnNextTurn(
        [&]() -> QCoro::Task<> {
            order.push_back(2);
            // The exception ends only this task; the one spawned after it still runs.
            throw std::runtime_error("logged, not propagated");
            co_return;
        },
        QStringLiteral("failing"));
    spawnNextTurn(
        [&]() -> QCoro::Task<> {
            order.push_back(3);
            co_return;
        },
        QStringLiteral("second"));
    // Recorded first although it comes last in the code, because neither task starts inside
    // spawnNextTurn.
    order.push_back(1);
    TestSupport::drainEvents();
    EXPECT_THAT(order, ::testing::ElementsAre(1, 2, 3));
}
