/*
 * Starts the connection manager against a test agent and engine and checks how loading the caches
 * decides the published connection state. The parameterised test scripts which cache fails, then
 * compares the end state, the log and the number of loads. The other test holds back a load,
 * replaces the connection meanwhile and checks that the late result changes nothing.
 */
#include "ConnectionTestFixture.h"

#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using namespace std::chrono_literals;

namespace {

constexpr char kEngine[] = "engine-1";

struct Initialization {
    const char *name;
    bool coherentCacheFails;
    bool settingsFail;
    XPCConnectionState endState;
    // The line that ends the initialisation, and its level.
    QString lastLine;
    LogLevel lastLevel;
};

void PrintTo(const Initialization &value, std::ostream *out)
{
    *out << value.name;
}

class CacheInitializationTest : public ConnectionTest, public ::testing::WithParamInterface<Initialization> {};

} // namespace

TEST_P(CacheInitializationTest, ReportsConnectedOnlyOnceTheCoherentCacheIsLoaded)
{
    const Initialization &initialization = GetParam();
    // Outcomes are scripted before startManager(), since the load begins without further prompting
    // once the engine is reached.
    if (initialization.coherentCacheFails)
        coherentCache->clearAndRefreshOutcomes.fail();
    if (initialization.settingsFail)
        settingsCache->refreshOutcomes.fail();
    TestAgent agent(directory, "agent");
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();

    ASSERT_TRUE(waitUntil([&] { return log.contains(initialization.lastLine); }));
    // Leaves time for anything that might still follow the last line, so that a second load or a
    // late state change would show up below.
    settle();
    EXPECT_EQ(log.levelOf(XPCLog::kCacheInitializationStarted), LogLevel::info);
    EXPECT_EQ(log.levelOf(initialization.lastLine), initialization.lastLevel);
    EXPECT_EQ(manager->guiConnectionState(), initialization.endState);
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 1);
    // Settings are refreshed only after the coherent cache has loaded, so a failure there means no
    // settings call at all.
    EXPECT_EQ(settingsCache->refreshOutcomes.calls(), initialization.coherentCacheFails ? 0 : 1);
    EXPECT_EQ(log.contains(XPCLog::kSettingsRefreshFailed), initialization.settingsFail);
    if (initialization.settingsFail) {
        EXPECT_EQ(log.levelOf(XPCLog::kSettingsRefreshFailed), LogLevel::warning);
    }
}

// The "true" or "false" at the end of the completion line tells whether the settings loaded. Their
// failure still ends in connected; only the coherent cache can prevent that.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CacheInitializationTest,
    ::testing::Values(Initialization{"BothLoaded", false, false, XPCConnectionState::connected,
                                     QString(XPCLog::kCacheInitializationCompleted) + "true", LogLevel::info},
                      Initialization{"SettingsFail", false, true, XPCConnectionState::connected,
                                     QString(XPCLog::kCacheInitializationCompleted) + "false", LogLevel::info},
                      Initialization{"CoherentCacheFails", true, false, XPCConnectionState::notConnected,
                                     XPCLog::kCacheInitializationFailed, LogLevel::error}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ConnectionTest, InitializationOfAReplacedConnectionIsDiscarded)
{
    // Keeps the first load pending until resolve() is called. It has to be set up before the
    // manager starts.
    Platform::OneShot<> firstLoad = coherentCache->clearAndRefreshOutcomes.waitThen();
    TestAgent agent(directory, "agent");
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();
    ASSERT_TRUE(waitUntil([&] { return coherentCache->clearAndRefreshOutcomes.calls() == 1; }));

    engine.links().dropAll();
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::error));
    // Virtual time, so the retry comes due without a real wait.
    clock->advance(10s);
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::connected));

    // The first load finishes only now, when its connection has already been replaced by a working
    // one.
    firstLoad.resolve();
    ASSERT_TRUE(waitUntil([&] { return log.contains(XPCLog::kCacheInitializationDiscarded); }));
    settle();
    EXPECT_EQ(manager->guiConnectionState(), XPCConnectionState::connected);
    // The single completion belongs to the second connection; the first load must not add another.
    EXPECT_EQ(log.count(QString(XPCLog::kCacheInitializationCompleted) + "true"), 1);
    EXPECT_EQ(log.levelOf(XPCLog::kCacheInitializationDiscarded), LogLevel::debug);
}
