/*
 * Checks how a stream of upload statuses is turned into effects by a tracker that remembers
 * whether progress has been seen. An end state counts only after progress in the same session, so
 * a status left over from an earlier upload is ignored. The session closes with an end state or a
 * reset, and prepareForUpload clears it by hand.
 */
#include "Lumora/UI/PreferencesWindow/Advanced/Debug/LogUploadSessionTracker.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Takes the raw number, so the tests can also pass a value such as -1. The percentage may be left
// out where only the state matters.
LogUploadStatus status(qint32 state, qint32 percentage = 0)
{
    return {LMC::LogUploadState(state), percentage};
}

} // namespace

// Each state, met with and without an in-progress state before it in the same upload.
TEST(LogUploadSessionTrackerTest, EndStatesCountOnlyAfterProgress)
{
    using E = LogUploadStatusEffect;
    struct Case {
        qint32 state;
        E withoutProgress;
        E afterProgress;
        bool inProgressAfterwards;
    };
    // Read {3, ignore, completed, false} as: state 3 is ignored by a fresh tracker, completes an
    // upload that has shown progress, and leaves no progress remembered in either case.
    const Case cases[] = {
        {0, E::reset, E::reset, false},          {7, E::reset, E::reset, false},
        {1, E::inProgress, E::inProgress, true}, {2, E::inProgress, E::inProgress, true},
        {5, E::inProgress, E::inProgress, true}, {3, E::ignore, E::completed, false},
        {4, E::ignore, E::failed, false},        {6, E::ignore, E::cancelled, false},
        {8, E::ignore, E::failed, false},        {-1, E::ignore, E::failed, false},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.state);
        LogUploadSessionTracker fresh;
        EXPECT_EQ(fresh.handle(status(entry.state)), entry.withoutProgress);
        EXPECT_EQ(fresh.hasObservedInProgressStatus(), entry.inProgressAfterwards);

        LogUploadSessionTracker running;
        ASSERT_EQ(running.handle(status(1, 10)), E::inProgress);
        EXPECT_EQ(running.handle(status(entry.state)), entry.afterProgress);
        EXPECT_EQ(running.hasObservedInProgressStatus(), entry.inProgressAfterwards);
    }
}

TEST(LogUploadSessionTrackerTest, AnEndStateClosesTheSessionAndPreparingStartsAFreshOne)
{
    LogUploadSessionTracker tracker;
    tracker.handle(status(2, 50));
    EXPECT_EQ(tracker.handle(status(3, 100)), LogUploadStatusEffect::completed);
    // The same end state repeated belongs to no running upload.
    EXPECT_EQ(tracker.handle(status(3, 100)), LogUploadStatusEffect::ignore);

    tracker.handle(status(1, 10));
    // Forgets the progress seen just before, so state 4, which would have counted as failed, is
    // ignored.
    tracker.prepareForUpload();
    EXPECT_FALSE(tracker.hasObservedInProgressStatus());
    EXPECT_EQ(tracker.handle(status(4)), LogUploadStatusEffect::ignore);
}

TEST(LogUploadSessionTrackerTest, TheProgressValueStaysWithinTheBar)
{
    // Percentages are clamped to 0 to 100: 150 gives 100 and -5 gives 0. No status at all gives 0.
    const std::pair<std::optional<LogUploadStatus>, double> cases[] = {
        {std::nullopt, 0}, {status(1, 150), 100}, {status(1, -5), 0}, {status(2, 50), 50}, {status(2, 0), 0},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(LogUploadSessionTracker::progressValue(value), expected);
}
