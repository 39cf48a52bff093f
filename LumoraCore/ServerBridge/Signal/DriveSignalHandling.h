#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's drive signals to the coherent cache.
// Each operation reads the body of the signal it is given, if it has one, from the tree the
// dispatcher parsed; decoding and cache failures are thrown to the signal handler, which
// reports them.
class DriveSignalHandling {
public:
    virtual ~DriveSignalHandling() = default;

    virtual QCoro::Task<> handleDriveAddedOrUpdated(SignalDocument document) = 0;
    virtual QCoro::Task<> handleDriveRemoved(SignalDocument document) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::DriveSignalHandling, "DriveSignalHandling");
