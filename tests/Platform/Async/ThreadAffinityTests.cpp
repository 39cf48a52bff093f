/*
 * Checks that GUI-only state can tell which thread calls it and, in debug builds, aborts the
 * process when the caller is on another one.
 */
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Async/ThreadAffinity.h"
#include "Platform/Reactive/CurrentValueSubject.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

using namespace Platform;

namespace {

// Joining before returning lets the callers' lambdas capture locals by reference and makes their
// writes visible here.
void onWorkerThread(const std::function<void()> &work)
{
    std::thread(work).join();
}

} // namespace

TEST(ThreadAffinityTest, OnlyTheApplicationThreadIsTheGuiThread)
{
    EXPECT_TRUE(isGuiThread());
    // Starts as true so that a worker that never wrote its answer would fail the test.
    bool onWorker = true;
    onWorkerThread([&] { onWorker = isGuiThread(); });
    EXPECT_FALSE(onWorker);
}

using ThreadAffinityDeathTest = ::testing::Test;

TEST_F(ThreadAffinityDeathTest, GuiOnlyStateStopsACallerOnAnotherThread)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the assertion is compiled into debug builds only";
#else
    const std::pair<const char *, std::function<void()>> calls[] = {
        {"send", [] { CurrentValueSubject<int>(1).send(2); }},
        {"resolve", [] { OneShot<int>().resolve(3); }},
        {"cancel", [] { CancellationToken().cancel(); }},
    };
    // Each death test runs its call in a child process, so the abort does not end the test run.
    // The pattern wants the operation's name ahead of the shared message.
    for (const auto &[name, call] : calls)
        EXPECT_DEATH(onWorkerThread(call), std::string(name) + ".* " + kOffGuiThreadMessage) << name;
#endif
}
