/*
 * Carries calls, one-way messages and answers as frames over a local socket, for the connecting
 * and the accepting side alike. Nothing is read or sent until resume(); bytes written earlier wait
 * in m_outbox and go out once the state is Connected. Incoming bytes pass through readFrames() to
 * receive(), which posts calls to the exported object and matches answers to m_pending by serial.
 * Each way of ending leads to close(), which records the reason, drops the socket and fails the
 * pending calls. Interrupted may still become Invalidated, but neither can be resumed.
 */
#include "Platform/Ipc/IpcConnection.h"

#include "Platform/Async/OneShot.h"
#include "Platform/Ipc/IpcExportedObject.h"
#include "Platform/Ipc/PeerCredentials.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QPointer>

Q_LOGGING_CATEGORY(lcIpcConnection, "lumora.ipc")

namespace Platform {

namespace {

const QString interruptedReason = QStringLiteral("The peer went away");
const QString invalidatedReason = QStringLiteral("The connection was invalidated");
const QString releasedReason = QStringLiteral("The connection was released");
const QString otherUserReason = QStringLiteral("The peer runs as another user");
const QString noExportedObjectReason = QStringLiteral("Nothing is exported to answer calls");

// Everything that leaves the connection (handlers, exported calls, completions) is posted, so
// user code never runs inside a socket signal or a method of the connection, and may release
// the connection freely. Posted work runs in posting order.
void later(std::function<void()> work)
{
    // Queued explicitly, because the default connection type would run the work at once when the
    // caller is already on the application's thread. The work needs that thread's event loop to
    // run.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void failLater(IpcConnection::ErrorHandler onError, IpcError error)
{
    later([onError = std::move(onError), error = std::move(error)] { onError(error); });
}

} // namespace

IpcConnection::IpcConnection(QString socketPath, uid_t allowedPeerUid)
    : m_socket(new QLocalSocket(this)), m_socketPath(std::move(socketPath)), m_allowedPeerUid(allowedPeerUid),
      m_accepted(false)
{
    watchSocket();
}

IpcConnection::IpcConnection(QLocalSocket *accepted, QString socketPath, uid_t allowedPeerUid)
    : m_socket(accepted), m_socketPath(std::move(socketPath)), m_allowedPeerUid(allowedPeerUid), m_accepted(true)
{
    // Reparenting ties the socket's lifetime to this connection, as with the one created for the
    // connecting side.
    m_socket->setParent(this);
    watchSocket();
}

IpcConnection::~IpcConnection()
{
    // With the handlers cleared, close() has none to post. Pending calls are still failed, and
    // those failures run after this object is gone because the posted closures own their
    // callbacks.
    m_interruptionHandler = nullptr;
    m_invalidationHandler = nullptr;
    close(State::Invalidated, IpcError(IpcError::Kind::Invalidated, releasedReason));
}

void IpcConnection::watchSocket()
{
    connect(m_socket, &QLocalSocket::connected, this, &IpcConnection::onConnected);
    // Bytes that arrive before the state is Connected stay in the socket; resume() and
    // onConnected() call readFrames() themselves to collect them.
    connect(m_socket, &QLocalSocket::readyRead, this, [this] {
        if (m_state == State::Connected)
            readFrames();
    });
    connect(m_socket, &QLocalSocket::errorOccurred, this, &IpcConnection::onSocketFailed);
    connect(m_socket, &QLocalSocket::disconnected, this, &IpcConnection::onPeerGone);
}

void IpcConnection::resume()
{
    if (m_state != State::Suspended)
        return;
    if (!m_accepted) {
        // Set before the posted connect, so a second resume() does nothing and calls made
        // meanwhile go to m_outbox.
        m_state = State::Connecting;
        // Started on the next turn: a socket that is missing fails the connect at once, and the
        // calls made right after resume() must still fail before the invalidation handler runs.
        later([self = QPointer(this)] {
            if (self && self->m_state == State::Connecting)
                self->m_socket->connectToServer(self->m_socketPath);
        });
        return;
    }
    m_state = State::Connected;
    // The state must already be Connected here, otherwise write() would put the bytes straight
    // back into m_outbox.
    write(std::exchange(m_outbox, {}));
    readFrames();
    // The peer may have left while the connection waited for resume().
    if (m_socket->state() != QLocalSocket::ConnectedState)
        onPeerGone();
}

void IpcConnection::invalidate()
{
    close(State::Invalidated, IpcError(IpcError::Kind::Invalidated, invalidatedReason));
}

void IpcConnection::call(const QString &method, const QByteArray &payload, ReplyHandler onReply, ErrorHandler onError)
{
    if (m_closeReason) {
        failLater(std::move(onError), *m_closeReason);
        return;
    }
    const quint32 serial = nextSerial();
    QByteArray bytes;
    // Encoding comes before registration, so a frame that cannot be encoded leaves no entry in
    // m_pending; its serial is simply skipped.
    try {
        bytes = IpcFrame{IpcFrame::Kind::Call, serial, method.toUtf8(), payload}.encode();
    } catch (const IpcError &error) {
        failLater(std::move(onError), error);
        return;
    }
    m_pending.emplace(serial, PendingCall{std::move(onReply), std::move(onError)});
    write(bytes);
}

// Wraps the callback form for co_await. The arguments are taken by value because the coroutine may
// outlive the caller's own strings. Both callbacks hold a copy of the same answer, and a failure
// travels as an IpcError exception.
QCoro::Task<QByteArray> IpcConnection::call(QString method, QByteArray payload)
{
    OneShot<QByteArray> answer;
    call(
        method, payload, [answer](const QByteArray &reply) { answer.resolve(reply); },
        [answer](const IpcError &error) { answer.fail(std::make_exception_ptr(error)); });
    co_return co_await answer;
}

// Serial 0 is never given to a call, so it marks a message without an answer. Encoding errors
// reach the caller directly, while a closed connection drops the message silently.
void IpcConnection::send(const QString &method, const QByteArray &payload)
{
    write(IpcFrame{IpcFrame::Kind::OneWay, 0, method.toUtf8(), payload}.encode());
}

void IpcConnection::onConnected()
{
    if (m_state != State::Connecting)
        return;
    // Checked before m_outbox is flushed, so a peer with another uid receives none of the queued
    // bytes.
    if (peerUid(m_socket->socketDescriptor()) != m_allowedPeerUid) {
        qCWarning(lcIpcConnection, "Refused %s: the peer runs as another user", qUtf8Printable(m_socketPath));
        close(State::Invalidated, IpcError(IpcError::Kind::Invalidated, otherUserReason));
        return;
    }
    m_state = State::Connected;
    write(std::exchange(m_outbox, {}));
    readFrames();
}

// Failing to connect invalidates the connection, whereas an error on an established one counts as
// losing the peer and interrupts it.
void IpcConnection::onSocketFailed()
{
    if (m_state == State::Connecting) {
        const QString reason = QStringLiteral("Cannot connect to %1: %2").arg(m_socketPath, m_socket->errorString());
        close(State::Invalidated, IpcError(IpcError::Kind::Invalidated, reason));
        return;
    }
    onPeerGone();
}

void IpcConnection::onPeerGone()
{
    if (m_state != State::Connected)
        return;
    // Frames that arrived just before the peer left still count.
    readFrames();
    // If a bad frame in that last read has already invalidated the connection, this call changes
    // nothing.
    close(State::Interrupted, IpcError(IpcError::Kind::Interrupted, interruptedReason));
}

void IpcConnection::readFrames()
{
    m_reader.append(m_socket->readAll());
    // One read can bring several frames or only part of one, so frames are taken until the reader
    // has no complete one left.
    while (m_state == State::Connected) {
        std::optional<IpcFrame> frame;
        try {
            frame = m_reader.next();
        } catch (const IpcError &error) {
            qCWarning(lcIpcConnection, "Closing %s: %s", qUtf8Printable(m_socketPath), error.what());
            close(State::Invalidated, error);
            return;
        }
        if (!frame)
            return;
        receive(std::move(*frame));
    }
}

void IpcConnection::receive(IpcFrame frame)
{
    if (frame.kind == IpcFrame::Kind::Call || frame.kind == IpcFrame::Kind::OneWay) {
        // Calls read before an interruption are still delivered, though write() drops their
        // answers; after invalidation they are discarded.
        later([self = QPointer(this), frame = std::move(frame)] {
            if (self && self->m_state != State::Invalidated)
                self->deliver(frame);
        });
        return;
    }
    // Taking the entry out, rather than looking it up, ensures that a call ends only once.
    auto entry = m_pending.extract(frame.serial);
    if (entry.empty())
        return; // a repeated answer, or one to a call this side never made
    PendingCall &pending = entry.mapped();
    if (frame.kind == IpcFrame::Kind::Reply) {
        later([onReply = std::move(pending.onReply), payload = std::move(frame.payload)] { onReply(payload); });
        return;
    }
    failLater(std::move(pending.onError), IpcError(IpcError::Kind::RemoteError, QString::fromUtf8(frame.payload)));
}

void IpcConnection::deliver(const IpcFrame &frame)
{
    const QString method = QString::fromLatin1(frame.method);
    if (frame.kind == IpcFrame::Kind::OneWay) {
        if (m_exported)
            m_exported->handleOneWay(method, frame.payload);
        return;
    }
    // Created before the check for an exported object, so a call that nobody can handle still gets
    // an error back instead of waiting.
    IpcResponder responder(this, frame.serial);
    if (!m_exported) {
        responder.fail(noExportedObjectReason);
        return;
    }
    // May release this connection: nothing touches it afterwards.
    m_exported->handleCall(method, frame.payload, std::move(responder));
}

void IpcConnection::sendAnswer(const IpcFrame &answer)
{
    try {
        write(answer.encode());
    } catch (const IpcError &error) {
        // A reply too big for a frame still ends the call, as an error.
        write(IpcFrame{IpcFrame::Kind::Error, answer.serial, {}, error.reason().toUtf8()}.encode());
    }
}

void IpcConnection::write(const QByteArray &bytes)
{
    if (m_state == State::Suspended || m_state == State::Connecting)
        m_outbox.append(bytes);
    else if (m_state == State::Connected)
        m_socket->write(bytes);
}

quint32 IpcConnection::nextSerial()
{
    // After 4294967295 the counter wraps to 0, which is skipped, and goes on from 1. Serials of
    // calls still waiting are passed over too, so an old call cannot receive a new call's answer.
    do {
        ++m_lastSerial;
    } while (m_lastSerial == 0 || m_pending.contains(m_lastSerial));
    return m_lastSerial;
}

// Repeating a state does nothing, and Invalidated is final. After an interruption, invalidate()
// still gets through and runs the invalidation handler as well.
void IpcConnection::close(State to, const IpcError &reason)
{
    if (m_state == State::Invalidated || m_state == to)
        return;
    m_state = to;
    m_closeReason = reason;
    // Signals are cut first so that flush() and abort() cannot call back into this object. flush()
    // hands over what the socket accepts without waiting, since abort() discards the rest.
    m_socket->disconnect(this);
    m_socket->flush();
    m_socket->abort();
    m_outbox.clear();

    // Pending calls fail first, then the handler runs.
    for (auto &entry : std::exchange(m_pending, {}))
        failLater(std::move(entry.second.onError), reason);
    // The invalidation handler and m_exported stay in place here, because the connection can still
    // be invalidated later.
    if (to == State::Interrupted) {
        // Silent once the owner has released the connection.
        later([self = QPointer(this), handler = m_interruptionHandler] {
            if (self && handler)
                handler();
        });
        return;
    }
    // Handlers and the exported object are let go, which breaks reference cycles through them.
    Handler handler = std::exchange(m_invalidationHandler, nullptr);
    m_interruptionHandler = nullptr;
    m_exported = nullptr;
    if (handler)
        later(std::move(handler));
}

} // namespace Platform
