#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"
#include "Platform/Ipc/PeerLinks.h"

#include <optional>

namespace LumoraStandin {

// The login-item agent: hands out the endpoints the engine registered (none until then), asks
// each front end that connects for its process type, and tells it when the engine runs.
class StandinAgent final : public Lumora::XPCLoginItemProtocol {
public:
    explicit StandinAgent(const QString &socketPath);

    void setServerExtEndpoint(const QString &endpoint) override;
    void serverExtEndpoint(EndpointReply reply) override { reply(m_extEndpoint); }
    void setServerGuiEndpoint(const QString &endpoint) override;
    void serverGuiEndpoint(EndpointReply reply) override { reply(m_guiEndpoint); }

    // Closes every front end's link to the agent; the engine runs on.
    void dropLinks();

private:
    void greet(Platform::IpcConnection &link);

    std::optional<QString> m_guiEndpoint;
    std::optional<QString> m_extEndpoint;
    Lumora::XPCExportedInterface m_interface;
    Platform::PeerLinks m_links;
};

} // namespace LumoraStandin
