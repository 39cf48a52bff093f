/*
 * Keeps one table of handlers for calls that expect an answer and another for one-way messages,
 * and picks the handler by exact method name. Registration returns the object itself, so it can be
 * chained.
 */
#include "LumoraCore/ServerBridge/XPC/XPCExportedInterface.h"

namespace Lumora {

XPCExportedInterface &XPCExportedInterface::onCall(const QString &method, CallHandler handler)
{
    // Registering a name again replaces its earlier handler.
    m_calls.insert_or_assign(method, std::move(handler));
    return *this;
}

XPCExportedInterface &XPCExportedInterface::onOneWay(const QString &method, OneWayHandler handler)
{
    m_oneWays.insert_or_assign(method, std::move(handler));
    return *this;
}

void XPCExportedInterface::handleCall(const QString &method, const QByteArray &payload,
                                      Platform::IpcResponder responder)
{
    const auto found = m_calls.find(method);
    if (found == m_calls.end()) {
        responder.fail(QStringLiteral("Unknown method ") + method);
        return;
    }
    // The responder moves into the handler, so answering is now the handler's job.
    found->second(payload, std::move(responder));
}

void XPCExportedInterface::handleOneWay(const QString &method, const QByteArray &payload)
{
    const auto found = m_oneWays.find(method);
    if (found != m_oneWays.end())
        found->second(payload);
}

} // namespace Lumora
