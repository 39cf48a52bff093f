#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's user signals to the coherent cache.
// Each operation decodes the body of the whole signal buffer it is given, if it has one;
// decoding and cache failures are thrown to the signal handler, which reports them.
class UserSignalHandling {
public:
    virtual ~UserSignalHandling() = default;

    virtual QCoro::Task<> handleUser(QByteArray data) = 0;
    virtual QCoro::Task<> handleUserRemoved(QByteArray data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UserSignalHandling, "UserSignalHandling");
