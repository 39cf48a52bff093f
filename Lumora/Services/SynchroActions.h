#pragma once

#include "Lumora/Services/SynchroActing.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "QuorvantixDI/LazyInjectService.h"

namespace Lumora {

// What an action's failure is reported as when its caller logs no line of its own.
inline constexpr char kSynchroStartFailedReport[] = "Failed to start synchro";
inline constexpr char kSynchroPauseFailedReport[] = "Failed to pause synchro";

// The synchronisation actions over the engine's start and stop requests. Analytics is resolved
// on first use; every failure is reported once: by the origin's error line (the log captures
// error lines), else captured on its own.
class SynchroActions final : public SynchroActing {
public:
    explicit SynchroActions(QuorvantixDI::SimpleResolvable &container);

    QCoro::Task<SynchroActionResult> start(std::optional<qint32> syncDbId, SynchroActionOrigin origin) override;
    QCoro::Task<SynchroActionResult> pause(qint32 syncDbId, SynchroActionOrigin origin) override;

private:
    enum class Action { start, pause };

    QCoro::Task<SynchroActionResult> perform(Action action, std::optional<qint32> syncDbId, SynchroActionOrigin origin);

    QuorvantixDI::SimpleResolvable &m_container;
    QuorvantixDI::LazyInjectService<MatomoUtils> m_matomo;
    SyncJobs m_jobs;
    Logger m_logger;
};

} // namespace Lumora
