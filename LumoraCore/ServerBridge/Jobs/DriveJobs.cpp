#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"

#include "LumoraCore/ServerBridge/Jobs/CoherentCacheDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchQuery.h"

namespace Lumora {

namespace {

DriveSearchPage searchPage(SearchInfoList &&reply)
{
    return DriveSearchPage(std::move(reply.searchInfoList), reply.hasMore, std::move(reply.cursor));
}

} // namespace

DriveJobs::DriveJobs(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_queryFetcher(container),
      m_cacheLogger(Logger::cacheCategory(), *container)
{
}

QCoro::Task<QList<DriveResponse>> DriveJobs::driveInfoList() const
{
    // A drive whose account is missing is logged by addDriveResponse and skipped.
    auto store = [cache = m_coherentCache, logger = m_cacheLogger](const DriveResponse &drive) -> QCoro::Task<> {
        co_await bestEffort(addDriveResponse(*cache, drive, logger));
    };
    return m_queryFetcher.sendAndStoreEach(RequestNum::DRIVE_INFOLIST, &DriveInfoListResponse::driveInfoList,
                                           std::move(store));
}

QCoro::Task<QList<AvailableDriveResponse>> DriveJobs::availableDrives(qint32 userDbId) const
{
    return storeAvailableDrives(*this, userDbId);
}

QCoro::Task<QList<AvailableDriveResponse>> DriveJobs::storeAvailableDrives(DriveJobs self, qint32 userDbId)
{
    RequestMessage<DriveListQuery> request =
        self.m_queryFetcher.request(RequestNum::USER_AVAILABLEDRIVES, DriveListQuery{userDbId});
    DriveListResponse reply = co_await self.m_queryFetcher.send<DriveListResponse>(std::move(request));
    QList<AvailableDrive> drives;
    drives.reserve(reply.driveAvailableInfoList.size());
    for (const auto &drive : reply.driveAvailableInfoList)
        drives.append(drive.asAvailableDrive());
    // Handed over whole, also when empty; a user the cache lacks is no failure of the listing.
    co_await bestEffort(self.m_coherentCache->updateAvailableDrives(std::move(drives), userDbId));
    co_return reply.driveAvailableInfoList;
}

QCoro::Task<> DriveJobs::driveUpdate(AvailableDriveResponse driveInfo) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::DRIVE_UPDATE, DriveUpdateQuery{std::move(driveInfo)});
}

QCoro::Task<> DriveJobs::driveDelete(qint32 driveDbId, qint32 accountId, qint32 userDbId) const
{
    return deleteDrive(*this, driveDbId, accountId, userDbId);
}

QCoro::Task<> DriveJobs::deleteDrive(DriveJobs self, qint32 driveDbId, qint32 accountId, qint32 userDbId)
{
    RequestMessage<DriveDeleteQuery> request =
        self.m_queryFetcher.request(RequestNum::DRIVE_DELETE, DriveDeleteQuery{driveDbId});
    co_await self.m_queryFetcher.sendWithEmptyReply(std::move(request));
    co_await self.m_coherentCache->removeDrive(driveDbId, accountId, userDbId);
}

QCoro::Task<DriveSearchPage> DriveJobs::driveSearch(qint32 syncDbId, QString searchString, QString cursor) const
{
    return m_queryFetcher.send<SearchInfoList>(
        RequestNum::DRIVE_SEARCH, DriveSearchQuery{syncDbId, std::move(searchString), std::move(cursor)}, searchPage);
}

} // namespace Lumora
