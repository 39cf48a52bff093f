#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCGuiProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCGuiRemoteProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemRemoteProtocol.h"
#include "Platform/Ipc/IpcConnection.h"
#include "Platform/Ipc/IpcListener.h"
#include "Platform/Ipc/RuntimeDirectory.h"

#include <algorithm>
#include <memory>
#include <vector>

// In-process stand-ins for the two processes the front end talks to, on real sockets. They
// use nothing but the channel and the wire protocols, so a stand-in program can reuse them.
namespace LumoraTest {

// The accepting side of one socket: keeps the links its peers open and forgets those that go.
class PeerLinks {
public:
    PeerLinks(const Platform::RuntimeDirectory &directory, const QString &name, Platform::IpcExportedObject &exported)
        : m_listener(std::make_unique<Platform::IpcListener>(directory.socketPath(name))), m_exported(&exported)
    {
        m_listener->setConnectionHandler([this](std::unique_ptr<Platform::IpcConnection> connection) {
            Platform::IpcConnection *link = connection.get();
            link->setExportedObject(m_exported);
            link->setInterruptionHandler([this, link] { forget(link); });
            link->resume();
            m_links.push_back(std::move(connection));
        });
        m_listener->listen();
    }

    std::size_t count() const { return m_links.size(); }
    const std::vector<std::unique_ptr<Platform::IpcConnection>> &links() const { return m_links; }
    // Every peer sees its link go away, as when the process ends.
    void dropAll() { m_links.clear(); }
    // Stops accepting; the socket file stays, so connecting to it fails.
    void stopListening() { m_listener.reset(); }

private:
    void forget(Platform::IpcConnection *link)
    {
        std::erase_if(m_links, [link](const auto &held) { return held.get() == link; });
    }

    std::unique_ptr<Platform::IpcListener> m_listener;
    Platform::IpcExportedObject *m_exported;
    std::vector<std::unique_ptr<Platform::IpcConnection>> m_links;
};

// The login-item agent: hands out the endpoints the engine registered, none until then.
class TestAgent final : public Lumora::XPCLoginItemProtocol {
public:
    TestAgent(const Platform::RuntimeDirectory &directory, const QString &serviceName)
        : m_interface(exportedInterface(*this)), m_links(directory, serviceName, m_interface)
    {
    }

    void setServerExtEndpoint(const QString &endpoint) override { extEndpoint = endpoint; }
    void serverExtEndpoint(EndpointReply reply) override { reply(extEndpoint); }
    void setServerGuiEndpoint(const QString &endpoint) override { guiEndpoint = endpoint; }
    void serverGuiEndpoint(EndpointReply reply) override
    {
        ++guiEndpointRequests;
        if (holdReplies)
            heldReplies.push_back(std::move(reply));
        else
            reply(guiEndpoint);
    }

    void releaseHeldReplies()
    {
        holdReplies = false;
        for (auto &reply : std::exchange(heldReplies, {}))
            reply(guiEndpoint);
    }
    // Hands the endpoint to every front end, unasked.
    void pushServerIsRunning(const std::optional<QString> &endpoint)
    {
        for (const auto &link : m_links.links())
            link->send(Lumora::XPCLoginItemRemoteProtocol::kServerIsRunningMethod, endpointPayload(endpoint));
    }

    PeerLinks &links() { return m_links; }

    std::optional<QString> guiEndpoint;
    std::optional<QString> extEndpoint;
    int guiEndpointRequests = 0;
    bool holdReplies = false;
    std::vector<EndpointReply> heldReplies;

private:
    Lumora::XPCExportedInterface m_interface;
    PeerLinks m_links;
};

// The engine: answers each request through reply (by default an empty success), or holds it.
class TestEngine final : public Lumora::XPCGuiProtocol {
public:
    TestEngine(const Platform::RuntimeDirectory &directory, const QString &endpoint)
        : m_interface(exportedInterface(*this)), m_links(directory, endpoint, m_interface)
    {
    }

    void processQuery(const QByteArray &data, Callback callback) override
    {
        queries.push_back(data);
        if (holdReplies)
            heldReplies.push_back(std::move(callback));
        else
            callback(reply(data));
    }

    void pushSignal(const QByteArray &signal)
    {
        for (const auto &link : m_links.links())
            link->send(Lumora::XPCGuiRemoteProtocol::kProcessSignalMethod, signal);
    }

    PeerLinks &links() { return m_links; }

    std::function<QByteArray(const QByteArray &request)> reply = [](const QByteArray &) {
        return QByteArrayLiteral(R"({"cause":0,"code":0,"id":0,"params":{}})");
    };
    std::vector<QByteArray> queries;
    bool holdReplies = false;
    std::vector<Callback> heldReplies;

private:
    Lumora::XPCExportedInterface m_interface;
    PeerLinks m_links;
};

} // namespace LumoraTest
