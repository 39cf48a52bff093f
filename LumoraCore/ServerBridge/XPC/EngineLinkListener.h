#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// What the work done on a new engine connection came to, as the connection's log line says it.
struct EngineLinkReadiness {
    // The engine is reported connected only when the client is ready.
    bool clientReady = false;
    bool settingsReady = false;
};

// What the layers above the transport do as the engine link comes and goes; the transport knows
// them only through this.
class EngineLinkListener {
public:
    virtual ~EngineLinkListener() = default;

    // After every new engine connection, which is reported connected once this is done and ready,
    // unless a newer connection has replaced it by then.
    virtual QCoro::Task<EngineLinkReadiness> engineLinkUp() = 0;
    // In turn with the connection states, before a lost engine link is reported.
    virtual QCoro::Task<> engineLinkLost() = 0;
    // A signal the engine pushed, as received (empty when it sent none).
    virtual void engineSignalReceived(const QByteArray &data) = 0;
};

} // namespace Lumora
