#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ParametersInfo.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The engine's settings, read and written as one value. The update carries the proxy password,
// so no body of these requests is ever logged (the fetcher's lines name the request only).
class ParametersJobs {
public:
    explicit ParametersJobs(QuorvantixDI::SimpleResolvable *container);

    QCoro::Task<ParametersInfo> parametersInfo() const;
    // Sends every field as given; nothing is merged or read first.
    QCoro::Task<> updateParameters(ParametersInfo parametersInfo) const;

private:
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
