/*
 * Reads and replaces the engine's lists of excluded applications and reads its table of fetching
 * applications. A call makes one request, and a read then passes the reply through a converter or
 * a member pointer, so nothing is kept here between calls.
 */
#include "LumoraCore/ServerBridge/Jobs/ExclusionAppJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"

namespace Lumora {

namespace {

// Called by the fetcher's coroutine once the reply is in; as a free function it holds no reference
// to the job.
QList<ExclusionAppInfo> applications(const ExclusionAppGetListResponse &reply)
{
    return makeExclusionAppInfos(reply.applicationList);
}

} // namespace

ExclusionAppJobs::ExclusionAppJobs(QuorvantixDI::SimpleResolvable *container) : m_queryFetcher(container)
{
}

QCoro::Task<QList<ExclusionAppInfo>> ExclusionAppJobs::getExclusionAppList(bool defaultList) const
{
    return m_queryFetcher.send<ExclusionAppGetListResponse>(RequestNum::EXCLAPP_GETLIST,
                                                            ExclusionAppGetListQuery{defaultList}, applications);
}

QCoro::Task<> ExclusionAppJobs::setExclusionAppList(bool defaultList, QList<ExclusionAppInfo> applicationList) const
{
    // Entries keep the caller's order, and an empty list is sent as such rather than skipped.
    ExclusionAppSetListQuery query{defaultList, {}};
    query.applicationList.reserve(applicationList.size());
    for (const auto &info : applicationList)
        query.applicationList.append(ExclusionAppInfoExchange{info.appId, info.description, info.def});
    return m_queryFetcher.sendWithEmptyReply<ExclusionAppSetListResponse>(RequestNum::EXCLAPP_SETLIST,
                                                                          std::move(query));
}

QCoro::Task<QMap<QString, QString>> ExclusionAppJobs::getFetchingAppList() const
{
    return m_queryFetcher.send<ExclusionAppGetFetchingAppListResponse>(
        RequestNum::EXCLAPP_GET_FETCHING_APP_LIST, EmptyQuery(),
        &ExclusionAppGetFetchingAppListResponse::applicationTable);
}

} // namespace Lumora
