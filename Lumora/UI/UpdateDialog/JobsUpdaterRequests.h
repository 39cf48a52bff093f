/*
 * Implements the updater request interface by forwarding each call to an UpdaterJobs member and
 * returning its task as it is.
 */
#pragma once

#include "Lumora/UI/MainWindow/ScreenServices/UpdaterRequesting.h"
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"

namespace Lumora {

// The updater requests sent through the engine's jobs.
class JobsUpdaterRequests final : public UpdaterRequesting {
public:
    explicit JobsUpdaterRequests(QuorvantixDI::SimpleResolvable *container) : m_jobs(container) {}

    // The overrides are plain functions, not coroutines: they hand back the task from m_jobs
    // without a frame of their own.
    QCoro::Task<> skipVersion(QString version) override { return m_jobs.skipVersion(std::move(version)); }
    QCoro::Task<> startInstaller() override { return m_jobs.startInstaller(); }
    QCoro::Task<LMC::UpdateState> updaterState() override { return m_jobs.updaterState(); }
    QCoro::Task<VersionInfo> versionInfo(LMC::DistributionChannel channel) override
    {
        return m_jobs.versionInfo(channel);
    }

private:
    UpdaterJobs m_jobs;
};

} // namespace Lumora
