/*
 * Carries one answer back for an incoming call. Copies of a responder share one State, so the
 * first reply() or fail() on any copy wins, and when the last copy goes unanswered the State
 * destructor sends an error.
 */
#include "Platform/Ipc/IpcResponder.h"

#include "Platform/Ipc/IpcConnection.h"
#include "Platform/Ipc/IpcError.h"

#include <QPointer>

namespace Platform {

namespace {
const QString notAnsweredReason = QStringLiteral("The call was not answered");
}

struct IpcResponder::State {
    QPointer<IpcConnection> connection;
    quint32 serial;
    bool answered = false;

    State(IpcConnection *owner, quint32 callSerial) : connection(owner), serial(callSerial) {}
    ~State() { send(IpcFrame::Kind::Error, notAnsweredReason.toUtf8()); }

    void send(IpcFrame::Kind kind, const QByteArray &payload)
    {
        // The exchange marks the call answered even when the connection is gone, so isAnswered()
        // then returns true although nothing was sent.
        if (std::exchange(answered, true) || !connection)
            return;
        connection->sendAnswer({kind, serial, {}, payload});
    }
};

IpcResponder::IpcResponder(IpcConnection *connection, quint32 serial)
    : m_state(std::make_shared<State>(connection, serial))
{
}

void IpcResponder::reply(const QByteArray &payload) const
{
    m_state->send(IpcFrame::Kind::Reply, payload);
}

void IpcResponder::fail(const QString &reason) const
{
    m_state->send(IpcFrame::Kind::Error, reason.toUtf8());
}

bool IpcResponder::isAnswered() const
{
    return m_state->answered;
}

} // namespace Platform
