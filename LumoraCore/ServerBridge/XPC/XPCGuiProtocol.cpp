/*
 * Adapts the callback-style processQuery in two directions: to a named call on a link, and to an
 * awaitable task for an implementer in the same process.
 */
#include "LumoraCore/ServerBridge/XPC/XPCGuiProtocol.h"

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "Platform/Async/OneShot.h"

namespace Lumora {

XPCExportedInterface XPCGuiProtocol::exportedInterface(XPCGuiProtocol &implementation)
{
    XPCExportedInterface interface;
    // The handler holds a reference, so the implementation must outlive the interface and its
    // copies.
    interface.onCall(QString::fromUtf8(kProcessQueryMethod), [&implementation](const QByteArray &payload,
                                                                               Platform::IpcResponder responder) {
        implementation.processQuery(payload, [responder](const QByteArray &reply) { responder.reply(reply); });
    });
    return interface;
}

QCoro::Task<QByteArray> sendQueryAsync(XPCGuiProtocol &implementer, QByteArray data, const Logger &logger)
{
    Platform::OneShot<QByteArray> reply;
    // The callback captures copies, because it may run after the caller's logger is gone;
    // resolving its copy of the one-shot completes the one awaited below.
    implementer.processQuery(data, [reply, logger](const QByteArray &bytes) {
        logger.log(QString::fromUtf8(XPCLog::kReceivedRawCallbackLength) + QString::number(bytes.size()));
        reply.resolve(bytes);
    });
    co_return co_await reply;
}

} // namespace Lumora
