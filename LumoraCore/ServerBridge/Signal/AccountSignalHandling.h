#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's account signals to the coherent cache.
// Each operation decodes the body of the whole signal buffer it is given, if it has one;
// decoding and cache failures are thrown to the signal handler, which reports them.
class AccountSignalHandling {
public:
    virtual ~AccountSignalHandling() = default;

    virtual QCoro::Task<> handleAccountAddedOrUpdated(QByteArray data) = 0;
    virtual QCoro::Task<> handleAccountRemoved(QByteArray data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::AccountSignalHandling, "AccountSignalHandling");
