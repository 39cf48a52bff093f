#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"

#include <QString>

#include <functional>
#include <optional>

namespace Lumora {

// What the login-item agent offers: it hands out the engine's endpoints, which the engine
// registers with it. The front end calls only serverGuiEndpoint.
class XPCLoginItemProtocol {
public:
    static constexpr char kSetServerExtEndpointMethod[] = "setServerExtEndpoint";
    static constexpr char kServerExtEndpointMethod[] = "serverExtEndpoint";
    static constexpr char kSetServerGuiEndpointMethod[] = "setServerGuiEndpoint";
    static constexpr char kServerGuiEndpointMethod[] = "serverGuiEndpoint";

    using EndpointReply = std::function<void(const std::optional<QString> &endpoint)>;

    virtual ~XPCLoginItemProtocol() = default;

    virtual void setServerExtEndpoint(const QString &endpoint) = 0;
    virtual void serverExtEndpoint(EndpointReply reply) = 0;
    virtual void setServerGuiEndpoint(const QString &endpoint) = 0;
    virtual void serverGuiEndpoint(EndpointReply reply) = 0;

    // The agent's side of a link: calls and one-ways mapped onto implementation.
    static XPCExportedInterface exportedInterface(XPCLoginItemProtocol &implementation);

    // An endpoint travels as its socket name; the empty payload stands for none.
    static QByteArray endpointPayload(const std::optional<QString> &endpoint);
    static std::optional<QString> endpointFromPayload(const QByteArray &payload);
};

} // namespace Lumora
