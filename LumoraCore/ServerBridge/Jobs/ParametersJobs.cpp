/*
 * Passes the engine's settings through unchanged in both directions. No copy is held here, so a
 * caller changing one setting has to send a complete value, usually one it has just read with
 * parametersInfo.
 */
#include "LumoraCore/ServerBridge/Jobs/ParametersJobs.h"

namespace Lumora {

ParametersJobs::ParametersJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<ParametersInfo> ParametersJobs::parametersInfo() const
{
    return m_queryFetcher.send<ParametersInfoResponse>(RequestNum::PARAMETERS_INFO, EmptyQuery(),
                                                       &ParametersInfoResponse::parametersInfo);
}

QCoro::Task<> ParametersJobs::updateParameters(ParametersInfo parametersInfo) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::PARAMETERS_UPDATE,
                                             ParametersUpdateQuery{std::move(parametersInfo)});
}

} // namespace Lumora
