#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/ManyDeletesCache.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandling.h"
#include "Platform/Async/Clock.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// The synchronisation signals: added, updated and removed, progress, completed items and
// mass-deletion notices. An added or updated synchronisation is stored whole, so an update
// starts it again without progress, activity or errors, as the engine sends them.
class SynchroSignalHandler final : public SynchroSignalHandling {
public:
    static constexpr char kTooManyDeletes[] = "[LM] Too many deletes detected for syncDbId:";

    // The clock dates each completed item as it is read.
    explicit SynchroSignalHandler(QuorvantixDI::SimpleResolvable *container, std::shared_ptr<Platform::Clock> clock);

    QCoro::Task<> handleSyncAddedOrUpdated(SignalDocument document) override;
    QCoro::Task<> handleSyncRemoved(SignalDocument document) override;
    QCoro::Task<> handleSyncProgress(SignalDocument document) override;
    QCoro::Task<> handleSyncCompleted(SignalDocument document) override;
    QCoro::Task<> handleNotifyManyDeletes(SignalDocument document) override;

private:
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    QuorvantixDI::LazyInjectService<ManyDeletesCache> m_manyDeletesCache;
    std::shared_ptr<Platform::Clock> m_clock;
    Logger m_logger;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SynchroSignalHandler, "SynchroSignalHandler");
