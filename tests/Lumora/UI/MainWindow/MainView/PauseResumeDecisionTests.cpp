/*
 * Checks the decision behind the pause/resume control from one table of statuses. Each row feeds
 * two tests: one for appearance() with and without a conversion and for command(), the other for a
 * blocking error, which overrides the row.
 */
#include "Lumora/UI/MainWindow/MainView/PauseResumeDecision.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace PauseResumeDecisionTests {

// showsPause holds with or without a conversion; only the enabled state has a value for each.
struct StatusCase {
    const char *name;
    UISynchroStatus::Case status;
    bool showsPause;
    bool enabledWhenNotConverting;
    bool enabledWhenConverting;
    PauseResumeDecision::Command command;
};

// Found by argument-dependent lookup, so it must stay in the namespace of StatusCase. Failures
// then print the row's name.
void PrintTo(const StatusCase &c, std::ostream *os)
{
    *os << c.name;
}

class PauseResumeDecisionTest : public ::testing::TestWithParam<StatusCase> {};

} // namespace PauseResumeDecisionTests

using namespace PauseResumeDecisionTests;
using PauseResumeCommand = PauseResumeDecision::Command;

TEST_P(PauseResumeDecisionTest, FollowsTheStatusAndTheConversion)
{
    const auto &c = GetParam();
    // The two flags are the conversion, then the blocking error.
    EXPECT_EQ(PauseResumeDecision::appearance(c.status, false, false),
              (PauseResumeDecision{c.showsPause, c.enabledWhenNotConverting}));
    EXPECT_EQ(PauseResumeDecision::appearance(c.status, true, false),
              (PauseResumeDecision{c.showsPause, c.enabledWhenConverting}));
    EXPECT_EQ(PauseResumeDecision::command(c.status), c.command);
}

TEST_P(PauseResumeDecisionTest, ABlockingErrorShowsPauseDisabledWhateverTheStatus)
{
    const auto &c = GetParam();
    for (const bool converting : {false, true})
        EXPECT_EQ(PauseResumeDecision::appearance(c.status, converting, true), (PauseResumeDecision{true, false}));
}

// The command cannot be derived from the appearance: starting and error both show a disabled
// pause, yet starting gives pause and error gives start. A conversion disables the control in
// every row.
INSTANTIATE_TEST_SUITE_P(
    Table, PauseResumeDecisionTest,
    ::testing::Values(
        StatusCase{"starting", UISynchroStatus::starting, true, false, false, PauseResumeCommand::pause},
        StatusCase{"running", UISynchroStatus::running, true, true, false, PauseResumeCommand::pause},
        StatusCase{"idle", UISynchroStatus::idle, true, true, false, PauseResumeCommand::pause},
        StatusCase{"pauseAsked", UISynchroStatus::pauseAsked, false, true, false, PauseResumeCommand::start},
        StatusCase{"paused", UISynchroStatus::paused, false, true, false, PauseResumeCommand::start},
        StatusCase{"stopAsked", UISynchroStatus::stopAsked, false, false, false, PauseResumeCommand::start},
        StatusCase{"stopped", UISynchroStatus::stopped, false, true, false, PauseResumeCommand::start},
        StatusCase{"error", UISynchroStatus::error, true, false, false, PauseResumeCommand::start}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });
