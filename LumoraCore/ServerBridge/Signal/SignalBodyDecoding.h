#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"
#include "LumoraCore/ServerBridge/Signal/SignalError.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"

#include <functional>

namespace Lumora {

// A handler's typed signal, read from the whole parsed signal. Whatever stops the reading becomes
// the handler's own error case; the reason is handed to onFailure first, for handlers that log it.
template <class Body>
SignalMessage<Body> decodeSignalBody(const SignalDocument &document, SignalError::Code failure,
                                     const std::function<void(const QString &reason)> &onFailure = {})
{
    QString reason;
    try {
        return document.decode<SignalMessage<Body>>();
    } catch (const std::exception &error) {
        reason = QString::fromUtf8(error.what());
    } catch (...) {
        reason = QStringLiteral("unknown error");
    }
    if (onFailure)
        onFailure(reason);
    throw SignalError(failure);
}

} // namespace Lumora
