/*
 * Maps the agent's incoming messages onto an XPCLoginItemRemoteProtocol implementation:
 * processType is a call with a reply, serverIsRunning a one-way whose payload is decoded by
 * XPCLoginItemProtocol. The handlers refer to the implementation, which must outlive them.
 */
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemRemoteProtocol.h"

#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"

namespace Lumora {

XPCExportedInterface XPCLoginItemRemoteProtocol::exportedInterface(XPCLoginItemRemoteProtocol &implementation)
{
    XPCExportedInterface interface;
    interface
        .onCall(QString::fromUtf8(kProcessTypeMethod),
                [&implementation](const QByteArray &, Platform::IpcResponder responder) {
                    // The number travels as decimal text, so type 2 is sent as the single
                    // character "2", not as a binary integer.
                    implementation.processType(
                        [responder](qint64 type) { responder.reply(QByteArray::number(type)); });
                })
        .onOneWay(QString::fromUtf8(kServerIsRunningMethod), [&implementation](const QByteArray &payload) {
            implementation.serverIsRunning(XPCLoginItemProtocol::endpointFromPayload(payload));
        });
    return interface;
}

} // namespace Lumora
