// The stand-in's updater: a change of channel is checked at once, each channel offers its own
// version, and an installer start downloads, then waits ready.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Cache/UpdaterCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"

namespace EndToEnd {
namespace {

using namespace Lumora;

// The updater states as the numbers they have once cast to qint32.
constexpr qint32 kChecking = 1;
constexpr qint32 kAvailable = 2;
constexpr qint32 kDownloading = 4;
constexpr qint32 kReady = 5;
constexpr qint32 kUpToDate = 0;

TEST_F(StandinTest, AChannelChangeRunsTheUpdaterCycleAndAnInstallerStartEndsReady)
{
    startStandin();
    ASSERT_TRUE(connect());
    std::vector<qint32> states;
    // The callback writes into states by reference, so states is declared first and outlives the
    // subscription.
    const Platform::Cancellable following =
        core->container.resolve<UpdaterCacheObservable>()->updateStatePublisher().sink(
            [&states](LMC::UpdateState state) { states.push_back(qint32(state)); });
    // Read once and sent back with only the channel changed, so the other settings keep their
    // values.
    ParametersInfo parameters = run(ParametersJobs(container()).parametersInfo());

    struct Row {
        qint32 channel;
        std::vector<qint32> states;
        const char *tag;
    };
    // Each row's channel differs from the one before, so each update is a real change. Channel 0
    // ends up to date, yet still names its version.
    const std::vector<Row> rows = {
        {2, {kChecking, kAvailable}, "2.0.0-beta"},
        {3, {kChecking, kAvailable}, "1.0.0"},
        {0, {kChecking, kUpToDate}, "1.0.0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.channel);
        // Cleared before the update, so the states compared belong to this row alone.
        states.clear();
        parameters.distributionChannel = LMC::DistributionChannel(row.channel);
        run(ParametersJobs(container()).updateParameters(parameters));
        ASSERT_TRUE(waitUntil([&] { return states.size() >= row.states.size(); }));
        EXPECT_EQ(states, row.states);
        // The state asked for directly must agree with the last one published.
        EXPECT_EQ(qint32(run(UpdaterJobs(container()).updaterState())), row.states.back());
        const VersionInfo offered = run(UpdaterJobs(container()).versionInfo(LMC::DistributionChannel(row.channel)));
        EXPECT_EQ(offered.tag, QString::fromLatin1(row.tag));
        EXPECT_EQ(qint32(offered.channel), row.channel);
    }

    // The parameters still hold channel 0 from the last row, so this update changes no channel.
    // Had it started a check, kChecking would stand before kDownloading in the list.
    states.clear();
    run(ParametersJobs(container()).updateParameters(parameters));
    run(UpdaterJobs(container()).startInstaller());
    ASSERT_TRUE(waitUntil([&] { return states.size() >= 2; }));
    EXPECT_EQ(states, (std::vector<qint32>{kDownloading, kReady})) << "an unchanged channel checks nothing";
    EXPECT_EQ(qint32(run(UpdaterJobs(container()).updaterState())), kReady);
}

// Plain acknowledgements answer nothing more: they once fell through to the installer's start,
// so every start-up looked like a finished download.
TEST_F(StandinTest, AcknowledgementsLeaveTheUpdaterAlone)
{
    startStandin();
    ASSERT_TRUE(connect());
    const qint32 before = qint32(run(UpdaterJobs(container()).updaterState()));
    // Were the updater ready from the start, a wrongly started installer ending in the same state
    // would go unnoticed.
    ASSERT_NE(before, kReady);
    run(SyncJobs(container()).syncStartAfterLoginJob(1));
    run(UtilityJobs(container()).checkCommStatus());
    // Asked after both acknowledged requests, so a change caused by the first can show as well.
    EXPECT_EQ(qint32(run(UpdaterJobs(container()).updaterState())), before);
}

} // namespace
} // namespace EndToEnd
