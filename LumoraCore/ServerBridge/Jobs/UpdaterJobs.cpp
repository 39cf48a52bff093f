/*
 * Turns each updater call into one engine request through the query fetcher and hands the
 * fetcher's task straight back, without a coroutine of its own. Calls that yield a value name the
 * reply type and say how to take the value out of it; the others expect an empty reply.
 */
#include "LumoraCore/ServerBridge/Jobs/UpdaterJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/UpdaterVersionInfoQuery.h"

namespace Lumora {

namespace {

// The version needs a conversion, so a function goes to the fetcher here where updaterState can
// pass a member pointer.
VersionInfo versionOf(const UpdaterVersionInfoResponse &reply)
{
    return reply.versionInfo.asVersionInfo();
}

} // namespace

UpdaterJobs::UpdaterJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<VersionInfo> UpdaterJobs::versionInfo(LMC::DistributionChannel channel) const
{
    return m_queryFetcher.send<UpdaterVersionInfoResponse>(RequestNum::UPDATER_VERSION_INFO,
                                                           UpdaterVersionInfoQuery{channel}, versionOf);
}

QCoro::Task<LMC::UpdateState> UpdaterJobs::updaterState() const
{
    return m_queryFetcher.send<UpdaterStateResponse>(RequestNum::UPDATER_STATE, EmptyQuery(),
                                                     &UpdaterStateResponse::updateState);
}

QCoro::Task<> UpdaterJobs::startInstaller() const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::UPDATER_START_INSTALLER, EmptyQuery());
}

QCoro::Task<> UpdaterJobs::skipVersion(QString version) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::UPDATER_SKIP_VERSION,
                                             UpdaterSkipVersionQuery{std::move(version)});
}

} // namespace Lumora
