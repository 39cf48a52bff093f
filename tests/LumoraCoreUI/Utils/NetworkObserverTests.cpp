/*
 * Checks that NetworkObserver turns path reports into one connected flag and announces them to
 * subscribers. A fake path source exposes its handler, and the tests report a status by calling
 * it. The observer applies a status only when the GUI thread next handles its events, so the tests
 * drain events before they look at the result. Two further tests cover the mapping from Qt's
 * reachability values and an observer on the real source.
 */
#include "support/FakeNetworkPathSource.h"

#include "LumoraCoreUI/Utils/Network/QNetworkInformationPathSource.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Lumora;
using LumoraTest::FakeNetworkPathSource;

namespace {

struct NetworkObserverFixture : testing::Test {
    // Shared between the test and the fake source that the observer takes over, so the test can
    // still read the flags and call the handler after the observer is gone.
    std::shared_ptr<FakeNetworkPathSource::State> source = std::make_shared<FakeNetworkPathSource::State>();
    std::unique_ptr<NetworkObserver> observer =
        std::make_unique<NetworkObserver>(std::make_unique<FakeNetworkPathSource>(source));
    std::vector<bool> announced;
    // The current value is delivered while subscribing, so the list must be declared before this
    // member.
    Platform::Cancellable subscription =
        observer->isConnectedPublisher().sink([this](const bool &value) { announced.push_back(value); });

    void report(NetworkPathStatus status)
    {
        source->handler(status);
        TestSupport::drainEvents();
    }
};

} // namespace

TEST_F(NetworkObserverFixture, ConnectedUntilTheFirstPathThenAsEachPathSays)
{
    EXPECT_TRUE(source->started);
    EXPECT_TRUE(observer->isConnected());
    EXPECT_EQ(announced, std::vector<bool>{true});

    report(NetworkPathStatus::unsatisfied);
    EXPECT_FALSE(observer->isConnected());
    report(NetworkPathStatus::satisfied);
    EXPECT_TRUE(observer->isConnected());
    // A path that would first need a connection counts as not connected.
    report(NetworkPathStatus::requiresConnection);
    EXPECT_FALSE(observer->isConnected());
    report(NetworkPathStatus::satisfied);
    report(NetworkPathStatus::satisfied);
    // Every path is announced, an unchanged one too.
    EXPECT_EQ(announced, (std::vector<bool>{true, false, true, false, true, true}));
}

TEST_F(NetworkObserverFixture, APathFromAnotherThreadIsAppliedOnTheGuiThread)
{
    std::thread monitor([this] { source->handler(NetworkPathStatus::unsatisfied); });
    // Once joined, the handler has surely returned, so a flag that is still true means the change
    // is queued and not that the thread was slow.
    monitor.join();
    EXPECT_TRUE(observer->isConnected()) << "not before the GUI thread's next turn";
    TestSupport::drainEvents();
    EXPECT_FALSE(observer->isConnected());
}

TEST_F(NetworkObserverFixture, ReleasingTheObserverStopsTheMonitorAndLatePathsChangeNothing)
{
    report(NetworkPathStatus::unsatisfied);
    source->handler(NetworkPathStatus::satisfied); // queued, not yet delivered
    observer.reset();
    EXPECT_TRUE(source->cancelled);
    // One report was queued before the release and this one comes after it. Neither may be
    // announced, so the list ends with the false from the start of the test.
    source->handler(NetworkPathStatus::unsatisfied);
    TestSupport::drainEvents(); // must not touch the destroyed observer
    EXPECT_EQ(announced, (std::vector<bool>{true, false}));
}

TEST(QNetworkInformationPathSourceTest, ReachabilityMapsToPathStatus)
{
    using R = QNetworkInformation::Reachability;
    // Site and Local count as satisfied although neither promises internet access. Unknown maps to
    // no status at all, which is not the same as disconnected.
    const std::pair<R, std::optional<NetworkPathStatus>> rows[] = {
        {R::Online, NetworkPathStatus::satisfied},
        {R::Site, NetworkPathStatus::satisfied},
        {R::Local, NetworkPathStatus::satisfied},
        {R::Disconnected, NetworkPathStatus::unsatisfied},
        {R::Unknown, std::nullopt},
    };
    for (const auto &[reachability, status] : rows)
        EXPECT_EQ(QNetworkInformationPathSource::pathStatus(reachability), status) << int(reachability);
}

TEST(QNetworkInformationPathSourceTest, AnObserverOnTheRealBackendStartsConnected)
{
    // Whatever backend this machine has (or none), the flag is true until a path says otherwise.
    NetworkObserver observer;
    EXPECT_TRUE(observer.isConnected());
}
