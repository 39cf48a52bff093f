#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Signal/XPCSignalHandlerProtocol.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/XPCConnectionProvider.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiProtocol.h"
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"
#include "Platform/Async/Clock.h"

#include <memory>
#include <stdexcept>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The engine and its whole connection, in process, for the unit-test set-up of the container.
// It knows one request, the login: it answers with a new user id and, a second later, pushes a
// user-updated signal for a sample user into the real signal handler. Every other request is
// answered with an error. It opens no connection.
class XPCServerMock final : public XPCConnectionProvider, public XPCGuiProtocol {
public:
    static constexpr char kLoginRequestToken[] = "XPCServerMock: LOGIN_REQUESTTOKEN";
    // Followed by the request's name.
    static constexpr char kMissingImplementation[] = "XPCServerMock: missing implementation for request ";
    static constexpr char kKaput[] = "XPCServerMock: Kaput";
    static constexpr char kSampleUserName[] = "Sample User";
    static constexpr char kSampleUserEmail[] = "sample.user@example.com";

    // The part of a request the mock reads; its parameters are ignored.
    struct RequestMock {
        qint32 id = 0;
        RequestNum num = RequestNum::Unknown;

        static RequestMock decode(const JsonReader &json);
    };

    class ServerError : public std::runtime_error {
    public:
        static ServerError unsupported() { return ServerError(); }

    private:
        ServerError() : std::runtime_error("unsupported") {}
    };

    // Resolves the signal handler at once, so it must be registered already.
    explicit XPCServerMock(std::shared_ptr<Platform::Clock> clock, QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<QByteArray> sendQuery(QByteArray data) override;
    XPCConnectionState guiConnectionState() const override { return XPCConnectionState::notConnected; }
    // Each subscriber gets connected once, whatever guiConnectionState reads.
    Platform::Publisher<XPCConnectionState> guiConnectionStatePublisher() const override;
    XPCLoginItemAgentConnectionState loginItemAgentConnectionState() const override
    {
        return XPCLoginItemAgentConnectionState::connected;
    }
    Platform::Publisher<XPCLoginItemAgentConnectionState> loginItemAgentConnectionStatePublisher() const override;
    QCoro::Task<> reconnectToLoginAgent() override { co_return; }
    // There is no link to come up or go, and the mock hands its signal to the signal handler itself.
    void setEngineLinkListener(std::weak_ptr<EngineLinkListener>) override {}

    // Answers on a later turn, exactly once.
    void processQuery(const QByteArray &data, Callback callback) override;

private:
    struct State {
        std::shared_ptr<XPCSignalHandlerProtocol> signalHandler;
        std::shared_ptr<Platform::Clock> clock;
        Logger logger;
        // Numbers every reply and signal the mock sends.
        AutoIncrementIDGenerator requestCounter;
        AutoIncrementIDGenerator userDbIdGenerator;
    };

    static QCoro::Task<> handleRequest(std::shared_ptr<State> state, QByteArray data, Callback callback);
    static qint32 replySuccessWithUserDbId(State &state, const Callback &callback);
    static QCoro::Task<> addUserInCacheAndSignalUpdate(std::shared_ptr<State> state, qint32 userDbId);
    static void replyDummyError(State &state, const Callback &callback);

    std::shared_ptr<State> m_state;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCServerMock, "XPCServerMock");
