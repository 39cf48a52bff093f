/*
 * Adds a drive by reading its whole account from the cache, setting the drive in that value and
 * writing the account back.
 */
#include "LumoraCore/ServerBridge/Jobs/CoherentCacheDriveResponse.h"

#include "LumoraCore/ServerBridge/Cache/Protocols/CacheError.h"

namespace Lumora {

QCoro::Task<> addDriveResponse(CoherentCache &cache, DriveResponse response, Logger cacheLogger)
{
    std::optional<Account> account = co_await cache.getAccount(response.accountDbId);
    // The account supplies the two owner ids the response lacks, so without it no drive can be
    // built and nothing is written.
    if (!account) {
        const CacheError error = CacheError::accountNotFound(response.accountDbId);
        cacheLogger.error(QString::fromUtf8(kAddDriveResponseFailed) + error.description());
        throw error;
    }
    // The drive's accountId is the account's own id, its database id.
    Drive drive = response.asDrive(account->id(), account->userDbId, {});
    account->drives.set(response.driveDbId, std::move(drive));
    co_await cache.addOrUpdateAccount(std::move(*account));
}

} // namespace Lumora
