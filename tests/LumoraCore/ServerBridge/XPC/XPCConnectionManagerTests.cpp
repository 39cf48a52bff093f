/*
 * Runs the connection manager against a test agent and test engines and checks how it finds, loses
 * and regains its two links. The manager asks the agent for the engine's endpoint, or is handed
 * one by a push, and then connects to the engine itself. Tests move the retry delays along with
 * clock->advance and wait for states with the fixture's helpers. The recorded events and log lines
 * pin the order of handlers, which matters because a late handler of a dropped connection must not
 * disturb the one that replaced it.
 */
#include "ConnectionTestFixture.h"

#include "LumoraCore/ServerBridge/XPC/XPCError.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using namespace std::chrono_literals;
using ::testing::ElementsAre;
using State = XPCConnectionState;
using AgentState = XPCLoginItemAgentConnectionState;

namespace {
constexpr char kTestEngineName[] = "engine-1";
}

TEST_F(ConnectionTest, WaitsForTheEngineToRegisterAndTakesAnEndpointPushedDuringTheRetrySleep)
{
    // The agent is given no guiEndpoint, so its answer carries none and the manager has to go into
    // its retry sleep.
    TestAgent agent(directory, kAgentName);
    TestEngine engine(directory, kTestEngineName);
    startManager();

    // Waiting for this line makes sure that the sleep has begun; advancing the clock earlier could
    // miss the timer.
    ASSERT_TRUE(waitUntil([&] { return log.contains(XPCLog::kServerRetryTimer); }));
    EXPECT_TRUE(log.contains(XPCLog::kWaitingForServerRegistration));
    EXPECT_TRUE(log.contains(QString(XPCLog::kServerGuiEndpointReceived) + "false"));
    EXPECT_TRUE(log.contains(XPCLog::kServerEndpointNotRegistered));
    // The agent state the missing endpoint leads to is the last change before the retry.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(manager->loginItemAgentConnectionState(), AgentState::connecting);
    EXPECT_EQ(manager->guiConnectionState(), State::notConnected);

    // Nothing to use, nor anything that could leave the private directory.
    agent.pushServerIsRunning(std::nullopt);
    agent.pushServerIsRunning(QStringLiteral("../elsewhere"));
    ASSERT_TRUE(waitUntil([&] { return log.count(XPCLog::kServerIsRunning) == 2; }));
    // The two pushes fail differently: a missing endpoint is logged as an error, while a name that
    // points outside the directory is a refusal logged as a warning.
    EXPECT_EQ(log.levelOf(XPCLog::kNilEndpoint), LogLevel::error);
    EXPECT_EQ(engine.links().count(), 0u);
    const QStringList refused = log.messagesStartingWith(XPCLog::kEndpointRefused);
    ASSERT_EQ(refused.size(), 1) << "a refused name is written to the log, with why";
    EXPECT_GT(refused[0].size(), qsizetype(std::strlen(XPCLog::kEndpointRefused)));
    EXPECT_EQ(log.levelOf(refused[0]), LogLevel::warning);

    // Half of the ten-second delay. The push therefore arrives while the retry loop is still
    // asleep.
    clock->advance(5s);
    agent.pushServerIsRunning(QString::fromLatin1(kTestEngineName));
    ASSERT_TRUE(waitForGuiState(State::connected));
    EXPECT_EQ(engine.links().count(), 1u);
    EXPECT_EQ(manager->loginItemAgentConnectionState(), AgentState::connecting) << "a hand-over leaves the agent state";

    // The second half ends the sleep. The loop finds the engine link already up, so it only moves
    // the agent state on and doesn't ask for the endpoint again.
    clock->advance(5s);
    ASSERT_TRUE(waitForAgentState(AgentState::connected));
    EXPECT_TRUE(log.contains(XPCLog::kServerTransportRestored));
    EXPECT_EQ(log.count(XPCLog::kServerRetryTimer), 1);
    EXPECT_EQ(agent.guiEndpointRequests, 1);
    EXPECT_EQ(engine.links().count(), 1u);
    // The whole history in order: the start, the answer without an endpoint, the pushed engine,
    // and the agent state once the retry wakes.
    EXPECT_THAT(events, ElementsAre("gui:notConnected", "agent:connecting", "agent:connecting", "gui:notConnected",
                                    "gui:connected", "agent:connected"));

    // With both links up, a reconnection asks the agent nothing.
    TestSupport::await(manager->reconnectToLoginAgent());
    // The state is reported again although it was already connected, so this seventh event is the
    // sign that the reconnection finished.
    ASSERT_TRUE(waitUntil([&] { return events.size() == 7; }));
    EXPECT_EQ(agent.guiEndpointRequests, 1);
    EXPECT_EQ(events.back(), "agent:connected");

    // The agent asks what kind of process we are.
    const QByteArray type =
        TestSupport::await(agent.links().links().front()->call(XPCLoginItemRemoteProtocol::kProcessTypeMethod, {}));
    EXPECT_EQ(type, "2");
    EXPECT_TRUE(log.contains(XPCLog::kQueryProcessType));
}

TEST_F(ConnectionTest, EngineDropFailsTheQueryInFlightReportsCrashThenErrorAndReconnects)
{
    TestAgent agent(directory, kAgentName);
    agent.guiEndpoint = kTestEngineName;
    TestEngine engine(directory, kTestEngineName);
    // Held replies keep the query open, so that the drop hits it in flight.
    engine.holdReplies = true;
    startManager();
    ASSERT_TRUE(waitForGuiState(State::connected));
    ASSERT_TRUE(waitForAgentState(AgentState::connected));

    auto query = startQuery(R"({"id":1,"num":2,"params":{}})");
    // The engine must have received the query before the drop; otherwise the failure could come
    // from sending and not from the lost reply.
    ASSERT_TRUE(waitUntil([&] { return engine.queries.size() == 1; }));
    // Forget the events of connecting, so that the list below holds just what the drop causes.
    events.clear();
    engine.links().dropAll();

    ASSERT_TRUE(waitUntil([&] { return query->done; }));
    ASSERT_TRUE(query->error);
    try {
        // Rethrowing is the way to look inside an exception_ptr. An error of another type passes
        // the handler and fails the test.
        std::rethrow_exception(query->error);
    } catch (const Platform::IpcError &error) {
        EXPECT_EQ(error.kind(), Platform::IpcError::Kind::Interrupted);
    }
    EXPECT_EQ(log.messagesStartingWith(XPCLog::kFailedToSendQuery).size(), 1);

    ASSERT_TRUE(waitForGuiState(State::error));
    // The dropped connection's own invalidation handler comes last and finds it replaced.
    const QString lateHandler = QString(XPCLog::kReplacedConnectionHandler) + XPCLog::kServerInvalidated;
    ASSERT_TRUE(waitUntil([&] { return log.contains(lateHandler); }));
    EXPECT_EQ(log.levelOf(lateHandler), LogLevel::debug);
    // The conversions are cleared before each state is heard of, and the crash comes first.
    EXPECT_THAT(events, ElementsAre("clear", "gui:serverCrashed", "clear", "gui:error"));
    EXPECT_LT(log.indexOf(XPCLog::kServerInterrupted), log.indexOf(XPCLog::kServerInvalidated));
    EXPECT_EQ(log.levelOf(XPCLog::kServerInterrupted), LogLevel::warning);
    EXPECT_EQ(log.count(XPCLog::kServerInvalidated), 1);
    EXPECT_EQ(log.count(XPCLog::kServerRetryAlreadyRunning), 0) << "one drop, one retry loop";

    // Let the engine answer again before the retry, or the last query of this test would wait
    // without end.
    engine.holdReplies = false;
    clock->advance(10s);
    ASSERT_TRUE(waitForGuiState(State::connected));
    EXPECT_TRUE(log.contains(XPCLog::kServerTransportRestored));
    // One request at the start and one from the retry, since this time no endpoint was pushed.
    EXPECT_EQ(agent.guiEndpointRequests, 2);
    EXPECT_EQ(engine.links().count(), 1u);
    EXPECT_EQ(TestSupport::await(manager->sendQuery("{}")), engine.reply({}));
}

// When the query in flight fails, the restarted engine's endpoint is handed over: it is taken
// after the dropped connection's interruption handler and before that connection's own
// invalidation handler, which the channel always runs on a later turn.
QCoro::Task<> queryThenHandOver(XPCConnectionManager &manager, QString endpoint)
{
    try {
        // The failure itself is expected and only marks the moment at which the interruption has
        // been noticed.
        co_await manager.sendQuery("{}");
    } catch (const std::exception &) {
    }
    // Queued, so the hand-over runs from the event loop and not inside the failing call. The
    // lambda has its own copy of the endpoint, since the coroutine may be finished by then.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&manager, endpoint] { manager.serverIsRunning(endpoint); },
        Qt::QueuedConnection);
}

TEST_F(ConnectionTest, ALateHandlerOfADroppedConnectionLeavesItsSuccessorAlone)
{
    TestAgent agent(directory, kAgentName);
    agent.guiEndpoint = kTestEngineName;
    TestEngine first(directory, kTestEngineName);
    first.holdReplies = true;
    TestEngine second(directory, QStringLiteral("engine-2"));
    startManager();
    ASSERT_TRUE(waitForGuiState(State::connected));

    // Started before the drop, so the coroutine is already waiting on the held query when the link
    // goes.
    auto running = queryThenHandOver(*manager, QStringLiteral("engine-2"));
    ASSERT_TRUE(waitUntil([&] { return first.queries.size() == 1; }));
    first.links().dropAll();
    ASSERT_TRUE(waitUntil([&] { return second.links().count() == 1; }));
    ASSERT_TRUE(waitForGuiState(State::connected));
    // The old connection's handler has to have run before the checks below mean anything; only
    // then could it have harmed the second link.
    ASSERT_TRUE(waitUntil(
        [&] { return log.contains(QString(XPCLog::kReplacedConnectionHandler) + XPCLog::kServerInvalidated); }));

    EXPECT_EQ(second.links().count(), 1u);
    // A query that gets its answer shows that the link is really usable and not merely reported as
    // connected.
    TestSupport::await(manager->sendQuery("{}"));
    EXPECT_EQ(second.queries.size(), 1u);
    EXPECT_EQ(manager->guiConnectionState(), State::connected);

    // The drop also started a retry loop, which is still asleep. It wakes here and must leave the
    // second engine's link as it is.
    clock->advance(10s);
    ASSERT_TRUE(waitForAgentState(AgentState::connected));
    EXPECT_EQ(second.links().count(), 1u);
    EXPECT_EQ(agent.guiEndpointRequests, 1) << "the retry found the new connection";
}

TEST_F(ConnectionTest, TwoFirstRequestsShareOneEndpointRequestAndOneConnection)
{
    TestAgent agent(directory, kAgentName);
    agent.guiEndpoint = kTestEngineName;
    // With the reply held back, the endpoint request made at the start stays open while both
    // queries come in.
    agent.holdReplies = true;
    TestEngine engine(directory, kTestEngineName);
    startManager();
    ASSERT_TRUE(waitUntil([&] { return agent.heldReplies.size() == 1; }));

    // Neither query has an engine link yet. Both should wait for the request under way and not
    // send one of their own.
    auto first = startQuery("{}");
    auto second = startQuery("{}");
    // A reply from the manager on the agent's link comes after anything it sent there before.
    TestSupport::await(agent.links().links().front()->call(XPCLoginItemRemoteProtocol::kProcessTypeMethod, {}));
    EXPECT_EQ(agent.guiEndpointRequests, 1);

    agent.releaseHeldReplies();
    ASSERT_TRUE(waitUntil([&] { return first->done && second->done; }));
    EXPECT_FALSE(first->error);
    EXPECT_FALSE(second->error);
    EXPECT_EQ(engine.queries.size(), 2u);
    EXPECT_EQ(engine.links().count(), 1u);
    // This would be logged if the second query had gone on to connect after the first; sharing the
    // attempt means that it never gets that far.
    EXPECT_EQ(log.count(XPCLog::kAlreadyConnectedToApp), 0);
    ASSERT_TRUE(waitForAgentState(AgentState::connected));
}

TEST_F(ConnectionTest, LostAgentIsRetriedEveryTenSecondsAndKeepsTheEngineLink)
{
    // Held by pointer, so the test can take the agent away and later bring one back under the same
    // name.
    auto agent = std::make_unique<TestAgent>(directory, kAgentName);
    agent->guiEndpoint = kTestEngineName;
    TestEngine engine(directory, kTestEngineName);
    startManager();
    ASSERT_TRUE(waitForAgentState(AgentState::connected));
    ASSERT_TRUE(waitForGuiState(State::connected));

    agent.reset();
    ASSERT_TRUE(waitForAgentState(AgentState::disconnected));
    EXPECT_EQ(log.levelOf(XPCLog::kAgentInterrupted), LogLevel::warning);
    EXPECT_EQ(log.count(XPCLog::kAgentRetryTimer), 1);

    // Still away at the first attempt. With the engine link up nothing is asked of the agent,
    // so only the new connection's failure tells, and the loop starts over.
    clock->advance(10s);
    // A count of 1 means that the drop itself logged an interruption and no invalidation; this
    // line belongs to the failed new connection.
    ASSERT_TRUE(waitUntil([&] { return log.count(XPCLog::kAgentInvalidated) == 1; }));
    ASSERT_TRUE(waitForAgentState(AgentState::disconnected));
    EXPECT_EQ(log.count(XPCLog::kAgentRetryTimer), 2);

    agent = std::make_unique<TestAgent>(directory, kAgentName);
    agent->guiEndpoint = kTestEngineName;
    clock->advance(10s);
    ASSERT_TRUE(waitForAgentState(AgentState::connected));
    EXPECT_EQ(manager->guiConnectionState(), State::connected);
    EXPECT_EQ(engine.links().count(), 1u);
    // The counter belongs to the new agent and starts at zero, so it shows that a returning agent
    // isn't asked for an endpoint while the engine link holds.
    EXPECT_EQ(agent->guiEndpointRequests, 0) << "the engine link was never lost";
}

TEST_F(ConnectionTest, UnreachableAgentAtStartFailsTheFirstAttemptAndRetries)
{
    // The engine is running from the start, but without an agent the manager has no way to learn
    // its endpoint.
    TestEngine engine(directory, kTestEngineName);
    startManager();
    ASSERT_TRUE(waitForAgentState(AgentState::disconnected));
    EXPECT_EQ(log.messagesStartingWith(XPCLog::kFailedToGetServerGuiEndpoint).size(), 1);
    EXPECT_EQ(log.messagesStartingWith(XPCLog::kInitialConnectFailed).size(), 1);
    EXPECT_TRUE(log.contains(XPCLog::kAgentInvalidated));
    ASSERT_TRUE(waitUntil([&] { return log.contains(XPCLog::kAgentRetryTimer); }));
    // The call fails first, then the attempt, then the connection's invalidation starts the loop.
    const QStringList lines = log.messages();
    // Some log lines have details after the fixed text, so they are looked up by prefix. No match
    // gives -1, which would sort before any real line; the size checks above cover that case.
    const auto firstStartingWith = [&](const char *prefix) {
        for (qsizetype index = 0; index < lines.size(); ++index)
            if (lines[index].startsWith(QString::fromUtf8(prefix)))
                return index;
        return qsizetype(-1);
    };
    EXPECT_LT(firstStartingWith(XPCLog::kFailedToGetServerGuiEndpoint),
              firstStartingWith(XPCLog::kInitialConnectFailed));
    EXPECT_LT(firstStartingWith(XPCLog::kInitialConnectFailed), log.indexOf(XPCLog::kAgentInvalidated));
    EXPECT_LT(log.indexOf(XPCLog::kAgentInvalidated), log.indexOf(XPCLog::kAgentRetryTimer));

    // The agent appears only now, so the next attempt is the first that can succeed, and it brings
    // up both links.
    TestAgent agent(directory, kAgentName);
    agent.guiEndpoint = kTestEngineName;
    clock->advance(10s);
    ASSERT_TRUE(waitForAgentState(AgentState::connected));
    ASSERT_TRUE(waitForGuiState(State::connected));
}

// The transport stands on its own: with nobody listening, a new engine connection waits for
// nothing and a pushed signal goes nowhere.
TEST_F(ConnectionTest, WithoutAListenerTheEngineIsReportedConnectedAtOnce)
{
    TestAgent agent(directory, kAgentName);
    agent.guiEndpoint = kTestEngineName;
    TestEngine engine(directory, kTestEngineName);
    // An empty listener replaces the fixture's own, before the first connection is reported.
    startManager().setEngineLinkListener({});
    ASSERT_TRUE(waitForGuiState(State::connected));
    // Completion is logged without a start, because there is no cache refresh to wait for.
    EXPECT_EQ(log.count(QString(XPCLog::kCacheInitializationCompleted) + "true"), 1);
    EXPECT_FALSE(log.contains(XPCLog::kCacheInitializationStarted));
    EXPECT_EQ(coherentCache->clearAndRefreshOutcomes.calls(), 0);

    engine.pushSignal(R"({"id":1,"num":2,"params":{}})");
    // The engine answers on the link the signal came by, so the signal was taken before the reply.
    TestSupport::await(manager->sendQuery("{}"));
    EXPECT_TRUE(signalIntake->received.empty());

    engine.links().dropAll();
    ASSERT_TRUE(waitForGuiState(State::error));
    ASSERT_TRUE(waitUntil(
        [&] { return log.contains(QString(XPCLog::kReplacedConnectionHandler) + XPCLog::kServerInvalidated); }));
    // With a listener, the same drop reports "clear" before each state; here nobody is there to
    // clear anything.
    EXPECT_THAT(events, ::testing::Not(::testing::Contains("clear")));
}

TEST_F(ConnectionTest, QueryWithoutAnyAgentFailsWithTheAgentMissing)
{
    startManager();
    // The first attempt has to be over, so that the query meets a known lack of an agent and
    // doesn't join an attempt still running.
    ASSERT_TRUE(waitForAgentState(AgentState::disconnected));
    try {
        TestSupport::await(manager->sendQuery("{}"));
        FAIL() << "the query went through";
    } catch (const XPCError &error) {
        // The caller gets the error at once and isn't kept waiting for a later retry to succeed.
        EXPECT_EQ(error.code(), XPCError::Code::noLoginItemAgentConnection);
    }
}

using ConnectionDeathTest = ConnectionTest;

TEST_F(ConnectionDeathTest, MissingAgentServiceNameStopsTheProcess)
{
    // A copy of the fixture's environment with an empty BundleInfo, so the missing service name is
    // the only difference.
    auto withoutName = environment();
    withoutName.info = BundleInfo();
    // EXPECT_DEATH runs the constructor in a child process, so the test run survives, and matches
    // the text against what the child writes to stderr.
    EXPECT_DEATH(XPCConnectionManager unnamed(withoutName), "Malformed info.plist, missing LoginItemAgentMachName");
}
