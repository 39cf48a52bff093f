#include "LumoraCore/ServerBridge/Signal/SignalProcessor.h"
#include "Platform/Async/OneShot.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Lumora;
using ::testing::ElementsAre;

namespace {

// Records when each signal's handling starts and ends; the signal "slow" waits until released.
class RecordingHandler final : public XPCSignalHandlerProtocol {
public:
    QCoro::Task<> handleServerSignal(std::optional<QByteArray> data) override
    {
        const QByteArray name = data.value_or("<nil>");
        events.push_back("start " + name.toStdString());
        if (name == "slow")
            co_await release;
        events.push_back("end " + name.toStdString());
    }

    std::vector<std::string> events;
    Platform::OneShot<> release;
};

} // namespace

TEST(SignalProcessorTest, HandlesSignalsOneAtATimeInEnqueueOrder)
{
    auto handler = std::make_shared<RecordingHandler>();
    SignalProcessor processor(handler);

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
