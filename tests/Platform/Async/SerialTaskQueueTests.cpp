#include "Platform/Async/OneShot.h"
#include "Platform/Async/SerialTaskQueue.h"
#include "Platform/Async/VirtualClock.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Platform;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr std::chrono::milliseconds kBudget{4};

// Runs the queue's jobs one event-loop turn at a time: each turn delivers only what was posted
// before it began, as the application's loop does, and every job notes the turn it ran in.
struct SlicedQueue {
    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    SerialTaskQueue queue{QStringLiteral("test"), {clock, kBudget}};
    int turn = 0;
    std::vector<std::string> ran;
    std::vector<int> turns;

    // A job that does not suspend and takes cost of (virtual) time.
    SerialTaskQueue::Job job(std::string name, std::chrono::milliseconds cost = {})
    {
        return [this, name = std::move(name), cost]() -> QCoro::Task<> {
            ran.push_back(name);
            turns.push_back(turn);
            clock->advance(cost);
            co_return;
        };
    }

    void runTurns(int count)
    {
        for (int index = 0; index < count; ++index, ++turn)
            QCoreApplication::sendPostedEvents();
    }
};

struct SliceCase {
    std::chrono::milliseconds cost;
    int jobs;
    std::vector<int> turns;
};

} // namespace

TEST(SerialTaskQueueTest, BurstRunsInSlicesOfTheBudgetPerTurn)
{
    using namespace std::chrono_literals;
    const std::vector<SliceCase> cases{
        {0ms, 6, {0, 0, 0, 0, 0, 0}},              // costless jobs never end the turn
        {1ms, 10, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2}}, // four fit in the budget
        {3ms, 5, {0, 0, 1, 1, 2}},                 // the job that crosses the budget still runs
        {5ms, 3, {0, 1, 2}},                       // a job over budget runs alone
    };
    for (const auto &slice : cases) {
        SCOPED_TRACE(::testing::Message() << slice.cost.count() << " ms per job");
        SlicedQueue sliced;
        std::vector<std::string> names;
        for (int index = 0; index < slice.jobs; ++index) {
            names.push_back(std::to_string(index));
            sliced.queue.enqueue(sliced.job(names.back(), slice.cost));
        }
        EXPECT_TRUE(sliced.ran.empty()) << "a burst starts on the next turn, never inside enqueue";

        sliced.runTurns(slice.jobs + 2);
        EXPECT_THAT(sliced.ran, ElementsAreArray(names)) << "every job once, in enqueue order";
        EXPECT_THAT(sliced.turns, ElementsAreArray(slice.turns));
    }
}

TEST(SerialTaskQueueTest, JobsQueuedFromAnotherThreadDuringASliceKeepTheirPlace)
{
    using namespace std::chrono_literals;
    SlicedQueue sliced;
    sliced.queue.enqueue([&]() -> QCoro::Task<> {
        sliced.ran.push_back("a");
        sliced.turns.push_back(sliced.turn);
        std::thread([&] {
            sliced.queue.enqueue(sliced.job("c", 3ms));
            sliced.queue.enqueue(sliced.job("d", 1ms));
        }).join();
        sliced.clock->advance(2ms);
        co_return;
    });
    sliced.queue.enqueue(sliced.job("b", 1ms));

    sliced.runTurns(1);
    // Between turns, with the next slice pending.
    std::thread([&] { sliced.queue.enqueue(sliced.job("e")); }).join();
    sliced.runTurns(3);

    EXPECT_THAT(sliced.ran, ElementsAre("a", "b", "c", "d", "e"));
    EXPECT_THAT(sliced.turns, ElementsAre(0, 0, 0, 1, 1));
}

TEST(SerialTaskQueueTest, SuspendedJobBlocksTheNextAndTheTurnAfterItGetsAFreshBudget)
{
    using namespace std::chrono_literals;
    SlicedQueue sliced;
    OneShot<> release;
    sliced.queue.enqueue([&]() -> QCoro::Task<> {
        sliced.ran.push_back("waiting start");
        sliced.clock->advance(3ms);
        co_await release;
        sliced.ran.push_back("waiting end");
        sliced.turns.push_back(sliced.turn);
    });
    sliced.queue.enqueue(sliced.job("after 1", 3ms));
    sliced.queue.enqueue(sliced.job("after 2", 3ms));

    sliced.runTurns(3);
    EXPECT_THAT(sliced.ran, ElementsAre("waiting start")) << "nothing runs while a job waits";

    // Resumed outside the queue's turns: the budget counts from the resumption, not from the
    // turn the job started in.
    sliced.clock->advance(10ms);
    release.resolve();
    EXPECT_THAT(sliced.ran, ElementsAre("waiting start", "waiting end", "after 1", "after 2"));
    EXPECT_THAT(sliced.turns, ElementsAre(3, 3, 3));
}
