#include "LumoraCore/ServerBridge/Jobs/AccountJobs.h"

namespace Lumora {

AccountJobs::AccountJobs(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_queryFetcher(container)
{
}

QCoro::Task<QList<AccountInfo>> AccountJobs::accountInfoList() const
{
    // An account whose user the cache lacks is skipped there; the cache logs it.
    auto store = [cache = m_coherentCache](const AccountInfo &info) -> QCoro::Task<> {
        co_await bestEffort(cache->addOrUpdateAccount(makeAccount(info)));
    };
    return m_queryFetcher.sendAndStoreEach(RequestNum::ACCOUNT_INFOLIST, &AccountListResponse::accountInfoList,
                                           std::move(store));
}

} // namespace Lumora
