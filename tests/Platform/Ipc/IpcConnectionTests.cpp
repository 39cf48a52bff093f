/*
 * Runs connections and a listener against each other over a local socket in a temporary directory,
 * and checks which outcomes either side sees and in what order. A typical test starts the
 * listener, makes a client, queues calls, resumes the client and then spins the event loop until
 * the recorded lists have grown. Raw peers stand in for one end where exact bytes matter. The
 * parameterized part at the end feeds a table of situations through one test body, which compares
 * the recorded events with the expected list.
 */
#include "IpcTestPeers.h"

#include "Platform/Ipc/IpcConnection.h"
#include "Platform/Ipc/IpcListener.h"
#include "Platform/Ipc/RuntimeDirectory.h"

#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <QLocalServer>
#include <QTemporaryDir>
#include <QtEndian>

using namespace Platform;
using namespace IpcTest;
using ::testing::ElementsAre;
using Kind = IpcFrame::Kind;

namespace {

// Turns a kind into text so that outcomes can sit in one list of strings with the handler runs and
// be compared in order. The switch has no default, so a compiler that warns about unhandled
// enumerators can point here when a kind is added.
QString kindName(IpcError::Kind kind)
{
    switch (kind) {
    case IpcError::Kind::RemoteError:
        return "RemoteError";
    case IpcError::Kind::Interrupted:
        return "Interrupted";
    case IpcError::Kind::Invalidated:
        return "Invalidated";
    case IpcError::Kind::ProtocolError:
        return "ProtocolError";
    case IpcError::Kind::InvalidName:
        return "InvalidName";
    case IpcError::Kind::System:
        return "System";
    }
    return "?";
}

// Awaits the call and hands back the IpcError it throws, so a test can inspect kind and reason. If
// the call succeeds, the failure is recorded here and a System error is returned just to give the
// caller a value. An exception of another type passes through.
IpcError callError(QCoro::Task<QByteArray> call)
{
    try {
        TestSupport::await(std::move(call));
    } catch (const IpcError &error) {
        return error;
    }
    ADD_FAILURE() << "the call succeeded";
    return IpcError(IpcError::Kind::System, "none");
}

} // namespace

// A listener on a private directory whose accepted connections export `server`; clients
// write their handler runs and call outcomes into `events`, the accepted side into
// `serverEvents`.
class IpcChannelTest : public ::testing::Test {
public:
    void TearDown() override
    {
        // Posted completions point into the fixture: deliver them while it still exists.
        accepted.clear();
        // Members are destroyed in reverse order of declaration, which would take accepted and
        // serverEvents away before the listener whose handler writes to them. Resetting it here
        // avoids that order.
        listener.reset();
        TestSupport::drainEvents();
    }

    // Passing a uid other than our own makes this very process a stranger to the listener, which
    // is how a foreign peer is tested without a second account.
    void startListener(uid_t allowedPeerUid = ::geteuid())
    {
        listener = std::make_unique<IpcListener>(agentPath, allowedPeerUid);
        listener->setConnectionHandler([this](std::unique_ptr<IpcConnection> connection) {
            // The object and handlers are set before resume(), so no traffic can arrive ahead of
            // them. The connection moves into accepted last: a test that sees accepted grow finds
            // a connection that is already configured and resumed.
            connection->setExportedObject(&server);
            connection->setInterruptionHandler([this] { serverEvents.push_back("interrupted"); });
            connection->setInvalidationHandler([this] { serverEvents.push_back("invalidated"); });
            connection->resume();
            accepted.push_back(std::move(connection));
        });
        listener->listen();
    }

    // Returns a connection that is not resumed yet, so a test can queue calls first or invalidate
    // it before it connects. The test owns it, and its handlers write into the fixture.
    std::unique_ptr<IpcConnection> makeClient(const QString &path, uid_t allowedPeerUid = ::geteuid())
    {
        auto connection = std::make_unique<IpcConnection>(path, allowedPeerUid);
        connection->setExportedObject(&clientSide);
        connection->setInterruptionHandler([this] { events.push_back("interrupted"); });
        connection->setInvalidationHandler([this] { events.push_back("invalidated"); });
        return connection;
    }

    // Uses the callback form of call(), which leaves one string in events per outcome: "reply "
    // plus the payload, or "failed " plus the kind. Order against the handler runs is therefore
    // visible, which awaiting a task would not show.
    void call(IpcConnection &connection, const QString &method, const QByteArray &payload = {})
    {
        connection.call(
            method, payload, [this](const QByteArray &reply) { events.push_back("reply " + QString::fromUtf8(reply)); },
            [this](const IpcError &error) { events.push_back("failed " + kindName(error.kind())); });
    }

    // Waits for the expected number of events, then for any stray ones.
    std::vector<QString> settledEvents(std::size_t expected)
    {
        // The result of the wait is deliberately not checked: if too few events arrive, the
        // caller's comparison fails and prints the list as it stands.
        waitUntil([&] { return events.size() >= expected; });
        TestSupport::drainEvents();
        return events;
    }

    QTemporaryDir temporary;
    // Initializers run in declaration order, so temporary has to come before this member and
    // agentPath after it.
    RuntimeDirectory directory = RuntimeDirectory::prepare(temporary.filePath("lumora"));
    QString agentPath = directory.socketPath("agent");
    // Connections keep a pointer to the exported objects, so both are declared before accepted and
    // outlive it.
    RecordingObject server;
    RecordingObject clientSide;
    std::unique_ptr<IpcListener> listener;
    // Owns the listener's side of the connections. Clearing it destroys them, which is how tests
    // make the peer go away.
    std::vector<std::unique_ptr<IpcConnection>> accepted;
    std::vector<QString> events;
    std::vector<QString> serverEvents;
};

TEST_F(IpcChannelTest, CallsRepliesAndOneWaysFlowBothWays)
{
    startListener();
    auto client = makeClient(agentPath);
    // Queued before resume() and sent once connected, in order.
    client->send("serverIsRunning", "engine");
    // The explicit length keeps the leading zero byte; built from the bare literal, the payload
    // would end at that byte and be empty.
    auto echo = client->call("echo", QByteArray("\0payload", 8));
    client->resume();
    EXPECT_EQ(TestSupport::await(std::move(echo)), QByteArray("\0payload", 8));
    EXPECT_EQ(client->state(), IpcConnection::State::Connected);
    ASSERT_EQ(accepted.size(), 1u);

    accepted[0]->send("processSignal", R"({"id":1})");
    // The one-way and this call travel the same stream in order, so once the echo is back the
    // one-way has been handled too and clientSide.oneWays needs no wait of its own.
    EXPECT_EQ(TestSupport::await(accepted[0]->call("echo", "2")), "2");
    EXPECT_THAT(server.oneWays, ElementsAre(std::pair<QString, QByteArray>("serverIsRunning", "engine")));
    EXPECT_THAT(clientSide.oneWays, ElementsAre(std::pair<QString, QByteArray>("processSignal", R"({"id":1})")));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(serverEvents.empty());
}

TEST_F(IpcChannelTest, CallsEndWithAnErrorWhenTheyCannotBeAnswered)
{
    startListener();
    auto client = makeClient(agentPath);
    client->resume();

    // The exported object answers "fail" with "refused " plus the payload, so the payload "now"
    // comes back as the reason "refused now".
    const IpcError refused = callError(client->call("fail", "now"));
    EXPECT_EQ(refused.kind(), IpcError::Kind::RemoteError);
    EXPECT_EQ(refused.reason(), "refused now");
    EXPECT_EQ(callError(client->call("dropped", "")).kind(), IpcError::Kind::RemoteError)
        << "an answer slot dropped unanswered still ends the call";
    // The method length travels in a single byte, so 300 characters cannot be framed. The call
    // fails on the calling side, and the list of server calls checked at the end has no trace of
    // it.
    EXPECT_EQ(callError(client->call(QString(300, u'm'), "")).kind(), IpcError::Kind::ProtocolError);

    client->setExportedObject(nullptr);
    EXPECT_EQ(callError(accepted.at(0)->call("echo", "")).kind(), IpcError::Kind::RemoteError)
        << "a side that exports nothing refuses calls";
    // The failures above ended single calls, not the connection, and removing the client's
    // exported object does not affect the calls it makes itself.
    EXPECT_EQ(TestSupport::await(client->call("echo", "still up")), "still up");
    EXPECT_THAT(server.calls, ElementsAre("fail", "dropped", "echo"));
}

TEST_F(IpcChannelTest, SplitAndCoalescedFramesArriveWhole)
{
    startListener();
    QLocalSocket socket;
    socket.connectToServer(agentPath);
    RawPeer peer(&socket);
    const QByteArray first = IpcFrame{Kind::OneWay, 0, "first", "a"}.encode();
    const QByteArray second = IpcFrame{Kind::OneWay, 0, "second", "b"}.encode();
    const QByteArray third = IpcFrame{Kind::Call, 7, "echo", "c"}.encode();

    // Five bytes cover the four-byte length and the kind. The receiver knows how long the frame is
    // but must hold it back until the rest arrives.
    peer.write(first.first(5));
    ASSERT_TRUE(waitUntil([&] { return accepted.size() == 1; }));
    TestSupport::drainEvents();
    EXPECT_TRUE(server.oneWays.empty());
    // One write now carries the rest of the first frame and two whole ones, so a single read may
    // have to yield three frames.
    peer.write(first.sliced(5) + second + third);

    // The echo call is last in the stream, so its reply shows that both one-ways before it have
    // been handled.
    ASSERT_TRUE(peer.waitForFrames(1));
    EXPECT_THAT(peer.frames, ElementsAre(IpcFrame{Kind::Reply, 7, "", "c"}));
    EXPECT_THAT(server.oneWays, ElementsAre(std::pair<QString, QByteArray>("first", "a"),
                                            std::pair<QString, QByteArray>("second", "b")));
}

TEST_F(IpcChannelTest, OversizeFrameClosesTheConnectionAsAProtocolError)
{
    startListener();
    QLocalSocket socket;
    socket.connectToServer(agentPath);
    RawPeer peer(&socket);
    ASSERT_TRUE(waitUntil([&] { return accepted.size() == 1; }));
    std::vector<QString> outcome;
    accepted[0]->call(
        "processType", {}, [&](const QByteArray &) { outcome.push_back("reply"); },
        [&](const IpcError &error) { outcome.push_back("failed " + kindName(error.kind())); });
    // Takes the place of the handler installed on accept, so that the failed call and the
    // invalidation land in the same list and their order can be checked.
    accepted[0]->setInvalidationHandler([&] { outcome.push_back("invalidated"); });
    // Seeing the call's frame on the wire makes sure it is pending, not still queued, when the bad
    // length arrives.
    ASSERT_TRUE(peer.waitForFrames(1));

    QByteArray oversize(4, '\0');
    // One more than the largest allowed length. The 64 bytes after it are far from a full body, so
    // the refusal has to come from the length field and not from waiting for the frame to
    // complete.
    qToBigEndian(IpcFrame::maxLength + 1, oversize.data());
    peer.write(oversize + QByteArray(64, 'x'));

    EXPECT_TRUE(peer.waitForClose());
    EXPECT_TRUE(waitUntil([&] { return outcome.size() == 2; }));
    EXPECT_THAT(outcome, ElementsAre("failed ProtocolError", "invalidated"));
    EXPECT_EQ(accepted[0]->state(), IpcConnection::State::Invalidated);
}

TEST_F(IpcChannelTest, ACallEndsWithExactlyOneReplyOrError)
{
    // Answering side: the first answer is sent, later ones are not.
    startListener();
    QLocalSocket socket;
    socket.connectToServer(agentPath);
    RawPeer caller(&socket);
    caller.write(IpcFrame{Kind::Call, 3, "hold", ""}.encode());
    ASSERT_TRUE(waitUntil([&] { return server.held.size() == 1; }));
    // The first answer settles the call; the two after it must leave no frame on the wire.
    server.held[0].reply("first");
    server.held[0].fail("second");
    server.held[0].reply("third");
    EXPECT_TRUE(server.held[0].isAnswered());
    // A stray second answer to serial 3 would be written ahead of the reply to serial 4. Waiting
    // for two frames and comparing both therefore exposes it without a timed wait.
    caller.write(IpcFrame{Kind::Call, 4, "echo", "next"}.encode());
    ASSERT_TRUE(caller.waitForFrames(2));
    EXPECT_THAT(caller.frames,
                ElementsAre(IpcFrame{Kind::Reply, 3, "", "first"}, IpcFrame{Kind::Reply, 4, "", "next"}));

    // Calling side: a repeated answer and one to an unknown serial are ignored.
    QLocalServer rawServer;
    ASSERT_TRUE(rawServer.listen(directory.socketPath("raw")));
    auto client = makeClient(directory.socketPath("raw"));
    call(*client, "query", "1");
    client->resume();
    ASSERT_TRUE(waitUntil([&] { return rawServer.hasPendingConnections(); }));
    QLocalSocket *answering = rawServer.nextPendingConnection();
    RawPeer answerer(answering);
    ASSERT_TRUE(answerer.waitForFrames(1));
    // The client picks its own serials, so the test reads the number from the frame rather than
    // assuming one.
    const quint32 serial = answerer.frames[0].serial;
    // The first frame answers the call, the second answers the same serial again, and the third
    // uses a serial the client has not issued. They go out in one write, so the client meets the
    // strays right after the real answer.
    answerer.write(IpcFrame{Kind::Reply, serial, "", "answer"}.encode() +
                   IpcFrame{Kind::Error, serial, "", "late error"}.encode() +
                   IpcFrame{Kind::Reply, serial + 100, "", "stranger"}.encode());
    // A second round trip shows that the stray answers neither closed the connection nor settled a
    // later call by mistake.
    call(*client, "query", "2");
    ASSERT_TRUE(answerer.waitForFrames(2));
    answerer.write(IpcFrame{Kind::Error, answerer.frames[1].serial, "", "no"}.encode());
    EXPECT_THAT(settledEvents(2), ElementsAre("reply answer", "failed RemoteError"));
}

TEST_F(IpcChannelTest, LateAnswersAfterTheCallerLeftAreIgnored)
{
    startListener();
    auto client = makeClient(agentPath);
    call(*client, "hold");
    call(*client, "hold");
    client->resume();
    ASSERT_TRUE(waitUntil([&] { return server.held.size() == 2; }));
    // Destroying the client fails both of its pending calls, and the accepted side sees the peer
    // leave as an interruption.
    client.reset();
    ASSERT_TRUE(waitUntil([&] { return serverEvents.size() == 1; }));
    EXPECT_THAT(serverEvents, ElementsAre("interrupted"));

    // The connection still exists but has no peer. The responder counts as answered although
    // nobody receives the reply.
    server.held[0].reply("too late");
    EXPECT_TRUE(server.held[0].isAnswered());
    accepted.clear();
    // The responder in held has now outlived the connection it came from, so answering it must not
    // reach into the destroyed object.
    server.held[1].fail("much too late");
    server.held.clear();
    // Two failed calls and no handler run: releasing a client without invalidate() calls neither
    // of its handlers.
    EXPECT_THAT(settledEvents(2), ElementsAre("failed Invalidated", "failed Invalidated"));
}

TEST_F(IpcChannelTest, ListenerDropsAPeerOfAnotherUser)
{
    // Connecting works and the listener then drops the peer, so the client sees an interruption.
    // When the client itself refuses the peer, the outcome is an invalidation, as the handler
    // cases below show.
    startListener(::geteuid() + 1);
    auto client = makeClient(agentPath);
    call(*client, "echo");
    client->resume();
    EXPECT_THAT(settledEvents(2), ElementsAre("failed Interrupted", "interrupted"));
    EXPECT_TRUE(accepted.empty());
    EXPECT_TRUE(server.calls.empty());
}

// Each row drives a client through one situation and lists, in order, the call outcomes and
// handler runs it must see, and nothing else.
struct HandlerCase {
    // Becomes part of the generated test name, so it must be unique in the table and use letters,
    // digits and underscores.
    const char *name;
    // Receives the owning pointer by reference, so a case can replace the client or release it as
    // well as use it.
    std::function<void(IpcChannelTest &, std::unique_ptr<IpcConnection> &)> act;
    // Its size also tells the test how many events to wait for.
    std::vector<QString> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// HandlerCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HandlerCase &handlerCase, std::ostream *out)
{
    *out << handlerCase.name;
}

// Adds the table row as a parameter to the channel fixture. The row functions are not members, so
// they depend on the fixture's members being public.
class IpcHandlerSemanticsTest : public IpcChannelTest, public ::testing::WithParamInterface<HandlerCase> {};

namespace {

// Connects a client with one call the server keeps unanswered.
void holdOneCall(IpcChannelTest &self, std::unique_ptr<IpcConnection> &client)
{
    // Queued before resume() and then waited for on the server, so the call is known to be in
    // flight when the function returns. A failed ASSERT leaves this helper but not its caller,
    // which carries on.
    self.call(*client, "hold");
    client->resume();
    ASSERT_TRUE(waitUntil([&] { return self.server.held.size() == 1; }));
}

void dropPeer(IpcChannelTest &self, std::unique_ptr<IpcConnection> &client)
{
    holdOneCall(self, client);
    // Destroying the accepted side is what the client experiences as a lost peer. Two events
    // follow, the failed call and the interruption, and both are awaited so that later steps start
    // from an interrupted connection.
    self.accepted.clear();
    ASSERT_TRUE(waitUntil([&] { return self.events.size() == 2; }));
}

const HandlerCase handlerCases[] = {
    {"ConnectFailureFailsPendingCallsThenInvalidates",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         // Nobody listens at this path. The client made by the test body is replaced before it was
         // resumed, and its destruction adds no event.
         client = self.makeClient(self.agentPath + ".missing");
         self.call(*client, "echo");
         client->resume();
     },
     {"failed Invalidated", "invalidated"}},
    {"PeerOfAnotherUserIsRefusedLikeAFailedConnect",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         // Here the client does the checking: the listener runs under our own uid, which is not
         // the one this client accepts.
         client = self.makeClient(self.agentPath, ::geteuid() + 1);
         self.call(*client, "echo");
         client->resume();
     },
     {"failed Invalidated", "invalidated"}},
    {"PeerDropFailsPendingCallsThenInterrupts", dropPeer, {"failed Interrupted", "interrupted"}},
    {"InterruptedConnectionFailsCallsUntilInvalidatedOnce",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         // Leaves the first two events. The call after it fails as Interrupted, the first
         // invalidate() runs the handler, the second adds nothing, and the last call fails as
         // Invalidated, which makes five in all.
         dropPeer(self, client);
         self.call(*client, "echo");
         client->invalidate();
         client->invalidate();
         self.call(*client, "echo");
     },
     {"failed Interrupted", "interrupted", "failed Interrupted", "invalidated", "failed Invalidated"}},
    {"InvalidateFailsPendingCallsThenInvalidatesOnce",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         holdOneCall(self, client);
         client->invalidate();
         client->invalidate();
     },
     {"failed Invalidated", "invalidated"}},
    {"InvalidateThenReleaseStillInvalidates",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         // The handler must run although the connection is destroyed right after invalidate(). The
         // next case releases the client without that call and expects the failed call alone.
         holdOneCall(self, client);
         client->invalidate();
         client.reset();
     },
     {"failed Invalidated", "invalidated"}},
    {"ReleaseWithoutInvalidateIsSilent",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         holdOneCall(self, client);
         client.reset();
     },
     {"failed Invalidated"}},
    {"InvalidateBeforeResumeNeverConnects",
     [](IpcChannelTest &self, std::unique_ptr<IpcConnection> &client) {
         // The server would answer this echo, so a resume() that still connected could show up as
         // a reply in the list.
         self.call(*client, "echo");
         client->invalidate();
         client->resume();
     },
     {"failed Invalidated", "invalidated"}},
};

} // namespace

TEST_P(IpcHandlerSemanticsTest, RunsHandlersAsExpected)
{
    startListener();
    std::unique_ptr<IpcConnection> client = makeClient(agentPath);
    GetParam().act(*this, client);
    // settledEvents() also drains the loop after the expected count, so an extra event breaks the
    // equality just as a missing one does. By now client may be null.
    EXPECT_EQ(settledEvents(GetParam().expected.size()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IpcHandlerSemanticsTest, ::testing::ValuesIn(handlerCases),
                         [](const auto &paramInfo) { return std::string(paramInfo.param.name); });
