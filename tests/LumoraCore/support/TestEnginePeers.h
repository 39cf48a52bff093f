#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCGuiProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiRemoteProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemRemoteProtocol.h"
#include "Platform/Ipc/IpcConnection.h"
#include "Platform/Ipc/PeerLinks.h"
#include "Platform/Ipc/RuntimeDirectory.h"

#include <memory>
#include <vector>

// In-process stand-ins for the two processes the front end talks to, on real sockets. They
// use nothing but the channel and the wire protocols, so a stand-in program can reuse them.
namespace LumoraTest {

// The login-item agent: hands out the endpoints the engine registered, none until then.
class TestAgent final : public Lumora::XPCLoginItemProtocol {
public:
    TestAgent(const Platform::RuntimeDirectory &directory, const QString &serviceName)
        : m_interface(exportedInterface(*this)), m_links(directory.socketPath(serviceName), m_interface)
    {
    }

    void setServerExtEndpoint(const QString &endpoint) override { extEndpoint = endpoint; }
    void serverExtEndpoint(EndpointReply reply) override { reply(extEndpoint); }
    void setServerGuiEndpoint(const QString &endpoint) override { guiEndpoint = endpoint; }
    void serverGuiEndpoint(EndpointReply reply) override;

    void releaseHeldReplies();
    // Hands the endpoint to every front end, unasked.
    void pushServerIsRunning(const std::optional<QString> &endpoint);

    Platform::PeerLinks &links() { return m_links; }

    std::optional<QString> guiEndpoint;
    std::optional<QString> extEndpoint;
    int guiEndpointRequests = 0;
    bool holdReplies = false;
    std::vector<EndpointReply> heldReplies;

private:
    Lumora::XPCExportedInterface m_interface;
    Platform::PeerLinks m_links;
};

// The engine: answers each request through reply (by default an empty success), or holds it.
class TestEngine final : public Lumora::XPCGuiProtocol {
public:
    TestEngine(const Platform::RuntimeDirectory &directory, const QString &endpoint)
        : m_interface(exportedInterface(*this)), m_links(directory.socketPath(endpoint), m_interface)
    {
    }

    void processQuery(const QByteArray &data, Callback callback) override;

    void pushSignal(const QByteArray &signal);

    Platform::PeerLinks &links() { return m_links; }

    std::function<QByteArray(const QByteArray &request)> reply = [](const QByteArray &) {
        return QByteArrayLiteral(R"({"cause":0,"code":0,"id":0,"params":{}})");
    };
    std::vector<QByteArray> queries;
    bool holdReplies = false;
    std::vector<Callback> heldReplies;

private:
    Lumora::XPCExportedInterface m_interface;
    Platform::PeerLinks m_links;
};

} // namespace LumoraTest
