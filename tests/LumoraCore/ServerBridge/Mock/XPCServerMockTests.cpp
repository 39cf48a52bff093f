/*
 * Runs a login from the query fetcher through the mock connection and back, then follows the user
 * signal that the mock sends afterwards into a signal handler. The fixture's container supplies
 * what the mock and the handler resolve, with recorders taking the place of the user signal
 * handler and the error reporting client. A virtual clock holds the delayed signal back until a
 * test advances it, so its timing can be checked to the millisecond. Replies and signals take
 * their ids from one running sequence, so an expected id depends on the messages sent before it.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/Mock/XPCServerMock.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandler.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyQuery.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/RequestMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcher.h"
#include "LumoraCore/XPCConnectionProviderFactory.h"
#include "Platform/Async/VirtualClock.h"
#include "support/LogCapture.h"
#include "support/RecordingReporters.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

using namespace Lumora;
using namespace LumoraTest;
using namespace std::chrono_literals;
using ::testing::ElementsAre;

namespace {

// Stands in for the user signal handler: keeps the users the signals carried.
class RecordingUserSignals final : public UserSignalHandling {
public:
    std::vector<User> users;

    QCoro::Task<> handleUser(SignalDocument document) override
    {
        // The document is the whole signal message, so it is decoded as a SignalMessage and the
        // user is taken out of its body.
        users.push_back(makeUser(document.decode<SignalMessage<UserInfoSignal>>().body.userInfo));
        co_return;
    }
    QCoro::Task<> handleUserRemoved(SignalDocument) override { co_return; }
};

class XPCServerMockTest : public ::testing::Test {
protected:
    // Runs before the mock is built: it resolves the signal handler at once.
    bool registerServices()
    {
        using QuorvantixDI::Factory;
        // The handler gets the resolver's address, not a copy, so the resolver must outlive any
        // use the handler makes of it.
        container.store(Factory::of<XPCSignalHandlerProtocol>(
            [](const auto &, auto &resolver) { return std::make_shared<XPCSignalHandler>(&resolver); }));
        // These factories hand out the fixture's own shared pointers, so the objects a test
        // inspects are the same ones the code under test receives.
        container.store(Factory::of<UserSignalHandling>([this](const auto &, auto &) { return userSignals; }));
        container.store(Factory::of<Platform::ErrorReportingClient>([this](const auto &, auto &) { return client; }));
        container.store(Factory::of<Platform::Clock>([this](const auto &, auto &) { return clock; }));
        // The result only lets the call serve as a member initialiser, which fixes the moment it
        // runs.
        return true;
    }

    // Each call takes a fresh request id from a generator seeded with 100, well away from the
    // small reply ids the tests expect.
    QCoro::Task<CallbackMessage<LoginResponse>> login()
    {
        return fetcher.query<CallbackMessage<LoginResponse>>(
            RequestMessage<LoginQuery>(ids.nextID(), RequestNum::LOGIN_REQUESTTOKEN, {"code", "verifier"}));
    }

    // Members are built in this order and destroyed in reverse. The recorders and the clock must
    // exist before the mock resolves them, and the container must outlive the mock and the
    // fetcher, which both hold its address.
    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<RecordingUserSignals> userSignals = std::make_shared<RecordingUserSignals>();
    std::shared_ptr<RecordingErrorReportingClient> client = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    bool registered = registerServices();
    std::shared_ptr<XPCServerMock> mock = std::make_shared<XPCServerMock>(clock, &container);
    XPCQueryFetcher fetcher{mock, &container};
    AutoIncrementIDGenerator ids{100};
};

} // namespace

TEST_F(XPCServerMockTest, LoginAnswersANewUserAndSignalsItASecondLater)
{
    const auto first = TestSupport::await(login());
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.body.userDbId, 1);
    EXPECT_EQ(log.levelOf(XPCServerMock::kLoginRequestToken), LogLevel::debug);
    // The expected length comes from encoding an equal reply here (id 1, user 1), so no byte count
    // is hard-coded.
    EXPECT_TRUE(log.contains(
        "[LM] recv raw callback len: " +
        QString::number(encodeJson<CallbackMessage<LoginResponse>>({{}, {}, 1, LoginResponse{1}}).size())));

    // The signal is due exactly 1000 ms after the login: 999 ms must deliver nothing, and one more
    // millisecond must deliver it.
    clock->advance(999ms);
    EXPECT_TRUE(userSignals->users.empty());
    clock->advance(1ms);
    // This has to be an ASSERT, because calling front() on an empty vector is undefined.
    ASSERT_EQ(userSignals->users.size(), 1u);
    const User &user = userSignals->users.front();
    EXPECT_EQ(user.dbId, 1);
    EXPECT_EQ(user.name, "Sample User");
    EXPECT_EQ(user.firstName, "Sample");
    EXPECT_EQ(user.email, XPCServerMock::kSampleUserEmail);
    EXPECT_TRUE(user.isConnected);
    EXPECT_TRUE(user.isStaff);
    EXPECT_GE(user.userId, 0);
    EXPECT_LE(user.userId, 1000);
    EXPECT_EQ(user.avatar, QByteArray()) << "no avatar travels as empty bytes";
    EXPECT_TRUE(log.contains("[LM] [Signal ←] #2 USER_UPDATED"));

    // The login's reply took id 1 and its signal id 2, so this reply is 3 and the next signal 4,
    // while the user's database id simply goes from 1 to 2.
    const auto second = TestSupport::await(login());
    EXPECT_EQ(second.id, 3);
    EXPECT_EQ(second.body.userDbId, 2);
    clock->advance(1s);
    ASSERT_EQ(userSignals->users.size(), 2u);
    EXPECT_EQ(userSignals->users.back().dbId, 2);
    EXPECT_TRUE(log.contains("[LM] [Signal ←] #4 USER_UPDATED"));
    EXPECT_TRUE(client->captures.empty());
}

TEST_F(XPCServerMockTest, EveryOtherRequestGetsASystemErrorReply)
{
    TestSupport::await(login());
    try {
        TestSupport::await(fetcher.query<CallbackMessage<EmptyResponse>>(
            RequestMessage<EmptyQuery>(ids.nextID(), RequestNum::USER_DBIDLIST, {})));
        // FAIL returns from the test, so an unexpected success cannot slip past the checks in the
        // handler below.
        FAIL() << "the request succeeded";
    } catch (const CallbackError &error) {
        EXPECT_EQ(error, CallbackError::serverError(LMC::ExitCode::SystemError, LMC::ExitCause::Unknown));
    }
    EXPECT_EQ(log.levelOf("XPCServerMock: missing implementation for request USER_DBIDLIST"), LogLevel::error);
    EXPECT_EQ(log.levelOf(XPCServerMock::kKaput), LogLevel::error);
    // The login took reply 1; the error reply comes before the login's signal.
    EXPECT_FALSE(log.messagesStartingWith("[LM] [Job ←] #2 USER_DBIDLIST SystemError/Unknown").isEmpty());

    // This goes straight to the mock, past the fetcher, so the raw reply is decoded here. Text
    // that is no request still gets a well-formed error reply with the next id, and kKaput is
    // logged a second time.
    const auto reply = decodeJson<CallbackMessage<EmptyResponse>>(TestSupport::await(mock->sendQuery("garbage")));
    EXPECT_EQ(reply.code, LMC::ExitCode::SystemError);
    EXPECT_EQ(reply.id, 3);
    EXPECT_EQ(log.count(XPCServerMock::kKaput), 2);
    // Lets the first login's pending signal fire while the fixture is still alive.
    clock->advance(1s);
}

TEST_F(XPCServerMockTest, StatePublishersSayConnectedOnceWhateverTheStateReads)
{
    // The sinks write into these vectors by reference, so the vectors are declared before the
    // subscriptions and destroyed after them.
    std::vector<XPCConnectionState> gui;
    std::vector<XPCLoginItemAgentConnectionState> agent;
    auto guiSubscription = mock->guiConnectionStatePublisher().sink([&](auto state) { gui.push_back(state); });
    auto agentSubscription =
        mock->loginItemAgentConnectionStatePublisher().sink([&](auto state) { agent.push_back(state); });
    TestSupport::await(mock->reconnectToLoginAgent());
    EXPECT_THAT(gui, ElementsAre(XPCConnectionState::connected));
    EXPECT_THAT(agent, ElementsAre(XPCLoginItemAgentConnectionState::connected));
    // The GUI state reads notConnected although its publisher has just said connected; the two are
    // independent in the mock.
    EXPECT_EQ(mock->guiConnectionState(), XPCConnectionState::notConnected);
    EXPECT_EQ(mock->loginItemAgentConnectionState(), XPCLoginItemAgentConnectionState::connected);
}

TEST_F(XPCServerMockTest, ContainerSetUpForTestingGetsTheMockEngine)
{
    container.store(xpcConnectionProviderFactory(true));
    const auto provider = container.resolve<XPCConnectionProvider>();
    // The provider is resolved by its interface type, and the cast gives null for any other
    // implementation.
    EXPECT_NE(std::dynamic_pointer_cast<XPCServerMock>(provider), nullptr);
}
