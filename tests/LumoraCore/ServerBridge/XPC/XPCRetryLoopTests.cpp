/*
 * Runs XPCRetryLoop on a virtual clock with an attempt that throws once and then succeeds, and
 * checks that the loop logs the throw, keeps running and stops after the success.
 */
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "LumoraCore/ServerBridge/XPC/XPCRetryLoop.h"
#include "Platform/Async/VirtualClock.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Lumora;
using namespace std::chrono_literals;

// An attempt that throws used to end the loop without a word: the link was then never retried.
TEST(XPCRetryLoopTest, AnAttemptThatThrowsIsLoggedAndTheLoopGoesOn)
{
    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture log(container);
    auto clock = std::make_shared<Platform::VirtualClock>();
    XPCRetryLoop loop(clock, 10s, Logger(Logger::xpcCategory(), container));

    int attempts = 0;
    ASSERT_TRUE(loop.start([] {},
                           [&attempts]() -> QCoro::Task<bool> {
                               if (++attempts == 1)
                                   throw std::runtime_error("attempt broke");
                               co_return true;
                           }));
    // One interval gives one attempt, so start() makes none of its own: the first comes 10 seconds
    // later.
    clock->advance(10s);
    ASSERT_EQ(attempts, 1);
    const QString line = QString::fromUtf8(XPCLog::kRetryAttemptThrew) + QStringLiteral("attempt broke");
    EXPECT_EQ(log.levelOf(line), LogLevel::error);
    EXPECT_TRUE(loop.isRunning());

    clock->advance(10s);
    EXPECT_EQ(attempts, 2);
    // The loop may still have to resume after the attempt returned true, so pending events are run
    // before its state is read.
    TestSupport::drainEvents();
    EXPECT_FALSE(loop.isRunning()) << "a successful attempt ends the loop";
}
