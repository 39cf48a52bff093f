#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

#include <optional>

namespace Lumora {

// Consumes one pushed signal: decodes, dispatches and deals with every failure itself.
class XPCSignalHandlerProtocol {
public:
    virtual ~XPCSignalHandlerProtocol() = default;
    // Never throws. An absent buffer is reported as such.
    virtual QCoro::Task<> handleServerSignal(std::optional<QByteArray> data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::XPCSignalHandlerProtocol, "XPCSignalHandlerProtocol");
