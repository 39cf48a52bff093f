#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Handles the engine's error, notification, window and log-upload signals.
// Each operation reads the body of the signal it is given, if it has one, from the tree the
// dispatcher parsed; decoding and cache failures are thrown to the signal handler, which
// reports them.
class UtilitySignalHandling {
public:
    virtual ~UtilitySignalHandling() = default;

    virtual QCoro::Task<> handleShowNotification(SignalDocument document) = 0;
    virtual QCoro::Task<> handleError(SignalDocument document) = 0;
    virtual QCoro::Task<> handleErrorRemoved(SignalDocument document) = 0;
    // The three below read no body.
    virtual QCoro::Task<> handleErrorCleared() = 0;
    virtual QCoro::Task<> handleShowSettings() = 0;
    virtual QCoro::Task<> handleShowSynthesis() = 0;
    virtual QCoro::Task<> handleLogUploadStatusUpdated(SignalDocument document) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UtilitySignalHandling, "UtilitySignalHandling");
