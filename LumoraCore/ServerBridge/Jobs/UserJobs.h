#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The users the engine knows.
class UserJobs {
public:
    explicit UserJobs(QuorvantixDI::SimpleResolvable *container);

    // Every user, each written whole into the coherent cache before returning (a cached user
    // loses its accounts and available drives until their lists are written again).
    QCoro::Task<QList<UserInfoResponse>> userInfoList() const;
    QCoro::Task<QList<qint32>> userDbIds() const;
    // Removes the user from the cache once the engine has deleted it.
    QCoro::Task<> userDelete(qint32 dbId) const;

private:
    static QCoro::Task<> deleteUser(UserJobs self, qint32 dbId);

    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
