/*
 * Loads a fault script from a scenario's JSON and checks that the rule changes it refuses keep
 * failing with DbError on repeated requests, while loading the template list yields no fault.
 */
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "StandinScenarioFile.h"
#include "tools/EngineStandin/FaultScript.h"

#include <gtest/gtest.h>

TEST(StandinScenario, ExclusionRulesRefusedRefusesEveryRuleChangeAndTheOfferedApplications)
{
    LumoraStandin::FaultScript script =
        LumoraStandin::FaultScript::fromJson(EndToEnd::standinScenario("exclusion-rules-refused.json"));
    using Lumora::RequestNum;
    for (const RequestNum request :
         {RequestNum::EXCLTEMPL_SETUSERLIST, RequestNum::EXCLAPP_SETLIST, RequestNum::EXCLAPP_GET_FETCHING_APP_LIST}) {
        // Every time, not only once.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const auto fault = script.takeFault(qint32(request));
            // A fault handed out only once would leave the second attempt empty; the assertion
            // stops there, before the dereference.
            ASSERT_TRUE(fault.has_value()) << qint32(request);
            EXPECT_EQ(fault->code, qint32(LMC::ExitCode::DbError));
        }
    }
    EXPECT_FALSE(script.takeFault(qint32(RequestNum::EXCLTEMPL_GETLIST)).has_value()) << "the lists still load";
}
