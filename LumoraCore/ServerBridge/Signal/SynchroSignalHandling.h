#pragma once

#include "LumoraCore/ServerBridge/Signal/SignalDocument.h"
#include "QuorvantixDI/TypeName.h"

#include <QCoro/QCoroTask>

namespace Lumora {

// Applies the engine's synchronisation signals to the coherent and many-deletions caches.
// Each operation reads the body of the signal it is given, if it has one, from the tree the
// dispatcher parsed; decoding and cache failures are thrown to the signal handler, which
// reports them.
class SynchroSignalHandling {
public:
    virtual ~SynchroSignalHandling() = default;

    virtual QCoro::Task<> handleSyncAddedOrUpdated(SignalDocument document) = 0;
    virtual QCoro::Task<> handleSyncRemoved(SignalDocument document) = 0;
    virtual QCoro::Task<> handleSyncProgress(SignalDocument document) = 0;
    virtual QCoro::Task<> handleSyncCompleted(SignalDocument document) = 0;
    virtual QCoro::Task<> handleNotifyManyDeletes(SignalDocument document) = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SynchroSignalHandling, "SynchroSignalHandling");
