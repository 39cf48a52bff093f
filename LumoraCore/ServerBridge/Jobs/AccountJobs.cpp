#include "LumoraCore/ServerBridge/Jobs/AccountJobs.h"

#include "LumoraCore/QuorvantixConcurrency/Serial/AsyncForEach.h"

namespace Lumora {

AccountJobs::AccountJobs(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_queryFetcher(container)
{
}

QCoro::Task<QList<AccountInfo>> AccountJobs::accountInfoList() const
{
    return storeAccounts(*this);
}

QCoro::Task<QList<AccountInfo>> AccountJobs::storeAccounts(AccountJobs self)
{
    AccountListResponse reply =
        co_await self.m_queryFetcher.send<AccountListResponse>(RequestNum::ACCOUNT_INFOLIST, EmptyQuery());
    auto store = [cache = self.m_coherentCache](const AccountInfo &info) -> QCoro::Task<> {
        co_await bestEffort(cache->addOrUpdateAccount(makeAccount(info)));
    };
    co_await QuorvantixConcurrency::asyncForEach(reply.accountInfoList, std::move(store));
    co_return reply.accountInfoList;
}

} // namespace Lumora
