/*
 * Checks that Unix signals arrive as a Qt signal through the event loop, in the order raised. The
 * notifier takes over the handlers for its lifetime and puts the earlier ones back when destroyed,
 * and only one may exist at a time. The tests raise real signals in their own process, so a
 * notifier must be in place first.
 */
#include "Platform/Process/UnixSignalNotifier.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>
#include <vector>

using Platform::UnixSignalNotifier;

namespace {

using SignalHandler = void (*)(int);

SignalHandler currentHandler(int signalNumber)
{
    // With a null new action, sigaction only reports the current one and changes nothing.
    struct sigaction current {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

// A handler of our own, so that putting back the previous handler can be told from resetting to
// the default.
extern "C" void ignoreForTest(int)
{
}

} // namespace

TEST(UnixSignalNotifierTest, DeliversRaisedSignalsToASlotInOrder)
{
    UnixSignalNotifier notifier;
    std::vector<int> received;
    QObject::connect(&notifier, &UnixSignalNotifier::signalReceived, [&](int number) { received.push_back(number); });

    ::raise(SIGTERM);
    ::raise(SIGINT);
    EXPECT_TRUE(received.empty()) << "delivered through the event loop, not from the handler";
    ASSERT_TRUE(TestSupport::waitUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<int>{SIGTERM, SIGINT}));

    ::raise(SIGTERM);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return received.size() == 3; }));
    EXPECT_EQ(received.back(), SIGTERM);
}

TEST(UnixSignalNotifierTest, PutsBackThePreviousHandlersAndAllowsOneAtATime)
{
    const SignalHandler before = ::signal(SIGTERM, ignoreForTest);
    {
        UnixSignalNotifier notifier({SIGTERM});
        EXPECT_NE(currentHandler(SIGTERM), ignoreForTest);
        // Refused although it asks for a different signal: the limit is one notifier, not one per
        // signal.
        EXPECT_THROW(UnixSignalNotifier second({SIGINT}), std::runtime_error);
        EXPECT_NE(currentHandler(SIGTERM), ignoreForTest) << "a refused notifier leaves the first one's handlers";
    }
    EXPECT_EQ(currentHandler(SIGTERM), ignoreForTest);
    ::signal(SIGTERM, before);

    UnixSignalNotifier again({SIGTERM});
    bool received = false;
    QObject::connect(&again, &UnixSignalNotifier::signalReceived, [&](int) { received = true; });
    ::raise(SIGTERM);
    EXPECT_TRUE(TestSupport::waitUntil([&] { return received; })) << "a new notifier works after the first is gone";
}
