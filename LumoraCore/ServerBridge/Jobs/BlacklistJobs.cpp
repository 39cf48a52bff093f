/*
 * Turns reading and replacing a synchronisation's blacklist into engine requests, each a typed
 * query body handed to the fetcher, whose task goes straight back to the caller.
 */
#include "LumoraCore/ServerBridge/Jobs/BlacklistJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"

namespace Lumora {

BlacklistJobs::BlacklistJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<QStringList> BlacklistJobs::getBlacklistedNodeList(qint32 syncDbId) const
{
    // The member pointer picks the id list out of the decoded reply, so callers never see the
    // response wrapper.
    return m_queryFetcher.send<BlacklistedNodeListResponse>(RequestNum::BLACKLISTED_NODE_LIST,
                                                            BlacklistedNodeListQuery{syncDbId},
                                                            &BlacklistedNodeListResponse::nodeIdList);
}

QCoro::Task<> BlacklistJobs::setBlacklistedNodeList(qint32 syncDbId, QStringList nodeIdList) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::BLACKLISTED_NODE_SETLIST,
                                             BlacklistedNodeSetListQuery{syncDbId, std::move(nodeIdList)});
}

} // namespace Lumora
