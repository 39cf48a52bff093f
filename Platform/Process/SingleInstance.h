#pragma once

#include "Platform/Async/Clock.h"
#include "Platform/Ipc/EngineLock.h"
#include "Platform/Process/SingleInstanceMessage.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <unistd.h>

class QLocalServer;
class QLocalSocket;

namespace Platform {

// One running instance per user. The instance holding the flock on <dir>/<name>.lock is the
// primary and listens on <dir>/<name>.sock; a later launch hands its request to it as one frame
// and ends. The lock decides, not the socket: a socket left by a crashed primary is replaced.
class SingleInstance final : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        primary,      // this process holds the lock and listens
        forwarded,    // the request reached the primary
        notForwarded, // no primary took it (none runs, or it did not answer in time)
    };

    // The user id of the peer of a connected socket; nothing when it cannot be told.
    using PeerUidReader = std::function<std::optional<uid_t>(qintptr socketDescriptor)>;

    // A peer that has not sent its whole frame by then is dropped.
    static constexpr std::chrono::milliseconds kPeerDeadline{3000};
    // Peers served at once; a connection beyond them is refused on the spot.
    static constexpr int kMaxOpenPeers = 4;

    // runtimeDir is the private runtime directory (prepared 0700 when missing).
    SingleInstance(QString runtimeDir, QString name, QObject *parent = nullptr);
    ~SingleInstance() override;

    // Replaces how a peer's uid is read (SO_PEERCRED).
    void setPeerUidReader(PeerUidReader reader) { m_peerUid = std::move(reader); }
    // The clock the peers' deadlines run on (the system's unless replaced).
    void setClock(std::shared_ptr<Clock> clock) { m_clock = std::move(clock); }
    // How long a later launch waits for the primary to listen and take its frame.
    void setForwardTimeout(std::chrono::milliseconds timeout) { m_forwardTimeout = timeout; }

    // A launch with a URL never becomes the primary: it forwards the URL when a primary runs and
    // is done. Without one, it becomes the primary, or asks the running one to come forward.
    // Throws IpcError (System) when the runtime directory or the lock file cannot be used.
    Claim claim(const std::optional<QUrl> &url);

    const QString &socketPath() const { return m_socketPath; }

Q_SIGNALS:
    void raiseRequested();
    void urlReceived(const QUrl &url);

private:
    void listen();
    bool forward(const SingleInstanceMessage &message) const;
    void acceptPending();
    void readFrom(QLocalSocket *socket);
    // Stops serving the peer: it is forgotten and hung up.
    void release(QLocalSocket *socket);
    void deliver(const SingleInstanceMessage &message);

    QString m_lockPath;
    QString m_socketPath;
    std::optional<EngineLock> m_lock;
    QLocalServer *m_server = nullptr;
    PeerUidReader m_peerUid;
    std::shared_ptr<Clock> m_clock = systemClock();
    // The peers being served, each with its deadline.
    std::map<QLocalSocket *, Cancellable> m_peers;
    std::chrono::milliseconds m_forwardTimeout{3000};
    uid_t m_ownUid = ::geteuid();
};

} // namespace Platform
