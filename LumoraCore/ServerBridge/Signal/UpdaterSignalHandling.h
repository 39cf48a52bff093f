#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's updater signals to the updater cache.
// Each operation decodes the body of the whole signal buffer it is given, if it has one;
// decoding and cache failures are thrown to the signal handler, which reports them.
class UpdaterSignalHandling {
public:
    virtual ~UpdaterSignalHandling() = default;

    virtual QCoro::Task<> handleShowDialog(QByteArray data) = 0;
    virtual QCoro::Task<> handleStateChanged(QByteArray data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterSignalHandling, "UpdaterSignalHandling");
