#pragma once

#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The engine's errors and the resolution of conflicts (named by their errors' database ids).
// Only the list writes into a cache; the effects of the others arrive as error signals.
class ErrorJobs {
public:
    explicit ErrorJobs(QuorvantixDI::SimpleResolvable *container);

    // At most ErrorInfoListQuery::kDefaultLimit errors, with no paging; handed to the coherent
    // cache whole, also when empty.
    QCoro::Task<QList<ErrorInfo>> errorInfoList() const;
    QCoro::Task<> refreshSyncErrors(qint32 syncDbId) const;
    // Keeps the local version of the first list's conflicts and the remote one of the second's.
    QCoro::Task<> resolveConflicts(QList<qint32> keepLocalErrorDbIds, QList<qint32> keepRemoteErrorDbIds) const;
    // One strategy for every listed conflict (1 most recent, 2 local, 3 remote).
    QCoro::Task<> resolveConflictsQuick(QList<qint32> errorDbIds, LMC::ConflictResolutionStrategy strategy) const;

private:
    static QCoro::Task<QList<ErrorInfo>> storeErrors(ErrorJobs self);

    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    JobQueryFetcher m_queryFetcher;
};

} // namespace Lumora
