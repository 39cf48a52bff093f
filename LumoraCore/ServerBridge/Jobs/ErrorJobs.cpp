/*
 * Turns calls about errors and conflicts into engine requests through the shared query fetcher.
 * The commands send ids and finish on an empty reply, whereas the error list is also converted and
 * offered to the coherent cache before the caller gets it. A failed list request throws out of the
 * awaited task before the cache is touched.
 */
#include "LumoraCore/ServerBridge/Jobs/ErrorJobs.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncQuery.h"

namespace Lumora {

ErrorJobs::ErrorJobs(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_queryFetcher(container)
{
}

QCoro::Task<QList<ErrorInfo>> ErrorJobs::errorInfoList() const
{
    return storeErrors(*this);
}

// Static, with the job taken by value: the coroutine's frame owns this copy, so the ErrorJobs the
// caller used may be destroyed while the reply is pending.
QCoro::Task<QList<ErrorInfo>> ErrorJobs::storeErrors(ErrorJobs self)
{
    RequestMessage<ErrorInfoListQuery> request =
        self.m_queryFetcher.request(RequestNum::ERROR_INFOLIST, ErrorInfoListQuery());
    ErrorInfoListResponse reply = co_await self.m_queryFetcher.send<ErrorInfoListResponse>(std::move(request));
    QList<ErrorInfo> errors;
    errors.reserve(reply.errorInfoList.size());
    for (const auto &metadata : reply.errorInfoList)
        errors.append(makeErrorInfo(metadata));
    // Awaited so that the write has ended before the caller sees the list; if it fails with a
    // std::exception, the errors are still returned.
    co_await bestEffort(self.m_coherentCache->updateErrors(errors));
    co_return errors;
}

QCoro::Task<> ErrorJobs::refreshSyncErrors(qint32 syncDbId) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::ERROR_SYNC_REFRESH, SyncQuery{syncDbId});
}

QCoro::Task<> ErrorJobs::resolveConflicts(QList<qint32> keepLocalErrorDbIds, QList<qint32> keepRemoteErrorDbIds) const
{
    return m_queryFetcher.sendWithEmptyReply(
        RequestNum::ERROR_RESOLVE_CONFLICTS,
        ErrorResolveConflictsQuery{std::move(keepLocalErrorDbIds), std::move(keepRemoteErrorDbIds)});
}

QCoro::Task<> ErrorJobs::resolveConflictsQuick(QList<qint32> errorDbIds, LMC::ConflictResolutionStrategy strategy) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK,
                                             ErrorResolveConflictsQuickQuery{std::move(errorDbIds), strategy});
}

} // namespace Lumora
