#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"

#include <QString>

#include <functional>
#include <optional>

namespace Lumora {

// What the front end offers the login-item agent.
class XPCLoginItemRemoteProtocol {
public:
    static constexpr char kProcessTypeMethod[] = "processType";
    static constexpr char kServerIsRunningMethod[] = "serverIsRunning";

    virtual ~XPCLoginItemRemoteProtocol() = default;

    // Answers the caller's process type in the engine's numbering.
    virtual void processType(std::function<void(qint64)> reply) = 0;
    // The engine's endpoint, handed over unasked; none when the agent has nothing to give.
    virtual void serverIsRunning(const std::optional<QString> &endpoint) = 0;

    static XPCExportedInterface exportedInterface(XPCLoginItemRemoteProtocol &implementation);
};

} // namespace Lumora
