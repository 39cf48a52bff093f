/*
 * Checks how an optional synchronisation and a fallback id become a display state, and how such
 * states compare. The synchro() helper builds inputs from a raw status number and an error count,
 * kCases pairs them with the expected states, and one loop passes them through fromSynchro. The
 * other tests compare states built by default, by reset or field by field.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"
#include "support/ReportingContainer.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using Lumora::UISynchroState;
using Lumora::UISynchroStatus;

namespace {

// Without a status the progress stays absent, which is a different input from a progress that
// holds status 0.
Lumora::Synchro synchro(qint32 dbId, std::optional<qint32> status, qint32 errorCount)
{
    Lumora::Synchro value = LumoraTest::makeSynchro(dbId, 40);
    if (status) {
        value.progress.emplace();
        value.progress->syncStatus = LMC::SyncStatus{*status};
    }
    // Keys start at 100 and rise by one, so no error replaces another: a count of 2 gives keys 100
    // and 101.
    for (qint32 index = 0; index < errorCount; ++index)
        value.errors.set(100 + index, LumoraTest::makeError(100 + index, dbId));
    return value;
}

struct StateCase {
    const char *name;
    std::optional<Lumora::Synchro> synchro;
    // Fallback id, expected in the result only when synchro is absent: one row passes 9 with a
    // synchronisation of id 3, and the state keeps 3.
    std::optional<qint32> syncDbId;
    UISynchroState expected;
    bool reported = false;
};

// Statuses 1 to 8 are known. 0, 9 and 42 give idle with the known flag off, and of these only 9
// and 42 are reported. Status 3 is idle too, but known, so the flag tells them apart.
const StateCase kCases[] = {
    {"none", std::nullopt, 7, {0, UISynchroStatus::idle, 7, false}},
    {"noneWithoutId", std::nullopt, std::nullopt, {0, UISynchroStatus::idle, std::nullopt, false}},
    {"noProgressKeepsItsOwnIdAndErrors", synchro(3, std::nullopt, 2), 9, {2, UISynchroStatus::idle, 3, false}},
    {"statusZero", synchro(3, 0, 1), 3, {1, UISynchroStatus::idle, 3, false}},
    {"statusEnumEnd", synchro(3, 9, 0), 3, {0, UISynchroStatus::idle, 3, false}, true},
    {"statusUnknown", synchro(3, 42, 0), 3, {0, UISynchroStatus::idle, 3, false}, true},
    {"starting", synchro(3, 1, 0), 3, {0, UISynchroStatus::starting, 3, true}},
    {"running", synchro(3, 2, 4), 3, {4, UISynchroStatus::running, 3, true}},
    {"idle", synchro(3, 3, 0), 3, {0, UISynchroStatus::idle, 3, true}},
    {"pauseAsked", synchro(3, 4, 0), 3, {0, UISynchroStatus::pauseAsked, 3, true}},
    {"paused", synchro(3, 5, 0), 3, {0, UISynchroStatus::paused, 3, true}},
    {"stopAsked", synchro(3, 6, 0), 3, {0, UISynchroStatus::stopAsked, 3, true}},
    {"stopped", synchro(3, 7, 0), std::nullopt, {0, UISynchroStatus::stopped, 3, true}},
    {"error", synchro(3, 8, 3), 3, {3, UISynchroStatus::error, 3, true}},
};

TEST(UISynchroState, FromSynchro)
{
    for (const auto &entry : kCases) {
        SCOPED_TRACE(entry.name);
        // A new container for each case keeps the reports of one row out of the next.
        LumoraTest::ReportingContainer reporting;
        const UISynchroState state = UISynchroState::fromSynchro(entry.synchro, entry.syncDbId, reporting.container);
        EXPECT_EQ(state.syncDbId, entry.expected.syncDbId);
        EXPECT_EQ(state.isStatusKnown, entry.expected.isStatusKnown);
        EXPECT_EQ(state.errorCount, entry.expected.errorCount);
        EXPECT_EQ(UISynchroStatus::Case(state.status), UISynchroStatus::Case(entry.expected.status));
        EXPECT_EQ(state, entry.expected);
        EXPECT_EQ(!reporting.reports().isEmpty(), entry.reported) << reporting.reports().join(u'|').toStdString();
    }
}

TEST(UISynchroState, TheEmptyStateIsTheResetWithoutId)
{
    EXPECT_EQ(UISynchroState(), UISynchroState::reset(std::nullopt));
    EXPECT_EQ(UISynchroState(), (UISynchroState{0, UISynchroStatus::idle, std::nullopt, false}));
    EXPECT_NE(UISynchroState::reset(1), UISynchroState::reset(2));
}

TEST(UISynchroState, EqualityCoversEveryField)
{
    // Each unequal state below changes one field of this base, so a field missing from the
    // comparison fails on its own line.
    const UISynchroState base(1, UISynchroStatus::paused, 3, true);
    EXPECT_EQ(base, UISynchroState(1, UISynchroStatus::paused, 3, true));
    EXPECT_NE(base, UISynchroState(2, UISynchroStatus::paused, 3, true));
    EXPECT_NE(base, UISynchroState(1, UISynchroStatus::stopped, 3, true));
    EXPECT_NE(base, UISynchroState(1, UISynchroStatus::paused, 4, true));
    EXPECT_NE(base, UISynchroState(1, UISynchroStatus::paused, 3, false));
    EXPECT_EQ(UISynchroState(), UISynchroState(0, UISynchroStatus::idle, std::nullopt, false));
}

} // namespace
