#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// Handles the engine's error, notification, window and log-upload signals.
// Each operation decodes the body of the whole signal buffer it is given, if it has one;
// decoding and cache failures are thrown to the signal handler, which reports them.
class UtilitySignalHandling {
public:
    virtual ~UtilitySignalHandling() = default;

    virtual QCoro::Task<> handleShowNotification(QByteArray data) = 0;
    virtual QCoro::Task<> handleError(QByteArray data) = 0;
    virtual QCoro::Task<> handleErrorRemoved(QByteArray data) = 0;
    // The three below read no body.
    virtual QCoro::Task<> handleErrorCleared() = 0;
    virtual QCoro::Task<> handleShowSettings() = 0;
    virtual QCoro::Task<> handleShowSynthesis() = 0;
    virtual QCoro::Task<> handleLogUploadStatusUpdated(QByteArray data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::UtilitySignalHandling, "UtilitySignalHandling");
