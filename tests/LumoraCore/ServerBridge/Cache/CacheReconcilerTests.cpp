/*
 * Checks that CacheReconciler gathers refresh requests into one delayed refresh, drops requests
 * made while it runs, and recovers after a failure. Time comes from a VirtualClock that the tests
 * advance by hand, so delays and logged durations are exact. The reconciler finds the cache
 * through the container, where the fixture has registered a recorder that notes each start and can
 * hold or fail the refresh.
 */
#include "LumoraCore/ServerBridge/Cache/CacheReconciler.h"
#include "Platform/Async/VirtualClock.h"
#include "support/ConnectionFakes.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Lumora;
using namespace std::chrono_literals;
using TestSupport::await;

namespace {

// A coherent cache whose refresh the test holds open, fails or lets take time.
class RefreshRecorder final : public LumoraTest::ScriptedCoherentCache {
public:
    explicit RefreshRecorder(Platform::VirtualClock &clock) : m_clock(clock) {}

    QCoro::Task<> refresh() override
    {
        // The start is noted before holding or failing, so refreshStarts also counts refreshes
        // that do not succeed.
        refreshStarts.push_back(m_clock.now());
        if (hold) {
            Platform::OneShot<> gate;
            // The stored gate shares its state with the local one, so resolving it from the test
            // resumes the co_await below.
            heldRefreshes.push_back(gate);
            co_await gate;
        }
        if (fail)
            throw std::runtime_error("engine gone");
    }

    std::vector<QDateTime> refreshStarts;
    bool hold = false;
    bool fail = false;
    std::vector<Platform::OneShot<>> heldRefreshes;

private:
    Platform::VirtualClock &m_clock;
};

class CacheReconcilerTest : public testing::Test {
protected:
    CacheReconcilerTest()
    {
        container.store(QuorvantixDI::Factory::of<CoherentCache>([this](const auto &, auto &) {
            // Counts the lookups, which lets a test see when the reconciler first asks for the
            // cache.
            ++resolutions;
            return cache;
        }));
    }

    QString started() const { return QString::fromLatin1(CacheReconciler::kStarted); }

    // The order of the members matters: log, cache and reconciler are built from members declared
    // above them, and the reconciler is destroyed first.
    QuorvantixDI::SimpleResolver container;
    LumoraTest::LogCapture log{container};
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<RefreshRecorder> cache = std::make_shared<RefreshRecorder>(*clock);
    int resolutions = 0;
    // The delay is given in nanoseconds, so this is one second.
    CacheReconciler reconciler{1'000'000'000, clock, &container};
};

TEST_F(CacheReconcilerTest, RequestsWithinTheDelayCostOneRefreshOneSecondAfterTheFirst)
{
    const QDateTime first = clock->now();
    await(reconciler.scheduleRefresh());
    // The further requests come at 100 to 900 ms. If each restarted the delay, the refresh would
    // come at 1900 ms and not at 1000.
    for (int request = 0; request < 9; ++request) {
        clock->advance(100ms);
        await(reconciler.scheduleRefresh());
    }
    EXPECT_EQ(resolutions, 0) << "nothing is resolved before the first refresh";

    // Far more than one delay passes, so a second refresh would show up if one had been scheduled.
    clock->advance(5s);

    ASSERT_EQ(cache->refreshStarts.size(), 1u);
    EXPECT_EQ(first.msecsTo(cache->refreshStarts[0]), 1000);
    EXPECT_EQ(log.count(started()), 1);
    EXPECT_EQ(log.levelOf(started()), LogLevel::info);
    // The refresh takes no virtual time, hence a duration of 0.
    EXPECT_EQ(log.count(QStringLiteral("[LM] Cache reconciliation refresh completed durationMs=0")), 1);
    EXPECT_EQ(resolutions, 1);
}

TEST_F(CacheReconcilerTest, ARequestDuringTheRefreshIsAbsorbedAndOneAfterItWaitsTheFullDelay)
{
    cache->hold = true;
    await(reconciler.scheduleRefresh());
    // The delay has passed and the refresh now waits at its gate, which puts the next request in
    // the middle of it.
    clock->advance(1s);
    ASSERT_EQ(cache->heldRefreshes.size(), 1u);

    await(reconciler.scheduleRefresh());
    clock->advance(250ms);
    cache->heldRefreshes[0].resolve();
    // Lets the resumed refresh run to its end and write its log line before the clock moves on.
    TestSupport::drainEvents();
    clock->advance(5s);
    EXPECT_EQ(cache->refreshStarts.size(), 1u) << "the request made while refreshing was dropped";
    EXPECT_EQ(log.count(QStringLiteral("[LM] Cache reconciliation refresh completed durationMs=250")), 1);

    cache->hold = false;
    const QDateTime again = clock->now();
    await(reconciler.scheduleRefresh());
    // One millisecond short of the delay nothing may start; the next millisecond completes it. The
    // time already spent since the first refresh does not count.
    clock->advance(999ms);
    EXPECT_EQ(cache->refreshStarts.size(), 1u);
    clock->advance(1ms);
    ASSERT_EQ(cache->refreshStarts.size(), 2u);
    EXPECT_EQ(again.msecsTo(cache->refreshStarts[1]), 1000);
}

TEST_F(CacheReconcilerTest, AFailedRefreshIsLoggedAndTheNextRequestStartsANewCycle)
{
    cache->fail = true;
    await(reconciler.scheduleRefresh());
    clock->advance(1s);

    const QString failed = QStringLiteral("[LM] cache reconcile refresh failed: engine gone");
    EXPECT_EQ(log.levelOf(failed), LogLevel::error);
    for (const LogEvent &event : log.events()) {
        if (event.message == failed) {
            EXPECT_EQ(event.category, Logger::xpcCategory());
        }
    }
    EXPECT_TRUE(log.messagesStartingWith(QStringLiteral("[LM] Cache reconciliation refresh completed")).isEmpty());

    cache->fail = false;
    // A failure must also clear the state of the running cycle, or this request would be absorbed
    // like one made during a refresh.
    await(reconciler.scheduleRefresh());
    clock->advance(1s);
    EXPECT_EQ(cache->refreshStarts.size(), 2u);
    EXPECT_EQ(log.count(started()), 2);
}

TEST_F(CacheReconcilerTest, TheRefreshDurationIgnoresTheWallClockBeingSetMeanwhile)
{
    cache->hold = true;
    // The wall clock is set back and then forward by an hour between 100 ms and 150 ms of running
    // time. Measured by wall time, the durations would be -3599750 and 3600250 ms instead of 250.
    for (const qint64 jumpSeconds : {-3600, 3600}) {
        SCOPED_TRACE(jumpSeconds);
        await(reconciler.scheduleRefresh());
        clock->advance(1s);
        ASSERT_FALSE(cache->heldRefreshes.empty());
        clock->advance(100ms);
        clock->setWallTime(clock->now().addSecs(jumpSeconds));
        clock->advance(150ms);
        cache->heldRefreshes.back().resolve();
        TestSupport::drainEvents();
        EXPECT_EQ(log.messagesStartingWith(QLatin1String(CacheReconciler::kCompleted)).last(),
                  QStringLiteral("[LM] Cache reconciliation refresh completed durationMs=250"));
    }
}

TEST_F(CacheReconcilerTest, AReconcilerGoneBeforeTheDelayRefreshesNothing)
{
    {
        // The reconciler is destroyed with its request still pending, while the clock lives on and
        // reaches the due time.
        CacheReconciler shortLived(1'000'000'000, clock, &container);
        await(shortLived.scheduleRefresh());
    }
    clock->advance(2s);
    EXPECT_TRUE(cache->refreshStarts.empty());
}

} // namespace
