#pragma once

#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"

#include <optional>

namespace Lumora {

// What the front end offers the engine: its pushed signals.
class XPCGuiRemoteProtocol {
public:
    static constexpr char kProcessSignalMethod[] = "processSignal";

    virtual ~XPCGuiRemoteProtocol() = default;

    virtual void processSignal(const std::optional<QByteArray> &data) = 0;

    static XPCExportedInterface exportedInterface(XPCGuiRemoteProtocol &implementation);
};

} // namespace Lumora
