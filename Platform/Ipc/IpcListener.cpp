/*
 * Listens on a local socket and hands each peer running as the allowed user to the connection
 * handler. The newConnection signal drives acceptPending(), which checks the uid before it builds
 * an IpcConnection. Set the handler before listen(): a connection accepted without one is
 * destroyed at once.
 */
#include "Platform/Ipc/IpcListener.h"

#include "Platform/Ipc/PeerCredentials.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcIpcListener, "lumora.ipc")

namespace Platform {

IpcListener::IpcListener(QString socketPath, uid_t allowedPeerUid)
    : m_server(new QLocalServer(this)), m_socketPath(std::move(socketPath)), m_allowedPeerUid(allowedPeerUid)
{
    connect(m_server, &QLocalServer::newConnection, this, &IpcListener::acceptPending);
}

void IpcListener::listen()
{
    QLocalServer::removeServer(m_socketPath);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath))
        throw IpcError(IpcError::Kind::System,
                       QStringLiteral("Cannot listen on %1: %2").arg(m_socketPath, m_server->errorString()));
}

void IpcListener::acceptPending()
{
    // The handler may delete this listener, so the loop tests the guard before it touches m_server
    // again.
    const QPointer self(this);
    while (self && m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        // An unknown uid comes back as an empty optional, which equals no uid, so that peer is
        // dropped too.
        if (peerUid(socket->socketDescriptor()) != m_allowedPeerUid) {
            qCWarning(lcIpcListener, "Dropped a peer of another user on %s", qUtf8Printable(m_socketPath));
            socket->abort();
            socket->deleteLater();
            continue;
        }
        std::unique_ptr<IpcConnection> connection(new IpcConnection(socket, m_socketPath, m_allowedPeerUid));
        if (m_handler)
            m_handler(std::move(connection)); // may release this listener
    }
}

} // namespace Platform
