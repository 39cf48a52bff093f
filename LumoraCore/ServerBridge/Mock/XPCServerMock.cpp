/*
 * Plays the engine's side of the connection in process. A query is handled on a later turn: it is
 * decoded, a login is answered through the callback, and after a delay a signal with the same user
 * id goes to the signal handler. Anything else, an unreadable query included, ends in an error
 * reply. The pending work shares the state with the mock, so it holds the handler, clock and
 * counters alive by itself.
 */
#include "LumoraCore/ServerBridge/Mock/XPCServerMock.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/InjectService.h"

#include <QRandomGenerator>

namespace Lumora {

namespace {

constexpr auto kSignalDelay = std::chrono::seconds(1);

User sampleUser(qint32 dbId)
{
    User user;
    user.dbId = dbId;
    // The upper bound is exclusive, so this is 0 to 1000 and changes from run to run; only dbId
    // can be matched with the login reply.
    user.userId = qint32(QRandomGenerator::global()->bounded(1001));
    user.name = QString::fromLatin1(XPCServerMock::kSampleUserName);
    // Takes the text before the first space: "Sample User" gives "Sample".
    user.firstName = user.name.section(u' ', 0, 0);
    user.email = QString::fromLatin1(XPCServerMock::kSampleUserEmail);
    user.isConnected = true;
    user.isStaff = true;
    return user;
}

} // namespace

XPCServerMock::RequestMock XPCServerMock::RequestMock::decode(const JsonReader &json)
{
    return {json.read<qint32>("id"), json.read<RequestNum>("num")};
}

XPCServerMock::XPCServerMock(std::shared_ptr<Platform::Clock> clock, QuorvantixDI::SimpleResolvable *container)
    : m_state(std::make_shared<State>(State{
          QuorvantixDI::InjectService<XPCSignalHandlerProtocol>(std::nullopt, std::nullopt, container).wrappedValue(),
          std::move(clock), Logger(Logger::xpcCategory(), *container), AutoIncrementIDGenerator(),
          AutoIncrementIDGenerator()}))
{
}

QCoro::Task<QByteArray> XPCServerMock::sendQuery(QByteArray data)
{
    return sendQueryAsync(*this, std::move(data), m_state->logger);
}

Platform::Publisher<XPCConnectionState> XPCServerMock::guiConnectionStatePublisher() const
{
    return Platform::Publisher<XPCConnectionState>([](auto receiver) {
        // The receiver is called during the subscription itself, which leaves the returned
        // Cancellable nothing to stop.
        receiver(XPCConnectionState::connected);
        return Platform::Cancellable();
    });
}

Platform::Publisher<XPCLoginItemAgentConnectionState> XPCServerMock::loginItemAgentConnectionStatePublisher() const
{
    return Platform::Publisher<XPCLoginItemAgentConnectionState>([](auto receiver) {
        receiver(XPCLoginItemAgentConnectionState::connected);
        return Platform::Cancellable();
    });
}

void XPCServerMock::processQuery(const QByteArray &data, Callback callback)
{
    // Captures the shared state instead of this, so the mock may be destroyed before the turn
    // comes. The buffer and callback are copied for the same reason.
    Platform::spawnNextTurn([state = m_state, data, callback] { return handleRequest(state, data, callback); },
                            QStringLiteral("mock engine request"));
}

QCoro::Task<> XPCServerMock::handleRequest(std::shared_ptr<State> state, QByteArray data, Callback callback)
{
    bool replied = false;
    std::exception_ptr failure;
    try {
        // Decoding sits inside the try so that a malformed query is answered with an error too.
        const auto request = decodeJson<RequestMock>(data);
        if (request.num != RequestNum::LOGIN_REQUESTTOKEN) {
            state->logger.error(QString::fromUtf8(kMissingImplementation) + description(request.num));
            throw ServerError::unsupported();
        }
        state->logger.log(QString::fromUtf8(kLoginRequestToken));
        const qint32 userDbId = replySuccessWithUserDbId(*state, callback);
        // Set before the signal is awaited, because a failure there must not send a second reply
        // to the same request.
        replied = true;
        co_await addUserInCacheAndSignalUpdate(state, userDbId);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // The failure is logged and not thrown on, so it ends here.
    state->logger.error(QString::fromUtf8(kKaput));
    // Once the success reply is out, a later failure sends nothing more.
    if (!replied)
        replyDummyError(*state, callback);
}

qint32 XPCServerMock::replySuccessWithUserDbId(State &state, const Callback &callback)
{
    // Replies are numbered by the mock's own counter, not by the id in the request. User ids have
    // a separate counter, so a refused request uses up a reply number but no user id.
    const qint32 replyId = state.requestCounter.nextID();
    const qint32 userDbId = state.userDbIdGenerator.nextID();
    callback(encodeJson<CallbackMessage<LoginResponse>>(
        {LMC::ExitCode::Ok, LMC::ExitCause::Unknown, replyId, LoginResponse{userDbId}}));
    return userDbId;
}

QCoro::Task<> XPCServerMock::addUserInCacheAndSignalUpdate(std::shared_ptr<State> state, qint32 userDbId)
{
    // Waits on the injected clock, so the clock given to the constructor decides when the signal
    // is due.
    co_await state->clock->sleep(kSignalDelay);
    const User user = sampleUser(userDbId);
    // Drawn after the wait: with two logins inside one delay, the replies take the first two
    // numbers and the signals the next two.
    const qint32 signalId = state->requestCounter.nextID();
    const QByteArray signal = encodeJson<SignalMessage<UserInfoSignal>>(
        {signalId, SignalNum::USER_UPDATED, UserInfoSignal{asUserInfoMetadata(user)}});
    co_await state->signalHandler->handleServerSignal(signal);
}

void XPCServerMock::replyDummyError(State &state, const Callback &callback)
{
    const qint32 replyId = state.requestCounter.nextID();
    callback(encodeJson<CallbackMessage<EmptyResponse>>(
        {LMC::ExitCode::SystemError, LMC::ExitCause::Unknown, replyId, EmptyResponse{}}));
}

} // namespace Lumora
