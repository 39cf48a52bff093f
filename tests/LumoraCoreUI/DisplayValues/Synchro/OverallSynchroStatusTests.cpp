/*
 * Tests how the statuses of several synchronisations are condensed into one tray icon state, and
 * which icon and tooltip follow from a state or status. The rules form a sequence: something
 * running gives syncing, otherwise an error gives error, otherwise a list made up of paused or
 * stopped entries gives paused, and what remains is neutral. An empty list counts as paused.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/OverallSynchroStatus.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Lumora;

namespace {

using S = UISynchroStatus;
using Overall = TrayIconState;

// One input list with the state it must produce; the name is printed when the row fails.
struct PrecedenceRow {
    const char *name;
    QList<UISynchroStatus> statuses;
    Overall::Case expected;
};

} // namespace

TEST(OverallSynchroStatusTest, FirstRuleThatHoldsDecides)
{
    // Rows combine statuses so that two rules compete. Running and error give syncing in either
    // order, so position in the list does not matter. Paused with idle gives neutral, because the
    // paused rule needs each entry to be paused or stopped, and a pending pause or stop request
    // does not satisfy it.
    const std::vector<PrecedenceRow> rows = {
        {"no synchronisation", {}, Overall::paused},
        {"running before error", {S::running, S::error}, Overall::syncing},
        {"error after running", {S::error, S::running}, Overall::syncing},
        {"error and paused", {S::error, S::paused}, Overall::error},
        {"paused and stopped", {S::paused, S::stopped}, Overall::paused},
        {"paused and idle", {S::paused, S::idle}, Overall::neutral},
        {"starting alone", {S::starting}, Overall::neutral},
        {"idle alone", {S::idle}, Overall::neutral},
        {"asked to pause or stop is not paused", {S::pauseAsked, S::stopAsked, S::paused}, Overall::neutral},
        {"stopped alone", {S::stopped}, Overall::paused},
        {"starting is not running", {S::starting, S::error}, Overall::error},
    };
    for (const PrecedenceRow &row : rows)
        EXPECT_EQ(Overall::Case(OverallSynchroStatus::of(row.statuses)), row.expected) << row.name;
}

TEST(OverallSynchroStatusTest, StatesAreSummedUpByStatusAloneNotByErrorRecords)
{
    // Error records with an idle status, and a status the engine left unknown (idle).
    const QList<UISynchroState> states = {UISynchroState(4, S::idle, 1, true), UISynchroState(0, S::idle, 2, false)};
    // The summary for states looks at their status, so a state that carries error records but is
    // idle still gives neutral.
    EXPECT_EQ(Overall::Case(OverallSynchroStatus::of(states)), Overall::neutral);
    EXPECT_EQ(Overall::Case(OverallSynchroStatus::of(QList<UISynchroState>{})), Overall::paused);
}

TEST(OverallSynchroStatusTest, EachStateHasItsOwnPicture)
{
    EXPECT_EQ(Overall(Overall::neutral).icon(), LumoraResources::lumoraNeutral());
    EXPECT_EQ(Overall(Overall::syncing).icon(), LumoraResources::lumoraCircleFilledArrowsClockwise());
    EXPECT_EQ(Overall(Overall::paused).icon(), LumoraResources::lumoraCircleFilledPause());
    EXPECT_EQ(Overall(Overall::error).icon(), LumoraResources::lumoraCircleFilledExclamationMark());
    // A missing picture would still compare equal by name, so the image itself is loaded and
    // checked as well.
    for (Overall state : {Overall::neutral, Overall::syncing, Overall::paused, Overall::error})
        EXPECT_FALSE(state.icon().image().isNull()) << state.icon().name().toStdString();
}

// The tooltip groups statuses differently from the tray icon: starting reads as running, and a
// requested pause or stop already reads as paused, although the same requests leave the icon
// neutral.
TEST(OverallSynchroStatusTest, TooltipLineOfEachStatus)
{
    const LumoraTest::EnglishTexts english;
    const LumoraLocalizable &texts = english.texts;
    const std::vector<std::pair<S, const char *>> rows = {
        {S::starting, "Sync is running"}, {S::running, "Sync is running"},   {S::idle, "Last sync was successful"},
        {S::error, "An error occurred"},  {S::pauseAsked, "Sync is paused"}, {S::paused, "Sync is paused"},
        {S::stopAsked, "Sync is paused"}, {S::stopped, "Sync is paused"},
    };
    // The number of the status is printed on failure, since several rows share the same text.
    for (const auto &[status, text] : rows)
        EXPECT_EQ(status.statusItemTooltip(texts), QString::fromLatin1(text)) << int(S::Case(status));
}
