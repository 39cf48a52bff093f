#pragma once

#include "Platform/Ipc/IpcResponder.h"

#include <QByteArray>
#include <QString>

namespace Platform {

// What a connection exports to its peer: it answers the peer's calls and takes its one-ways.
// Runs on the connection's (GUI) thread, one message at a time, in arrival order.
class IpcExportedObject {
public:
    virtual ~IpcExportedObject() = default;

    // Answer through the responder exactly once, now or later; it may be kept and copied.
    virtual void handleCall(const QString &method, const QByteArray &payload, IpcResponder responder) = 0;
    virtual void handleOneWay(const QString &method, const QByteArray &payload) = 0;
};

} // namespace Platform
