/*
 * Checks that the serial operations handle one element at a time in collection order, and pins
 * down the default width rule and the collecting of results by position. GatedWork holds each
 * element until the test opens it, so the test can look at what has started between two steps.
 * SystemLogCapture tells whether a width was computed, because that computation writes a log
 * message.
 */
#include "LumoraCore/QuorvantixConcurrency/Internal/ArrayAccumulator.h"
#include "LumoraCore/QuorvantixConcurrency/Internal/ConcurrencyHeuristic.h"
#include "LumoraCore/QuorvantixConcurrency/Serial/AsyncCompactMap.h"
#include "LumoraCore/QuorvantixConcurrency/Serial/AsyncForEach.h"
#include "LumoraCore/QuorvantixConcurrency/Serial/AsyncMap.h"
#include "LumoraCore/QuorvantixConcurrency/Serial/AsyncReduce.h"
#include "QuorvantixConcurrency/GatedWork.h"
#include "QuorvantixConcurrency/SystemLogCapture.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace QuorvantixConcurrency;
using ConcurrencyTesting::GatedWork;
using ConcurrencyTesting::SystemLogCapture;

namespace {
const QList<int> kFour{0, 1, 2, 3};
}

TEST(SerialOperations, EachFormRunsOneElementAtATimeInCollectionOrder)
{
    using Start = std::function<QCoro::Task<>(GatedWork &)>;
    const std::vector<std::pair<std::string, Start>> forms{
        {"asyncMap",
         [](GatedWork &work) -> QCoro::Task<> {
             // The closure is a named local of the coroutine, so it stays alive in the coroutine
             // frame until the awaited operation ends.
             auto transform = [&work](int e) { return work.run(e); };
             const QList<int> results = co_await asyncMap(kFour, transform);
             EXPECT_EQ(results, (QList<int>{0, 10, 20, 30}));
         }},
        {"asyncCompactMap",
         [](GatedWork &work) -> QCoro::Task<> {
             auto transform = [&work](int e) -> QCoro::Task<std::optional<int>> { co_return co_await work.run(e); };
             const QList<int> results = co_await asyncCompactMap(kFour, transform);
             EXPECT_EQ(results, (QList<int>{0, 10, 20, 30}));
         }},
        {"asyncForEach", [](GatedWork &work) -> QCoro::Task<> {
             auto task = [&work](int e) -> QCoro::Task<> { co_await work.run(e); };
             co_await asyncForEach(kFour, task);
         }}};
    for (const auto &[name, start] : forms) {
        SCOPED_TRACE(name);
        GatedWork work;
        auto task = start(work);
        for (int element : kFour) {
            // The task runs up to its first gate before anything awaits it, and opening a gate
            // starts the next element at once. With elements 0 and 1 opened and 2 waiting, three
            // have started.
            EXPECT_EQ(work.started.size(), element + 1) << "the next element waits for the previous one";
            work.open(element);
        }
        TestSupport::await(std::move(task));
        EXPECT_EQ(work.started, kFour);
        EXPECT_EQ(work.maxInFlight, 1);
    }
}

TEST(SerialOperations, SerialFormsComputeNoHeuristic)
{
    SystemLogCapture log;
    TestSupport::await(asyncForEach(kFour, [](int) -> QCoro::Task<> { co_return; }));
    EXPECT_TRUE(log.messages().isEmpty());
}

TEST(SerialOperations, ReductionsFoldInOrderAndStopAtTheFirstError)
{
    // This form returns the next partial result from each step: "0", "01", "012", "0123".
    const QString digits =
        TestSupport::await(asyncReduce(kFour, QString(), [](const QString &partial, int e) -> QCoro::Task<QString> {
            co_return partial + QString::number(e);
        }));
    EXPECT_EQ(digits, "0123");

    // This form changes the accumulator in place and returns nothing, so the initial 9 stays in
    // front.
    const QList<int> collected =
        TestSupport::await(asyncReduce(kFour, QList<int>{9}, [](QList<int> &result, int e) -> QCoro::Task<> {
            result.append(e);
            co_return;
        }));
    EXPECT_EQ(collected, (QList<int>{9, 0, 1, 2, 3}));

    QList<int> visited;
    auto failing = asyncReduce(kFour, 0, [&visited](const int &sum, int e) -> QCoro::Task<int> {
        visited.append(e);
        // The throw at element 1 ends the fold, so 2 and 3 are not visited.
        if (e == 1)
            throw std::runtime_error("stop");
        co_return sum + e;
    });
    EXPECT_THROW(TestSupport::await(std::move(failing)), std::runtime_error);
    EXPECT_EQ(visited, (QList<int>{0, 1}));
}

TEST(ConcurrencyHeuristic, AtLeastFourElseTheProcessorCountAndEveryComputationIsLogged)
{
    SystemLogCapture log;
    // Each pair is a processor count and the expected width, the larger of the count and 4: 2
    // gives 4, 5 gives 5.
    const std::vector<std::pair<int, int>> cases{{1, 4}, {2, 4}, {4, 4}, {5, 5}, {12, 12}};
    for (const auto &[processors, width] : cases)
        EXPECT_EQ(ConcurrencyHeuristic(processors).optimalConcurrency(), width) << processors;
    // The size is asserted because index 3, the case with 5 processors, is read next.
    ASSERT_EQ(log.messages().size(), int(cases.size()));
    EXPECT_EQ(log.messages()[3], "Using a parallelism of 5");
    EXPECT_EQ(log.types()[3], QtInfoMsg);
}

TEST(ArrayAccumulator, SlotsByPositionAndOutOfBounds)
{
    // Slot 1 stays unset: the compact result drops it, while the full result keeps it as nullopt.
    ArrayAccumulator<QString> accumulator(3);
    accumulator.set(QString("c"), 2);
    accumulator.set(QString("a"), 0);
    EXPECT_EQ(accumulator.compactAccumulation(), (QList<QString>{"a", "c"}));
    EXPECT_EQ(accumulator.accumulation(), (QList<std::optional<QString>>{"a", std::nullopt, "c"}));

    // Valid positions are 0 to 2, so these are one past the end and one before the start.
    for (qsizetype position : {qsizetype(3), qsizetype(-1)}) {
        try {
            accumulator.set(QString("x"), position);
            FAIL() << "position " << position << " has no slot";
        } catch (const ArrayAccumulator<QString>::ErrorDomain &error) {
            EXPECT_EQ(error, ArrayAccumulatorError::outOfBounds());
        }
    }
}
