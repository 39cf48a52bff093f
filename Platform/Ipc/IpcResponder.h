#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

namespace Platform {

class IpcConnection;

// The answer slot of one incoming call. The first reply() or fail() is sent, later ones are
// ignored, and so is an answer given after the connection has gone. If every copy is dropped
// unanswered, the caller gets an error instead of waiting forever.
class IpcResponder {
public:
    void reply(const QByteArray &payload) const;
    void fail(const QString &reason) const;
    bool isAnswered() const;

private:
    friend class IpcConnection;
    IpcResponder(IpcConnection *connection, quint32 serial);

    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace Platform
