/*
 * Routes the one-way processSignal message to the implementation, which is held by reference and
 * must outlive the interface.
 */
#include "LumoraCore/ServerBridge/XPC/XPCGuiRemoteProtocol.h"

namespace Lumora {

XPCExportedInterface XPCGuiRemoteProtocol::exportedInterface(XPCGuiRemoteProtocol &implementation)
{
    XPCExportedInterface interface;
    // The payload becomes an engaged optional, even when it has no bytes.
    interface.onOneWay(QString::fromUtf8(kProcessSignalMethod),
                       [&implementation](const QByteArray &payload) { implementation.processSignal(payload); });
    return interface;
}

} // namespace Lumora
