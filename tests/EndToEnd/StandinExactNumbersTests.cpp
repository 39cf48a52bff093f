// The stand-in keeps the wire's UInt64 values exact from its world file to the front end.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Jobs/NodeJobs.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"

namespace EndToEnd {
namespace {

using namespace Lumora;

// Sizes and the build version beyond a double's exact whole numbers (2^53 + 1) and beyond
// qint64 (2^63 + 1, 2^64 - 1), each read by the job that asks for it.
TEST_F(StandinTest, UInt64ValuesOfTheWorldReachTheFrontEndExactly)
{
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/LargeNumbers.json")});
    ASSERT_TRUE(connect());

    EXPECT_EQ(run(NodeJobs(container()).getFolderSize(1, 1001, QStringLiteral("10"))), 9007199254740993LL);
    EXPECT_EQ(run(SyncJobs(container()).getOfflineFilesSize(1)), 18446744073709551615ULL);
    EXPECT_EQ(run(UpdaterJobs(container()).versionInfo(LMC::DistributionChannel{0})).buildVersion,
              9223372036854775809ULL);
}

} // namespace
} // namespace EndToEnd
