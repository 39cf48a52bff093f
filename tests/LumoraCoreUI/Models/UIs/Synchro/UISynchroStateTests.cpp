/*
 * Checks fromSynchro and equality for the synchronisation state, with rows that combine a raw
 * status, an error count and a given id. The synchroWith() helper builds the input, and each
 * result is compared as a whole value, so one wrong field fails its row.
 */
#include "LumoraCoreUI/Models/UIs/Synchro/UISynchroState.h"
#include "support/ReportingContainer.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Lumora;

namespace {

using S = UISynchroStatus;

// No raw status means no progress at all, while 0 creates a progress holding that value.
Synchro synchroWith(std::optional<qint32> rawStatus, int errorCount)
{
    Synchro synchro;
    synchro.dbId = 12;
    if (rawStatus)
        synchro.progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{*rawStatus});
    for (int i = 0; i < errorCount; ++i) {
        ErrorInfo error;
        // Ids from 100 upwards keep the records distinct, so the map ends up with errorCount
        // entries.
        error.dbId = 100 + i;
        error.synchroDbId = synchro.dbId;
        synchro.errors.set(error.dbId, error);
    }
    return synchro;
}

} // namespace

TEST(UISynchroStateTest, FromSynchro)
{
    struct Row {
        const char *name;
        std::optional<Synchro> synchro;
        std::optional<qint32> givenId;
        UISynchroState expected;
    };
    // The synchronisation has id 12 and most rows give 5, which shows that the given id is used
    // only when there is no synchronisation. Statuses 0 and 9 become idle and not known, whereas 3
    // is idle and known. Errors are counted whatever the status: status 9 with one record still
    // gives 1.
    const std::vector<Row> rows = {
        {"none keeps the given id", std::nullopt, 5, UISynchroState(0, S::idle, 5, false)},
        {"none without an id", std::nullopt, std::nullopt, UISynchroState(0, S::idle, std::nullopt, false)},
        {"no progress", synchroWith(std::nullopt, 2), 5, UISynchroState(2, S::idle, 12, false)},
        {"no status", synchroWith(0, 0), 5, UISynchroState(0, S::idle, 12, false)},
        {"end marker", synchroWith(9, 1), 5, UISynchroState(1, S::idle, 12, false)},
        {"running", synchroWith(2, 0), std::nullopt, UISynchroState(0, S::running, 12, true)},
        {"error with records", synchroWith(8, 3), 12, UISynchroState(3, S::error, 12, true)},
        {"idle with records", synchroWith(3, 4), 12, UISynchroState(4, S::idle, 12, true)},
    };
    for (const Row &row : rows) {
        LumoraTest::ReportingContainer reporting;
        const UISynchroState state = UISynchroState::fromSynchro(row.synchro, row.givenId, reporting.container);
        EXPECT_EQ(state, row.expected) << row.name;
    }
}

TEST(UISynchroStateTest, EqualityCoversEveryField)
{
    // Each inequality below changes a single field of this state.
    const UISynchroState base(1, S::paused, 3, true);
    EXPECT_EQ(base, UISynchroState(1, S::paused, 3, true));
    EXPECT_NE(base, UISynchroState(2, S::paused, 3, true));
    EXPECT_NE(base, UISynchroState(1, S::stopped, 3, true));
    EXPECT_NE(base, UISynchroState(1, S::paused, 4, true));
    EXPECT_NE(base, UISynchroState(1, S::paused, 3, false));
    EXPECT_EQ(UISynchroState(), UISynchroState(0, S::idle, std::nullopt, false));
}
