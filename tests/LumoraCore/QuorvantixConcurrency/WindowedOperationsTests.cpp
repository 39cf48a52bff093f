/*
 * Checks that the concurrent operations keep at most the given number of elements running, start
 * the next one as soon as a slot frees, and return results in collection order whatever the order
 * of completion. GatedWork lets a test finish or fail elements in a chosen order and records
 * starts, finishes and the highest number in flight. The failure tests follow the path from one
 * failing element through cancellation and waiting to the exception the caller sees.
 */
#include "LumoraCore/QuorvantixConcurrency/ConcurrentCompactMap.h"
#include "LumoraCore/QuorvantixConcurrency/ConcurrentForEach.h"
#include "LumoraCore/QuorvantixConcurrency/ConcurrentMap.h"
#include "QuorvantixConcurrency/GatedWork.h"
#include "QuorvantixConcurrency/SystemLogCapture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using namespace QuorvantixConcurrency;
using ConcurrencyTesting::GatedWork;
using ConcurrencyTesting::SystemLogCapture;

namespace {

const QList<int> kFive{0, 1, 2, 3, 4};

// Carries the element number so that a test can tell which of several failures was rethrown.
struct ElementFailure : std::runtime_error {
    explicit ElementFailure(int aElement) : std::runtime_error("element failed"), element(aElement) {}
    int element;
};

} // namespace

TEST(WindowedOperations, WindowSlidesOneElementPerCompletionAndKeepsCollectionOrder)
{
    GatedWork work;
    auto task = concurrentMap(kFive, 2, [&work](int element) { return work.run(element); });

    // The first window starts inside the call itself, before the task is awaited.
    EXPECT_EQ(work.started, (QList<int>{0, 1}));
    work.open(1); // a later element finishing first frees its slot at once
    EXPECT_EQ(work.started, (QList<int>{0, 1, 2}));
    work.open(0);
    EXPECT_EQ(work.started, (QList<int>{0, 1, 2, 3}));
    work.open(3);
    EXPECT_EQ(work.started, (QList<int>{0, 1, 2, 3, 4}));
    work.open(4);
    // Four elements have finished, but element 2 is still held, so the result is incomplete.
    EXPECT_FALSE(task.isReady());
    work.open(2);

    EXPECT_EQ(TestSupport::await(std::move(task)), (QList<int>{0, 10, 20, 30, 40}));
    // Completion order differs from the order of the results above, which shows that results are
    // placed by position.
    EXPECT_EQ(work.finished, (QList<int>{1, 0, 3, 4, 2}));
    EXPECT_EQ(work.maxInFlight, 2);
}

TEST(WindowedOperations, WidthBelowOneRunsOneAtATimeAndWideWindowStartsEverything)
{
    struct Case {
        std::optional<int> width;
        QList<int> startedAtOnce;
    };
    // The expected starts follow the width limited to the range 1 to 5: -3 starts one element, 3
    // starts three, 10 starts all five.
    const std::vector<Case> cases{{0, {0}}, {-3, {0}}, {1, {0}}, {3, {0, 1, 2}}, {10, {0, 1, 2, 3, 4}}};
    for (const auto &[width, startedAtOnce] : cases) {
        SCOPED_TRACE(width.value_or(-99));
        GatedWork work;
        auto task =
            concurrentForEach(kFive, width, [&work](int element) -> QCoro::Task<> { co_await work.run(element); });
        EXPECT_EQ(work.started, startedAtOnce);
        // Opening in collection order suits a width of one too, since element 1 has started by the
        // time its gate is opened.
        for (int element : kFive)
            work.open(element);
        TestSupport::await(std::move(task));
        EXPECT_EQ(work.maxInFlight, startedAtOnce.size());
    }
}

TEST(WindowedOperations, CompactMapLeavesOutEmptyResultsWhileMapKeepsEveryElement)
{
    auto evenOnly = [](int element) -> QCoro::Task<std::optional<int>> {
        co_return element % 2 == 0 ? std::optional<int>(element) : std::nullopt;
    };
    EXPECT_EQ(TestSupport::await(concurrentCompactMap(kFive, evenOnly)), (QList<int>{0, 2, 4}));

    // Here the optional is itself the element type of the result, so the empty values for 1 and 3
    // keep their places.
    const QList<std::optional<int>> mapped = TestSupport::await(concurrentMap(kFive, evenOnly));
    EXPECT_EQ(mapped, (QList<std::optional<int>>{0, std::nullopt, 2, std::nullopt, 4}));
}

TEST(WindowedOperations, FirstFailureStopsStartingCancelsAndAwaitsRunningThenRethrows)
{
    GatedWork work;
    // A callback with a second parameter receives the cancellation token, which the gated work
    // needs to record whether it was cancelled.
    auto task = concurrentMap(
        kFive, 2, [&work](int element, const Platform::CancellationToken &token) { return work.run(element, token); });
    ASSERT_EQ(work.started, (QList<int>{0, 1}));

    // This failure frees a slot while element 1 is still running; without the stop, element 2
    // would start here.
    work.fail(0, std::make_exception_ptr(ElementFailure(0)));
    EXPECT_EQ(work.started, (QList<int>{0, 1})) << "no element starts after a failure";
    EXPECT_FALSE(task.isReady()) << "the running element is awaited before the call ends";

    // Cancellation does not end the element by itself: it still finishes through its gate, and the
    // call waits for that.
    work.open(1);
    EXPECT_EQ(work.cancelledOnFinish, (QList<int>{1})) << "the running element saw the cancellation";
    try {
        TestSupport::await(std::move(task));
        FAIL() << "the failure must reach the caller";
    } catch (const ElementFailure &failure) {
        EXPECT_EQ(failure.element, 0);
    }
    EXPECT_EQ(work.started, (QList<int>{0, 1}));
}

TEST(WindowedOperations, OnlyTheFirstFailureInCompletionOrderIsRethrown)
{
    GatedWork work;
    auto task = concurrentForEach(kFive, 3, [&work](int element) -> QCoro::Task<> { co_await work.run(element); });
    // Elements 0, 1 and 2 are running. Element 2 fails first, so its exception wins over that of
    // element 0, although 0 comes earlier in the collection.
    work.fail(2, std::make_exception_ptr(ElementFailure(2)));
    work.fail(0, std::make_exception_ptr(ElementFailure(0)));
    work.open(1);
    try {
        TestSupport::await(std::move(task));
        FAIL() << "the failure must reach the caller";
    } catch (const ElementFailure &failure) {
        EXPECT_EQ(failure.element, 2);
    }
}

TEST(WindowedOperations, WorkThatNeverSuspendsStillKeepsOrderOverLongCollections)
{
    QList<int> many;
    for (int i = 0; i < 5000; ++i)
        many.append(i);
    // Each element completes without suspending. Starting the next element from inside the
    // completion of the previous one would nest up to 5000 calls deep here.
    const QList<int> doubled =
        TestSupport::await(concurrentMap(many, [](int element) -> QCoro::Task<int> { co_return element * 2; }));
    ASSERT_EQ(doubled.size(), many.size());
    for (int i = 0; i < many.size(); ++i)
        ASSERT_EQ(doubled[i], 2 * i);
}

TEST(WindowedOperations, EmptyCollectionStartsNothingButStillComputesTheHeuristicWidth)
{
    SystemLogCapture log;
    int calls = 0;
    auto countCalls = [&calls](int element) -> QCoro::Task<int> {
        ++calls;
        co_return element;
    };
    // Without a width argument the heuristic runs before any element is looked at, which leaves
    // one log message even for an empty list.
    EXPECT_TRUE(TestSupport::await(concurrentMap(QList<int>{}, countCalls)).isEmpty());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.messages().size(), 1);

    EXPECT_TRUE(TestSupport::await(concurrentMap(QList<int>{}, 2, countCalls)).isEmpty());
    EXPECT_EQ(log.messages().size(), 1) << "a given width computes no heuristic";
}
