#pragma once

#include "Platform/Ipc/IpcConnection.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <unistd.h>

class QLocalServer;

namespace Platform {

// Accepts connections on a socket path. A peer running as another user is dropped before
// anyone sees it.
class IpcListener final : public QObject {
    Q_OBJECT

public:
    // Gets each accepted connection suspended: set it up, then resume() it.
    using ConnectionHandler = std::function<void(std::unique_ptr<IpcConnection>)>;

    explicit IpcListener(QString socketPath, uid_t allowedPeerUid = ::geteuid());

    void setConnectionHandler(ConnectionHandler handler) { m_handler = std::move(handler); }
    // Replaces a socket file left by an earlier run. Throws IpcError (System) when the socket
    // cannot be created.
    void listen();
    const QString &socketPath() const { return m_socketPath; }

private:
    void acceptPending();

    QLocalServer *m_server;
    QString m_socketPath;
    uid_t m_allowedPeerUid;
    ConnectionHandler m_handler;
};

} // namespace Platform
