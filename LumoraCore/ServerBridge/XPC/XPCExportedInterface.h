#pragma once

#include "Platform/Ipc/IpcExportedObject.h"

#include <functional>
#include <map>

namespace Lumora {

// The methods one side of a link offers its peer, by name. Only the methods of the protocol
// exported on a link are reachable through it: an unknown call is answered with an error and
// an unknown one-way is dropped.
class XPCExportedInterface final : public Platform::IpcExportedObject {
public:
    using CallHandler = std::function<void(const QByteArray &payload, Platform::IpcResponder responder)>;
    using OneWayHandler = std::function<void(const QByteArray &payload)>;

    XPCExportedInterface &onCall(const QString &method, CallHandler handler);
    XPCExportedInterface &onOneWay(const QString &method, OneWayHandler handler);

    void handleCall(const QString &method, const QByteArray &payload, Platform::IpcResponder responder) override;
    void handleOneWay(const QString &method, const QByteArray &payload) override;

private:
    std::map<QString, CallHandler> m_calls;
    std::map<QString, OneWayHandler> m_oneWays;
};

} // namespace Lumora
