#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchPage.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"

namespace Lumora {

// The engine's drives: the stored ones, each user's available ones, their update and deletion,
// and the paged search in the remote files of a synchronisation's drive.
class DriveJobs {
public:
    explicit DriveJobs(QuorvantixDI::SimpleResolvable *container);

    // Every stored drive, each written under its account in the coherent cache, in reply order.
    QCoro::Task<QList<DriveResponse>> driveInfoList() const;
    // The drives the user can still add; they replace the user's available drives in the cache.
    QCoro::Task<QList<AvailableDriveResponse>> availableDrives(qint32 userDbId) const;
    QCoro::Task<> driveUpdate(AvailableDriveResponse driveInfo) const;
    // Only the drive's database id is sent; the account and user ids tell the cache where the
    // drive sits, which it leaves once the engine has deleted it.
    QCoro::Task<> driveDelete(qint32 driveDbId, qint32 accountId, qint32 userDbId) const;
    // The cursor of a following page is the previous page's nextCursor.
    QCoro::Task<DriveSearchPage> driveSearch(qint32 syncDbId, QString searchString, QString cursor) const;

private:
    static QCoro::Task<QList<AvailableDriveResponse>> storeAvailableDrives(DriveJobs self, qint32 userDbId);
    static QCoro::Task<> deleteDrive(DriveJobs self, qint32 driveDbId, qint32 accountId, qint32 userDbId);

    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    JobQueryFetcher m_queryFetcher;
    Logger m_cacheLogger;
};

} // namespace Lumora
