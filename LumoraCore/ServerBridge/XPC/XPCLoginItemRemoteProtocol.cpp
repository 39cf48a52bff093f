#include "LumoraCore/ServerBridge/XPC/XPCLoginItemRemoteProtocol.h"

#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"

namespace Lumora {

XPCExportedInterface XPCLoginItemRemoteProtocol::exportedInterface(XPCLoginItemRemoteProtocol &implementation)
{
    XPCExportedInterface interface;
    interface
        .onCall(kProcessTypeMethod,
                [&implementation](const QByteArray &, Platform::IpcResponder responder) {
                    implementation.processType(
                        [responder](qint64 type) { responder.reply(QByteArray::number(type)); });
                })
        .onOneWay(kServerIsRunningMethod, [&implementation](const QByteArray &payload) {
            implementation.serverIsRunning(XPCLoginItemProtocol::endpointFromPayload(payload));
        });
    return interface;
}

} // namespace Lumora
