#pragma once

#include "Platform/Ipc/IpcError.h"
#include "Platform/Ipc/IpcFrame.h"
#include "Platform/Ipc/IpcFrameReader.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <unistd.h>

class QLocalSocket;

namespace Platform {

class IpcExportedObject;

// One end of the IPC channel, with the semantics the connection manager relies on:
// - creating a connection never fails; nothing happens until resume();
// - a connect that fails (or reaches a peer of another user) fails the pending calls, then
//   runs the invalidation handler;
// - an established peer that goes away fails the pending calls, then runs the interruption
//   handler; the connection stays down (calls fail at once) until it is invalidated;
// - invalidate() runs the invalidation handler exactly once, also when the connection is
//   released right after; releasing a connection without invalidate() runs no handler;
// - every call ends with exactly one reply or error.
// A connection lives on the thread that created it (the GUI thread). Handlers, exported
// calls and call completions run there on a later event-loop turn, never inside a method of
// this class, so any of them may release the connection.
class IpcConnection final : public QObject {
    Q_OBJECT

public:
    enum class State { Suspended, Connecting, Connected, Interrupted, Invalidated };
    using Handler = std::function<void()>;
    using ReplyHandler = std::function<void(const QByteArray &)>;
    using ErrorHandler = std::function<void(const IpcError &)>;

    // A connection to the listener at socketPath. Only a peer running as allowedPeerUid is
    // accepted.
    explicit IpcConnection(QString socketPath, uid_t allowedPeerUid = ::geteuid());
    // Released without invalidate(): pending calls fail, no handler runs.
    ~IpcConnection() override;

    // Not owned; it must outlive the connection or be replaced first.
    void setExportedObject(IpcExportedObject *object) { m_exported = object; }
    void setInterruptionHandler(Handler handler) { m_interruptionHandler = std::move(handler); }
    void setInvalidationHandler(Handler handler) { m_invalidationHandler = std::move(handler); }

    // Starts connecting; calls and one-ways made before are sent once connected.
    void resume();
    void invalidate();
    State state() const { return m_state; }

    // Exactly one of onReply and onError runs, on a later turn.
    void call(const QString &method, const QByteArray &payload, ReplyHandler onReply, ErrorHandler onError);
    // The reply payload; throws IpcError when the peer answers with an error or the call
    // cannot complete.
    QCoro::Task<QByteArray> call(QString method, QByteArray payload);
    // Fire and forget: dropped once the connection is down. Throws IpcError (ProtocolError)
    // for a method name or size the frame cannot carry.
    void send(const QString &method, const QByteArray &payload);

private:
    friend class IpcListener;
    friend class IpcResponder;

    struct PendingCall {
        ReplyHandler onReply;
        ErrorHandler onError;
    };

    // A connection accepted by a listener that already checked the peer.
    IpcConnection(QLocalSocket *accepted, QString socketPath, uid_t allowedPeerUid);

    void watchSocket();
    void onConnected();
    void onSocketFailed();
    void onPeerGone();
    void readFrames();
    void receive(IpcFrame frame);
    void deliver(const IpcFrame &frame);
    void sendAnswer(const IpcFrame &answer);
    void write(const QByteArray &bytes);
    quint32 nextSerial();
    // The one state transition out of the living states; repeated requests are ignored.
    void close(State to, const IpcError &reason);

    QLocalSocket *m_socket;
    QString m_socketPath;
    uid_t m_allowedPeerUid;
    bool m_accepted;
    State m_state = State::Suspended;
    std::optional<IpcError> m_closeReason;
    IpcFrameReader m_reader;
    QByteArray m_outbox; // written once connected
    std::map<quint32, PendingCall> m_pending;
    quint32 m_lastSerial = 0;
    IpcExportedObject *m_exported = nullptr;
    Handler m_interruptionHandler;
    Handler m_invalidationHandler;
};

} // namespace Platform
