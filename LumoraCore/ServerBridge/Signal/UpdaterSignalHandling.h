#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's updater signals to the updater cache.
// Each operation reads the body of the signal it is given, if it has one, from the tree the
// dispatcher parsed; decoding and cache failures are thrown to the signal handler, which
// reports them.
class UpdaterSignalHandling {
public:
    virtual ~UpdaterSignalHandling() = default;

    virtual QCoro::Task<> handleShowDialog(SignalDocument document) = 0;
    virtual QCoro::Task<> handleStateChanged(SignalDocument document) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UpdaterSignalHandling, "UpdaterSignalHandling");
