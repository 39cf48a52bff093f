/*
 * Translates between the login-item protocol's C++ calls and the raw payloads that cross the link.
 * exportedInterface binds method names to handlers: the setters are one-way and pass their payload
 * on as text, while the getters reply through a callback that encodes the endpoint with
 * endpointPayload. endpointFromPayload is the reverse, for whoever receives such a payload.
 */
#include "LumoraCore/ServerBridge/XPC/XPCLoginItemProtocol.h"

namespace Lumora {

// The handlers keep a reference to implementation, so it must outlive every use of the returned
// interface.
XPCExportedInterface XPCLoginItemProtocol::exportedInterface(XPCLoginItemProtocol &implementation)
{
    // The callback holds its own copy of responder, so an implementation may keep it and answer
    // after the handler has returned.
    auto replyWithEndpoint = [](Platform::IpcResponder responder) {
        return [responder](const std::optional<QString> &endpoint) { responder.reply(endpointPayload(endpoint)); };
    };
    XPCExportedInterface interface;
    interface
        .onOneWay(QString::fromUtf8(kSetServerExtEndpointMethod),
                  [&implementation](const QByteArray &payload) {
                      implementation.setServerExtEndpoint(QString::fromUtf8(payload));
                  })
        .onCall(QString::fromUtf8(kServerExtEndpointMethod),
                [&implementation, replyWithEndpoint](const QByteArray &, Platform::IpcResponder responder) {
                    implementation.serverExtEndpoint(replyWithEndpoint(std::move(responder)));
                })
        .onOneWay(QString::fromUtf8(kSetServerGuiEndpointMethod),
                  [&implementation](const QByteArray &payload) {
                      implementation.setServerGuiEndpoint(QString::fromUtf8(payload));
                  })
        .onCall(QString::fromUtf8(kServerGuiEndpointMethod),
                [&implementation, replyWithEndpoint](const QByteArray &, Platform::IpcResponder responder) {
                    implementation.serverGuiEndpoint(replyWithEndpoint(std::move(responder)));
                });
    return interface;
}

QByteArray XPCLoginItemProtocol::endpointPayload(const std::optional<QString> &endpoint)
{
    return endpoint ? endpoint->toUtf8() : QByteArray();
}

std::optional<QString> XPCLoginItemProtocol::endpointFromPayload(const QByteArray &payload)
{
    // An endpoint that is present but empty also encodes to zero bytes, so it reads back as none.
    if (payload.isEmpty())
        return std::nullopt;
    return QString::fromUtf8(payload);
}

} // namespace Lumora
