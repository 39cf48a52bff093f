// The stand-in's log upload to support: its statuses paced by the world's own delay, in the
// order the engine reports an upload, a cancellation that stops what is still pending, and a
// fault script that makes the upload fail.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Cache/LogUploadStatusCacheObservable.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"
#include "support/PublisherRecorder.h"

namespace EndToEnd {
namespace {

using namespace Lumora;

// The states a recorder has seen, as numbers.
std::vector<qint32> statesOf(const TestSupport::Recorder<LogUploadStatus> &recorder)
{
    std::vector<qint32> states;
    for (const LogUploadStatus &status : recorder.values)
        states.push_back(qint32(status.state));
    return states;
}

class StandinLogUploadTest : public StandinTest {
protected:
    void start(const QByteArray &faults = {})
    {
        startStandin(faults, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/LogUpload.json")});
        ASSERT_TRUE(connect());
        recorder = std::make_unique<TestSupport::Recorder<LogUploadStatus>>(
            container()->resolve<LogUploadStatusCacheObservable>()->logUploadStatusPublisher());
    }

    std::unique_ptr<TestSupport::Recorder<LogUploadStatus>> recorder;
};

TEST_F(StandinLogUploadTest, AnUploadReportsItsStepsInOrderThenSucceeds)
{
    start();
    run(UtilityJobs(container()).sendLogToSupport(true));
    ASSERT_TRUE(waitUntil([&] {
        return statesOf(*recorder) == std::vector<qint32>{1, 2, 5, 3};
    })) << testing::PrintToString(statesOf(*recorder));
    std::vector<qint32> percentages;
    for (const LogUploadStatus &status : recorder->values)
        percentages.push_back(status.percentage);
    EXPECT_TRUE(std::is_sorted(percentages.begin(), percentages.end()));
    EXPECT_EQ(percentages.back(), 100);
}

TEST_F(StandinLogUploadTest, ACancelledUploadSignalsSixAndNothingAfter)
{
    start();
    run(UtilityJobs(container()).sendLogToSupport(false));
    ASSERT_TRUE(waitUntil([&] { return !recorder->values.empty(); }));
    run(UtilityJobs(container()).cancelLogToSupport());
    ASSERT_TRUE(waitUntil([&] { return statesOf(*recorder).back() == 6; }));

    // Longer than what was left of the upload's steps.
    waitUntil([] { return false; }, 600ms);
    const std::vector<qint32> states = statesOf(*recorder);
    EXPECT_EQ(std::count(states.begin(), states.end(), 6), 1);
    EXPECT_EQ(states.back(), 6) << testing::PrintToString(states);
    EXPECT_EQ(std::count(states.begin(), states.end(), 3), 0);
}

TEST_F(StandinLogUploadTest, AFaultScriptEndsTheUploadInFailure)
{
    start(R"({"logUploadFails": true})");
    run(UtilityJobs(container()).sendLogToSupport(true));
    ASSERT_TRUE(waitUntil([&] {
        return statesOf(*recorder) == std::vector<qint32>{1, 2, 5, 4};
    })) << testing::PrintToString(statesOf(*recorder));
}

} // namespace
} // namespace EndToEnd
