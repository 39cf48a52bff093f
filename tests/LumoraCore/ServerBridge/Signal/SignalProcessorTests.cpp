#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/VirtualClock.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Lumora;
using ::testing::ElementsAre;

namespace {

// Records when each signal's handling starts and ends; the signal "slow" waits until released.
// With a clock, each handling takes a millisecond of its time.
class RecordingHandler final : public XPCSignalHandlerProtocol {
public:
    QCoro::Task<> handleServerSignal(std::optional<QByteArray> data) override
    {
        const QByteArray name = data.value_or("<nil>");
        events.push_back("start " + name.toStdString());
        if (name == "slow")
            co_await release;
        if (clock)
            clock->advance(std::chrono::milliseconds(1));
        events.push_back("end " + name.toStdString());
    }

    std::vector<std::string> events;
    Platform::OneShot<> release;
    std::shared_ptr<Platform::VirtualClock> clock;
};

} // namespace

TEST(SignalProcessorTest, HandlesSignalsOneAtATimeInEnqueueOrder)
{
    auto handler = std::make_shared<RecordingHandler>();
    SignalProcessor processor(handler, std::make_shared<Platform::VirtualClock>());

    // Producers on other threads; each finishes before the next starts, so the order is fixed.
    std::thread([&] { processor.enqueue("slow"); }).join();
    std::thread([&] { processor.enqueue("second"); }).join();
    processor.enqueue("third");
    EXPECT_TRUE(handler->events.empty()) << "consumption starts on a later turn, never inside enqueue";

    TestSupport::drainEvents();
    EXPECT_THAT(handler->events, ElementsAre("start slow"));

    handler->release.resolve();
    TestSupport::drainEvents();
    EXPECT_THAT(handler->events,
                ElementsAre("start slow", "end slow", "start second", "end second", "start third", "end third"));

    processor.enqueue("after idle");
    TestSupport::drainEvents();
    EXPECT_EQ(handler->events.back(), "end after idle");
}

TEST(SignalProcessorTest, BurstIsHandledInSlicesOfFourMillisecondsPerTurn)
{
    auto handler = std::make_shared<RecordingHandler>();
    handler->clock = std::make_shared<Platform::VirtualClock>();
    SignalProcessor processor(handler, handler->clock);
    for (int index = 0; index < 6; ++index)
        processor.enqueue(QByteArray::number(index));

    // One turn: only what was posted before it runs.
    QCoreApplication::sendPostedEvents();
    EXPECT_THAT(handler->events,
                ElementsAre("start 0", "end 0", "start 1", "end 1", "start 2", "end 2", "start 3", "end 3"));

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(handler->events.size(), 12u);
    EXPECT_EQ(handler->events.back(), "end 5");
}
