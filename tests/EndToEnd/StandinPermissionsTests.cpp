// The stand-in's world without permissions, through the real jobs: the extension becomes enabled
// a world delay after its install is asked for, full disk access a world delay after a check
// found it missing, each applied at a later check; a refused install grants nothing.
#include "StandinFixture.h"

#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"

namespace EndToEnd {
namespace {

using namespace Lumora;

const QStringList kMissingPermissionsWorld{QStringLiteral("--world"),
                                           QStringLiteral(LUMORA_TEST_WORLDS "/MissingPermissions.json")};

TEST_F(StandinTest, TheMissingPermissionsAreGrantedAfterTheInstallAndACheck)
{
    startStandin({}, kMissingPermissionsWorld);
    ASSERT_TRUE(connect());
    const UtilityJobs jobs(container());

    const UtilityCheckMacOsPermissionsResponse first = run(jobs.checkMacOsPermissions());
    EXPECT_FALSE(first.fullDiskAccess);
    EXPECT_FALSE(first.nimbraExtEnabled);
    EXPECT_FALSE(first.nimbraExtFullDiskAccess);

    run(jobs.installNimbraExtension());
    // Asked again as the permission step does, until both are granted.
    UtilityCheckMacOsPermissionsResponse latest;
    EXPECT_TRUE(waitUntil([&] {
        latest = run(jobs.checkMacOsPermissions());
        return latest.nimbraExtEnabled && latest.fullDiskAccess;
    }));
    EXPECT_TRUE(latest.nimbraExtFullDiskAccess);
}

TEST_F(StandinTest, ARefusedInstallLeavesTheExtensionDisabled)
{
    startStandin(R"({"requests": {"72": {"code": 7}}})", kMissingPermissionsWorld);
    ASSERT_TRUE(connect());
    const UtilityJobs jobs(container());

    EXPECT_THROW(run(jobs.installNimbraExtension()), std::exception);
    // Full disk access comes after the first check; the extension never does.
    UtilityCheckMacOsPermissionsResponse latest;
    EXPECT_TRUE(waitUntil([&] {
        latest = run(jobs.checkMacOsPermissions());
        return latest.fullDiskAccess;
    }));
    EXPECT_FALSE(latest.nimbraExtEnabled);
}

} // namespace
} // namespace EndToEnd
