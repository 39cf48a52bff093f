#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The engine's updater: the version offered on a channel, its state, the installer and skipping
// a version.
class UpdaterJobs {
public:
    explicit UpdaterJobs(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<VersionInfo> versionInfo(LMC::DistributionChannel channel) const;
    QCoro::Task<LMC::UpdateState> updaterState() const;
    QCoro::Task<> startInstaller() const;
    QCoro::Task<> skipVersion(QString version) const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
