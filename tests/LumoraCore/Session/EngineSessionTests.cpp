/*
 * Checks what happens between the link to the engine coming up and the connection being reported
 * as connected. The agent hands out the engine's endpoint, the manager connects to it, and then
 * the coherent cache and after it the settings cache are loaded. The tests script how these loads
 * end, move a fake clock to trigger reconnects and retries, and follow progress through the log
 * and the connection state. Outcomes are scripted before startManager, since the first load
 * follows from the connection. The last tests cover pushed signals and the session's registration
 * with its transport.
 */
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "ServerBridge/XPC/ConnectionTestFixture.h"
#include "support/StubTransport.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using namespace std::chrono_literals;

namespace {

constexpr char kEngine[] = "engine-1";
// What the scripted caches throw; the failure lines carry it.
constexpr char kScriptedFailure[] = "scripted failure";

// One outcome of the two loads. A failed coherent cache keeps the state at notConnected, while
// failed settings are merely reported.
struct Initialization {
    const char *name;
    bool coherentCacheFails;
    bool settingsFail;
    XPCConnectionState endState;
    // The line that ends the initialisation, and its level.
    QString lastLine;
    LogLevel lastLevel;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Initialization; without it a failing case would be printed as raw bytes.
void PrintTo(const Initialization &value, std::ostream *out)
{
    *out << value.name;
}

class CacheInitializationTest : public ConnectionTest, public ::testing::WithParamInterface<Initialization> {};

} // namespace

TEST_P(CacheInitializationTest, ReportsConnectedOnlyOnceTheCoherentCacheIsLoaded)
{
    const Initialization &initialization = GetParam();
    if (initialization.coherentCacheFails)
        coherentCache->clearAndRefreshOutcomes.fail();
    if (initialization.settingsFail)
        settingsCache->refreshOutcomes.fail();
    TestAgent agent(directory, "agent");
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();

    ASSERT_TRUE(waitUntil([&] { return log.contains(initialization.lastLine); }));
    // A failed load is tried again later; its timer is the last thing the failure starts.
    if (initialization.coherentCacheFails) {
        ASSERT_TRUE(waitUntil([&] { return log.contains(XPCLog::kCacheInitializationRetryTimer); }));
    }
    EXPECT_EQ(log.levelOf(XPCLog::kCacheInitializationStarted), LogLevel::info);
    EXPECT_EQ(log.levelOf(initialization.lastLine), initialization.lastLevel);
    EXPECT_EQ(manager->guiConnectionState(), initialization.endState);
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 1);
    // The settings are refreshed after the coherent cache has loaded, so a failure there means
    // they are not asked for at all.
    EXPECT_EQ(settingsCache->refreshOutcomes.calls(), initialization.coherentCacheFails ? 0 : 1);
    const QString settingsFailed = QString(XPCLog::kSettingsRefreshFailed) + XPCLog::kFailureCause + kScriptedFailure;
    EXPECT_EQ(log.contains(settingsFailed), initialization.settingsFail);
    if (initialization.settingsFail) {
        EXPECT_EQ(log.levelOf(settingsFailed), LogLevel::warning);
    }
}

// The word after the completion text tells whether the settings were refreshed. With "false" the
// state is still connected and the line stays at info level; the warning is on a line of its own.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, CacheInitializationTest,
    ::testing::Values(Initialization{"BothLoaded", false, false, XPCConnectionState::connected,
                                     QString(XPCLog::kCacheInitializationCompleted) + "true", LogLevel::info},
                      Initialization{"SettingsFail", false, true, XPCConnectionState::connected,
                                     QString(XPCLog::kCacheInitializationCompleted) + "false", LogLevel::info},
                      Initialization{"CoherentCacheFails", true, false, XPCConnectionState::notConnected,
                                     QString(XPCLog::kCacheInitializationFailed) + XPCLog::kFailureCause +
                                         kScriptedFailure,
                                     LogLevel::error}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ConnectionTest, InitializationOfAReplacedConnectionIsDiscarded)
{
    // Holds the first load open until the test resolves it, so that it can finish after its
    // connection has been replaced.
    Platform::OneShot<> firstLoad = coherentCache->clearAndRefreshOutcomes.waitThen();
    TestAgent agent(directory, "agent");
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();
    ASSERT_TRUE(waitUntil([&] { return coherentCache->clearAndRefreshOutcomes.calls() == 1; }));
    // Our side may be connected before the engine has taken the link: there is nothing to drop yet.
    ASSERT_TRUE(waitUntil([&] { return engine.links().count() == 1; }));

    engine.links().dropAll();
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::error));
    // Ten seconds on the fake clock bring the reconnect. The new connection starts a load of its
    // own, which is not held back, and so reaches connected.
    clock->advance(10s);
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::connected));

    // The load of the dropped connection ends only now. Its result must not count: the completion
    // line stays at one, written by the second connection, and the state does not change.
    firstLoad.resolve();
    ASSERT_TRUE(waitUntil([&] { return log.contains(XPCLog::kCacheInitializationDiscarded); }));
    EXPECT_EQ(manager->guiConnectionState(), XPCConnectionState::connected);
    EXPECT_EQ(log.count(QString(XPCLog::kCacheInitializationCompleted) + "true"), 1);
    EXPECT_EQ(log.levelOf(XPCLog::kCacheInitializationDiscarded), LogLevel::debug);
}

// An engine still starting may refuse the first load; the link must not stay "not connected"
// for the whole session.
TEST_F(ConnectionTest, AFailedFirstLoadIsRetriedEveryTenSecondsWhileTheLinkIsUp)
{
    // Two failures are queued, one for each of the first two loads; the third load finds none left
    // and succeeds.
    coherentCache->clearAndRefreshOutcomes.fail();
    coherentCache->clearAndRefreshOutcomes.fail();
    TestAgent agent(directory, "agent");
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();
    const QString failed = QString(XPCLog::kCacheInitializationFailed) + XPCLog::kFailureCause + kScriptedFailure;

    // The clock may move only after the timer's line has been written, as time advanced before the
    // timer starts would not count towards it.
    ASSERT_TRUE(waitUntil([&] { return log.count(XPCLog::kCacheInitializationRetryTimer) == 1; }));
    EXPECT_EQ(log.count(failed), 1);
    // Nine seconds and then one more pin the interval: no second load at 9 s, and one at 10 s.
    clock->advance(9s);
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 1);
    clock->advance(1s);
    ASSERT_TRUE(waitUntil([&] { return log.count(XPCLog::kCacheInitializationRetryTimer) == 2; }));
    EXPECT_EQ(log.count(failed), 2) << "every failure is written to the log";
    EXPECT_EQ(manager->guiConnectionState(), XPCConnectionState::notConnected);

    clock->advance(10s);
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::connected));
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 3);
    EXPECT_EQ(log.count(QString(XPCLog::kCacheInitializationCompleted) + "true"), 1);
    // Thirty seconds would hold three more retry intervals, so the unchanged count of 3 shows that
    // success ended the retries.
    clock->advance(30s);
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 3) << "a loaded cache is not loaded again";
}

TEST_F(ConnectionTest, TheLoadIsNoLongerRetriedOnceTheLinkIsDown)
{
    // More failures than the test should use, so that a load started by mistake would fail too and
    // show up as one more retry timer line.
    for (int failure = 0; failure < 4; ++failure)
        coherentCache->clearAndRefreshOutcomes.fail();
    TestAgent agent(directory, "agent");
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();
    ASSERT_TRUE(waitUntil([&] { return log.count(XPCLog::kCacheInitializationRetryTimer) == 1; }));

    ASSERT_TRUE(waitUntil([&] { return engine.links().count() == 1; }));
    agent.guiEndpoint.reset(); // the engine is not handed out again
    engine.links().dropAll();
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::error));
    // Three retry intervals pass. With the endpoint withdrawn no new connection can come up
    // either, so a second load could come only from the old timer.
    clock->advance(30s);
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 1);
    EXPECT_EQ(log.count(XPCLog::kCacheInitializationRetryTimer), 1);
}

TEST_F(ConnectionTest, PushedSignalsGoToTheSignalIntake)
{
    TestAgent agent(directory, kAgentName);
    agent.guiEndpoint = kEngine;
    TestEngine engine(directory, kEngine);
    startManager();
    ASSERT_TRUE(waitForGuiState(XPCConnectionState::connected));

    // The payload must arrive byte for byte and in the order sent, and an empty one is passed on
    // and not dropped.
    engine.pushSignal(R"({"id":1,"num":2,"params":{}})");
    engine.pushSignal({});
    ASSERT_TRUE(waitUntil([&] { return signalIntake->received.size() == 2; }));
    EXPECT_EQ(signalIntake->received[0], R"({"id":1,"num":2,"params":{}})");
    EXPECT_TRUE(signalIntake->received[1].isEmpty());
}

namespace {

// A transport that keeps the listener it is given.
class ListenedTransport final : public StubTransport {
public:
    QCoro::Task<QByteArray> sendQuery(QByteArray) override { co_return QByteArray(); }
    // Held weakly, so the transport does not keep its listener alive.
    void setEngineLinkListener(std::weak_ptr<EngineLinkListener> given) override { listener = std::move(given); }
    std::weak_ptr<EngineLinkListener> listener;
};

} // namespace

TEST(EngineSessionStartTest, BuildsTheTransportAndListensToIt)
{
    QuorvantixDI::SimpleResolver container;
    int builds = 0;
    std::shared_ptr<ListenedTransport> transport;
    container.store(QuorvantixDI::Factory::of<XPCConnectionProvider>([&](const auto &, auto &) {
        ++builds;
        transport = std::make_shared<ListenedTransport>();
        return transport;
    }));

    const std::shared_ptr<EngineSession> session = EngineSession::start(container);
    // Fatal, because transport is still null if the factory was not called, and the next line
    // dereferences it.
    ASSERT_EQ(builds, 1);
    // session must still be held here: the transport has just a weak reference, and lock() would
    // give null once the last owner is gone.
    EXPECT_EQ(transport->listener.lock(), session);
}
