#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "StandinScenarioFile.h"
#include "tools/EngineStandin/FaultScript.h"

#include <gtest/gtest.h>

#include <stdexcept>

using LumoraStandin::FaultScript;
using LumoraStandin::SignalFault;

namespace {

} // namespace

TEST(StandinScenario, ScriptedSignalIsSentAsWritten)
{
    const FaultScript script = FaultScript::fromJson(
        R"({"signals": [{"signal": 28, "afterMs": 250, "params": {"errorInfo": {"exitCode": 15}}},
                        {"kind": "burst", "count": 3}]})");
    ASSERT_EQ(script.signalFaults.size(), 2U);
    const SignalFault &scripted = script.signalFaults[0];
    EXPECT_EQ(scripted.kind, SignalFault::Kind::Scripted);
    EXPECT_EQ(scripted.afterMs, 250);
    // The script gives no count for this signal, so 1 is what the parser fills in.
    EXPECT_EQ(scripted.count, 1);
    EXPECT_EQ(scripted.scripted.num, 28);
    EXPECT_EQ(scripted.scripted.params.value(QStringLiteral("errorInfo"))
                  .toObject()
                  .value(QStringLiteral("exitCode"))
                  .toInt(),
              15);
    EXPECT_EQ(script.signalFaults[1].kind, SignalFault::Kind::Burst);
}

TEST(StandinScenario, ScriptedSignalNeedsANumber)
{
    // The number is in quotes, so the entry holds a string where a JSON number belongs, and
    // parsing throws instead of converting it.
    EXPECT_THROW(FaultScript::fromJson(R"({"signals": [{"signal": "28"}]})"), std::runtime_error);
}

TEST(StandinScenario, UpdateRequiredErrorIsAddedThenRemoved)
{
    const FaultScript script = FaultScript::fromJson(EndToEnd::standinScenario("update-required-error.json"));
    ASSERT_EQ(script.signalFaults.size(), 2U);
    const SignalFault &added = script.signalFaults[0];
    const SignalFault &removed = script.signalFaults[1];
    EXPECT_EQ(added.scripted.num, 28);
    const QJsonObject error = added.scripted.params.value(QStringLiteral("errorInfo")).toObject();
    EXPECT_EQ(error.value(QStringLiteral("exitCode")).toInt(), static_cast<int>(LMC::ExitCode::UpdateRequired));
    EXPECT_EQ(removed.scripted.num, 29);
    // The removal must name the error that was added, or it would leave that one standing.
    EXPECT_EQ(removed.scripted.params.value(QStringLiteral("errorDbId")).toInt(),
              error.value(QStringLiteral("dbId")).toInt());
    EXPECT_LT(added.afterMs, removed.afterMs);
    EXPECT_FALSE(script.crashAfterMs.has_value());
}

TEST(StandinScenario, AgentLinkClosesWithoutACrash)
{
    const FaultScript script = FaultScript::fromJson(EndToEnd::standinScenario("agent-link-closed.json"));
    ASSERT_TRUE(script.agentDropAfterMs.has_value());
    EXPECT_FALSE(script.crashAfterMs.has_value());
    EXPECT_FALSE(script.dropAfterMs.has_value());
}

TEST(StandinScenario, TheLocalFilesSizeComesLateEveryTime)
{
    FaultScript script = FaultScript::fromJson(EndToEnd::standinScenario("storage-size-slow.json"));
    // Taking the fault does not use it up: three requests in a row are each delayed, and each
    // still gets its reply.
    for (int request = 0; request < 3; ++request) {
        const auto fault = script.takeFault(qint32(Lumora::RequestNum::SYNC_OFFLINE_FILES_SIZE));
        ASSERT_TRUE(fault.has_value());
        EXPECT_GT(fault->delayMs, 0);
        EXPECT_FALSE(fault->noReply);
    }
    // A request the scenario does not name gets no fault.
    EXPECT_FALSE(script.takeFault(qint32(Lumora::RequestNum::SYNC_START)).has_value());
}
