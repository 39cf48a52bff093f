/*
 * Checks the compiled-in bundle values, the environment variable that replaces the agent name, and
 * that lookups return text only.
 */
#include "LumoraCore/Constants/BundleInfo.h"

#include <gtest/gtest.h>

using namespace Lumora;

TEST(BundleInfoTest, CompiledInValuesAndAgentNameOverride)
{
    // Cleared first, since a value inherited from the environment would hide the compiled-in one.
    qunsetenv(BundleInfo::kLoginItemAgentMachNameEnvironment);
    const BundleInfo builtIn = BundleInfo::main();
    EXPECT_EQ(builtIn.string(BundleInfo::kBundleIdentifierKey), QStringLiteral("com.quorvantix.drive"));
    ASSERT_TRUE(builtIn.string(BundleInfo::kLoginItemAgentMachNameKey).has_value());

    qputenv(BundleInfo::kLoginItemAgentMachNameEnvironment, "test-agent");
    EXPECT_EQ(BundleInfo::main().string(BundleInfo::kLoginItemAgentMachNameKey), QStringLiteral("test-agent"));
    // The environment belongs to the whole process, so the override must not outlive this test.
    qunsetenv(BundleInfo::kLoginItemAgentMachNameEnvironment);
}

TEST(BundleInfoTest, OnlyTextValuesAreStrings)
{
    const BundleInfo info(QVariantMap{{"text", QStringLiteral("a")}, {"number", 3}});
    EXPECT_EQ(info.string("text"), QStringLiteral("a"));
    // The number 3 counts as absent; it isn't converted to "3".
    EXPECT_FALSE(info.string("number").has_value());
    EXPECT_FALSE(info.string("missing").has_value());
}
