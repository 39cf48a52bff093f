#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Models/DTOs/SynchroProgressInfo.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/VFSConversionCaching.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/JobQueryFetcher.h"
#include "LumoraCore/ServerBridge/Jobs/NewSyncParentIdentifier.h"
#include "LumoraCore/ServerBridge/Jobs/PublicLinkFetching.h"

#include <QUrl>

namespace Lumora {

// The engine's synchronisations. Start and stop show their new status in the coherent cache
// before the engine answers and put the previous one back when it refuses; a mode change marks
// the synchronisation as converting while its request is under way; a deletion leaves the
// cache once the engine has done it. Those four log their course. The node URL generator
// builds its share links through the public-link request.
class SyncJobs final : public PublicLinkFetching {
public:
    explicit SyncJobs(QuorvantixDI::SimpleResolvable *container);

    // Every synchronisation, each also stored in the coherent cache (without progress,
    // activity or errors until signals bring them).
    QCoro::Task<QList<SyncInfo>> availableSync() const;
    QCoro::Task<quint64> getOfflineFilesSize(qint32 syncDbId) const;
    QCoro::Task<> startSync(qint32 syncDbId) const;
    QCoro::Task<> stopSync(qint32 syncDbId) const;
    // The engine's file status of the synchronisation, not its run status.
    QCoro::Task<LMC::SyncFileStatus> syncStatus(qint32 syncDbId) const;
    // The ids of the drive come from the identifier, never from the metadata.
    QCoro::Task<SyncInfo> addSync(NewSyncParentIdentifier identifier, NewSyncMetadata metadata) const;
    QCoro::Task<> syncStartAfterLoginJob(qint32 userDbId) const;
    QCoro::Task<> syncDelete(qint32 syncDbId) const;
    QCoro::Task<QUrl> getPublicLinkUrl(qint32 driveDbId, QString nodeId) override;
    QCoro::Task<QUrl> getPrivateLinkUrl(qint32 driveDbId, QString nodeId) const;
    QCoro::Task<> triggerSyncProgressUpdate() const;
    QCoro::Task<> setSupportsVirtualFiles(qint32 syncDbId, bool value) const;
    QCoro::Task<> acknowledgeManyDeletes(qint32 syncDbId, LMC::TooManyDeletesUserChoice userChoice) const;

private:
    enum class StatusChange { start, stop };

    static QCoro::Task<> changeStatus(SyncJobs self, qint32 syncDbId, StatusChange change);
    // Returns the progress the synchronisation had before, none when it had none or is unknown.
    static QCoro::Task<std::optional<SynchroProgressInfo>> setSyncStatusOptimistically(SyncJobs self, qint32 syncDbId,
                                                                                       LMC::SyncStatus status);
    static QCoro::Task<> revertSyncStatus(SyncJobs self, qint32 syncDbId, std::optional<SynchroProgressInfo> previous);
    static QCoro::Task<> deleteSync(SyncJobs self, qint32 syncDbId);
    static QCoro::Task<> changeMode(SyncJobs self, qint32 syncDbId, bool value);

    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    JobQueryFetcher m_queryFetcher;
    QuorvantixDI::LazyInjectService<VFSConversionCaching> m_vfsConversionCache;
    Logger m_generalLogger;
    Logger m_cacheLogger;
};

} // namespace Lumora
