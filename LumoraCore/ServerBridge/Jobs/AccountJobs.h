#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The accounts of all users.
class AccountJobs {
public:
    explicit AccountJobs(QuorvantixDI::SimpleResolvable *container);

    // Every account, each written whole (without drives) under its user in the coherent cache
    // before returning; an account whose user the cache lacks is skipped there but still listed.
    QCoro::Task<QList<AccountInfo>> accountInfoList() const;

private:
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
