#pragma once

#include "QuorvantixDI/TypeName.h"

#include <QByteArray>
#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's synchronisation signals to the coherent and many-deletions caches.
// Each operation decodes the body of the whole signal buffer it is given, if it has one;
// decoding and cache failures are thrown to the signal handler, which reports them.
class SynchroSignalHandling {
public:
    virtual ~SynchroSignalHandling() = default;

    virtual QCoro::Task<> handleSyncAddedOrUpdated(QByteArray data) = 0;
    virtual QCoro::Task<> handleSyncRemoved(QByteArray data) = 0;
    virtual QCoro::Task<> handleSyncProgress(QByteArray data) = 0;
    virtual QCoro::Task<> handleSyncCompleted(QByteArray data) = 0;
    virtual QCoro::Task<> handleNotifyManyDeletes(QByteArray data) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SynchroSignalHandling, "SynchroSignalHandling");
