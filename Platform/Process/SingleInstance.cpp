#include "Platform/Process/SingleInstance.h"

#include "Platform/Ipc/IpcError.h"
#include "Platform/Ipc/IpcFrame.h"
#include "Platform/Ipc/PeerCredentials.h"
#include "Platform/Ipc/RuntimeDirectory.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcSingleInstance, "lumora.instance")

namespace Platform {

namespace {

// Between attempts to reach a primary that holds the lock but does not listen yet.
constexpr unsigned long kConnectRetryMs = 20;

} // namespace

SingleInstance::SingleInstance(QString runtimeDir, QString name, QObject *parent) : QObject(parent), m_peerUid(&peerUid)
{
    const RuntimeDirectory directory = RuntimeDirectory::prepare(runtimeDir);
    m_lockPath = directory.lockPath(name);
    m_socketPath = directory.socketPath(name);
}

SingleInstance::~SingleInstance()
{
    // Stop listening before the lock goes, so the next primary never finds our socket live.
    if (m_server)
        m_server->close();
}

SingleInstance::Claim SingleInstance::claim(const std::optional<QUrl> &url)
{
    if (url) {
        // Taking the lock for a moment only tells that no primary runs; it is let go at once.
        if (EngineLock::acquire(m_lockPath))
            return Claim::notForwarded;
        return forward(SingleInstanceMessage::openUrl(*url)) ? Claim::forwarded : Claim::notForwarded;
    }
    if (auto lock = EngineLock::acquire(m_lockPath)) {
        m_lock = std::move(lock);
        listen();
        return Claim::primary;
    }
    return forward(SingleInstanceMessage::raise()) ? Claim::forwarded : Claim::notForwarded;
}

void SingleInstance::listen()
{
    // We hold the lock, so whatever socket is there belongs to a primary that is gone.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptPending);
    if (!m_server->listen(m_socketPath))
        throw IpcError(IpcError::Kind::System,
                       QStringLiteral("Cannot listen on %1: %2").arg(m_socketPath, m_server->errorString()));
}

bool SingleInstance::forward(const SingleInstanceMessage &message) const
{
    const QByteArray frame = message.encode();
    if (frame.size() > SingleInstanceMessage::maxFrameSize) {
        qCWarning(lcSingleInstance, "Not forwarding a request of %lld bytes", qlonglong(frame.size()));
        return false;
    }
    const QDeadlineTimer deadline(m_forwardTimeout);
    QLocalSocket socket;
    // The primary takes the lock before it listens: wait for it while it holds the lock.
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired() || !EngineLock::isHeld(m_lockPath))
            return false;
        QThread::msleep(kConnectRetryMs);
    }
    socket.write(frame);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::acceptPending()
{
    while (m_server->hasPendingConnections()) {
        QLocalSocket *socket = m_server->nextPendingConnection();
        if (m_peerUid(socket->socketDescriptor()) != m_ownUid) {
            qCWarning(lcSingleInstance, "Dropped a peer of another user");
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer never gets to hold the primary's sockets: few at once, each for a few seconds.
        if (m_peers.size() >= std::size_t(kMaxOpenPeers)) {
            qCWarning(lcSingleInstance, "Refused a peer: %d requests are already open", kMaxOpenPeers);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_peers.emplace(socket, m_clock->schedule(kPeerDeadline, [this, socket] {
            qCWarning(lcSingleInstance, "Dropped a peer that did not send its request in time");
            release(socket);
        }));
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readFrom(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { m_peers.erase(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        readFrom(socket); // bytes may have come with the connection
    }
}

void SingleInstance::readFrom(QLocalSocket *socket)
{
    constexpr qsizetype lengthSize = IpcFrame::lengthFieldSize;
    if (socket->bytesAvailable() < lengthSize)
        return;
    char lengthBytes[lengthSize];
    socket->peek(lengthBytes, lengthSize);
    const quint32 length = qFromBigEndian<quint32>(lengthBytes);
    if (qint64(length) + lengthSize > SingleInstanceMessage::maxFrameSize) {
        qCWarning(lcSingleInstance, "Dropped an oversize request of %u bytes", length);
        release(socket);
        return;
    }
    if (socket->bytesAvailable() < qint64(length) + lengthSize)
        return;
    socket->skip(lengthSize);
    const QByteArray body = socket->read(length);
    // One frame per connection: whatever else the peer sends is not read.
    release(socket);
    const std::optional<SingleInstanceMessage> message = SingleInstanceMessage::decode(body);
    if (!message) {
        qCWarning(lcSingleInstance, "Dropped a malformed request");
        return;
    }
    deliver(*message);
}

void SingleInstance::release(QLocalSocket *socket)
{
    m_peers.erase(socket);
    socket->disconnect(this);
    // Hanging up deletes it later (its own disconnected connection).
    socket->abort();
}

void SingleInstance::deliver(const SingleInstanceMessage &message)
{
    switch (message.kind) {
    case SingleInstanceMessage::Kind::raise:
        Q_EMIT raiseRequested();
        return;
    case SingleInstanceMessage::Kind::openUrl:
        Q_EMIT urlReceived(message.url);
        return;
    }
}

} // namespace Platform
