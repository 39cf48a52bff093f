#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's drive signals to the coherent cache.
// Each operation decodes the body of the whole signal buffer it is given, if it has one;
// decoding and cache failures are thrown to the signal handler, which reports them.
class DriveSignalHandling {
public:
    virtual ~DriveSignalHandling() = default;

    virtual QCoro::Task<> handleDriveAddedOrUpdated(QByteArray data) = 0;
    virtual QCoro::Task<> handleDriveRemoved(QByteArray data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::DriveSignalHandling, "DriveSignalHandling");
