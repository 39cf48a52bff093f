/*
 * Asks the engine about its users and keeps the coherent cache in step with the answers. Listing
 * stores each user it receives, deleting removes one, and userDbIds only passes the ids on without
 * touching the cache.
 */
#include "LumoraCore/ServerBridge/Jobs/UserJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/UserQuery.h"

namespace Lumora {

UserJobs::UserJobs(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_queryFetcher(container)
{
}

QCoro::Task<QList<UserInfoResponse>> UserJobs::userInfoList() const
{
    // The accounts come again with the account list; the available drives come only when asked
    // for, so a user already held keeps them.
    auto store = [cache = m_coherentCache](const UserInfoResponse &info) -> QCoro::Task<> {
        co_await cache->updateUser(info.userCache(),
                                   User::UpdateOptions::all.subtracting(User::UpdateOptions::availableDrives));
    };
    return m_queryFetcher.sendAndStoreEach(RequestNum::USER_INFOLIST, &UserInfoListResponse::userInfoList,
                                           std::move(store));
}

QCoro::Task<QList<qint32>> UserJobs::userDbIds() const
{
    return m_queryFetcher.send<UserDbIdsListResponse>(RequestNum::USER_DBIDLIST, EmptyQuery(),
                                                      &UserDbIdsListResponse::userDbIdList);
}

QCoro::Task<> UserJobs::userDelete(qint32 dbId) const
{
    // Passes a copy of this object into the static coroutine, whose frame then owns the cache and
    // fetcher handles even if the caller's object goes away first.
    return deleteUser(*this, dbId);
}

QCoro::Task<> UserJobs::deleteUser(UserJobs self, qint32 dbId)
{
    RequestMessage<UserQuery> request = self.m_queryFetcher.request(RequestNum::USER_DELETE, UserQuery{dbId});
    // A refusal throws here, so the removal below is not reached and the user stays cached.
    co_await self.m_queryFetcher.sendWithEmptyReply(std::move(request));
    co_await self.m_coherentCache->removeUser(dbId);
}

} // namespace Lumora
