#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "StandinScenarioFile.h"
#include "tools/EngineStandin/FaultScript.h"

#include <gtest/gtest.h>

namespace {

} // namespace

// The Accounts pane's failures: every request of the number is refused with an engine error
// and answered, and no other request is touched.
TEST(AccountsPaneScenario, EachRefusesEveryRequestOfItsNumberOnly)
{
    struct Case {
        const char *file;
        Lumora::RequestNum refused;
        Lumora::RequestNum untouched;
    };
    for (const Case &c :
         {Case{"sync-add-refused.json", Lumora::RequestNum::SYNC_ADD, Lumora::RequestNum::USER_DELETE},
          Case{"user-delete-refused.json", Lumora::RequestNum::USER_DELETE, Lumora::RequestNum::SYNC_ADD}}) {
        SCOPED_TRACE(c.file);
        LumoraStandin::FaultScript script = LumoraStandin::FaultScript::fromJson(EndToEnd::standinScenario(c.file));
        for (int request = 0; request < 2; ++request) {
            const auto fault = script.takeFault(qint32(c.refused));
            ASSERT_TRUE(fault.has_value());
            EXPECT_TRUE(fault->code.has_value());
            EXPECT_FALSE(fault->noReply);
        }
        EXPECT_FALSE(script.takeFault(qint32(c.untouched)).has_value());
    }
}
