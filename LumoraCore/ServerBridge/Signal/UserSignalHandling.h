#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's user signals to the coherent cache.
// Each operation reads the body of the signal it is given, if it has one, from the tree the
// dispatcher parsed; decoding and cache failures are thrown to the signal handler, which
// reports them.
class UserSignalHandling {
public:
    virtual ~UserSignalHandling() = default;

    virtual QCoro::Task<> handleUser(SignalDocument document) = 0;
    virtual QCoro::Task<> handleUserRemoved(SignalDocument document) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UserSignalHandling, "UserSignalHandling");
