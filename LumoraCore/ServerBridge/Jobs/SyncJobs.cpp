/*
 * Drives the engine's synchronisations and keeps the local caches in step with them. Plain queries
 * go straight to the fetcher, while starting, stopping, deleting and changing the mode run as
 * static coroutines that own a copy of the job. Starting and stopping write the expected status
 * first and take it back on failure, deletion touches the cache only after the engine accepts, and
 * a mode change is bracketed by a conversion token. The request's own error is passed on to the
 * caller.
 */
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"

#include "LumoraCore/ServerBridge/Jobs/CoherentCacheSyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LinkQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserQuery.h"
#include "LumoraCore/ServerBridge/Jobs/JobLogLine.h"
#include "LumoraCore/ServerBridge/Jobs/JobLogMessages.h"

namespace Lumora {

using namespace JobLog;

namespace {

// What start and stop differ in: the status shown until the engine confirms (the display
// models show 1 as "starting" and 6 as "stop asked"), the request and the words of the lines.
struct StatusChangeWords {
    // Written to the cache before the request is sent.
    LMC::SyncStatus optimisticStatus;
    RequestNum request;
    // The three texts point at the constants of JobLogMessages.h, which live as long as the
    // program.
    const char *requested;
    const char *accepted;
    const char *failed;
};

constexpr StatusChangeWords kStart{LMC::SyncStatus{1}, RequestNum::SYNC_START, kSyncStartRequested, kSyncStartAccepted,
                                   kSyncStartFailed};
constexpr StatusChangeWords kStop{LMC::SyncStatus{6}, RequestNum::SYNC_STOP, kSyncStopRequested, kSyncStopAccepted,
                                  kSyncStopFailed};

} // namespace

// The container is dereferenced for the two loggers, so it must not be null.
SyncJobs::SyncJobs(QuorvantixDI::SimpleResolvable *container)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_queryFetcher(container),
      m_vfsConversionCache(std::nullopt, std::nullopt, container),
      m_generalLogger(Logger::generalCategory(), *container), m_cacheLogger(Logger::cacheCategory(), *container)
{
}

QCoro::Task<QList<SyncInfo>> SyncJobs::availableSync() const
{
    // A synchronisation the cache cannot place is skipped.
    auto store = [cache = m_coherentCache](const SyncInfo &info) -> QCoro::Task<> {
        // The closure owns its cache handle instead of using the job, because it is moved into the
        // fetcher's coroutine and may run after the job is gone.
        co_await bestEffort(storeSyncInfo(*cache, info.asSynchro(), &CoherentCache::updateSynchro));
    };
    // A write that fails with a std::exception neither stops the later ones nor removes its item
    // from the returned list.
    return m_queryFetcher.sendAndStoreEach(RequestNum::SYNC_INFOLIST, &SyncInfoList::syncInfoList, std::move(store));
}

QCoro::Task<quint64> SyncJobs::getOfflineFilesSize(qint32 syncDbId) const
{
    return m_queryFetcher.send<OfflineFilesSizeResponse>(RequestNum::SYNC_OFFLINE_FILES_SIZE, SyncQuery{syncDbId},
                                                         &OfflineFilesSizeResponse::size);
}

QCoro::Task<> SyncJobs::startSync(qint32 syncDbId) const
{
    return changeStatus(*this, syncDbId, StatusChange::start);
}

QCoro::Task<> SyncJobs::stopSync(qint32 syncDbId) const
{
    return changeStatus(*this, syncDbId, StatusChange::stop);
}

// The shared path of startSync and stopSync. The order matters: the old progress must be saved
// before the optimistic status replaces it, and the rollback must end before the error is
// rethrown, so that the caller finds the cache already restored.
QCoro::Task<> SyncJobs::changeStatus(SyncJobs self, qint32 syncDbId, StatusChange which)
{
    // Both tables are namespace constants, so the reference stays valid across the suspensions
    // below.
    const StatusChangeWords &change = which == StatusChange::start ? kStart : kStop;
    self.m_generalLogger.info(JobLogLine(change.requested).with(kSyncDbId, syncDbId));
    // Empty in two cases: the cache does not know the synchronisation, or it knows it without any
    // progress. The request is sent in both.
    const std::optional<SynchroProgressInfo> previous =
        co_await setSyncStatusOptimistically(self, syncDbId, change.optimisticStatus);
    RequestMessage<SyncQuery> request = self.m_queryFetcher.request(change.request, SyncQuery{syncDbId});
    // Read now because the request is moved away on the next line, and the later log lines need
    // its id.
    const qint32 requestId = request.id;
    // The failure is kept as a value so that the rollback can be awaited before it is thrown on.
    const RequestFailure failure = co_await failureOf(self.m_queryFetcher.sendWithEmptyReply(std::move(request)));
    if (failure) {
        self.m_generalLogger.warning(JobLogLine(change.failed)
                                         .with(kSyncDbId, syncDbId)
                                         .with(kRequestId, requestId)
                                         .with(kRevertingOptimisticStatus, true));
        co_await revertSyncStatus(self, syncDbId, previous);
        std::rethrow_exception(failure.error);
    }
    // On success the optimistic status stays in the cache; nothing here replaces it with a
    // confirmed one.
    self.m_generalLogger.info(JobLogLine(change.accepted).with(kSyncDbId, syncDbId).with(kRequestId, requestId));
}

// Changes only the progress of the cached synchronisation and returns what was there before, for
// revertSyncStatus.
QCoro::Task<std::optional<SynchroProgressInfo>> SyncJobs::setSyncStatusOptimistically(SyncJobs self, qint32 syncDbId,
                                                                                      LMC::SyncStatus status)
{
    // Outside the try block: if this read throws, changeStatus ends before any request is sent.
    std::optional<Synchro> synchro = co_await self.m_coherentCache->getSynchro(syncDbId);
    if (!synchro)
        co_return std::nullopt;
    const std::optional<SynchroProgressInfo> old = synchro->progress;
    // When starting, existing progress is copied with status 1; without any, a placeholder with
    // status 1 takes its place.
    synchro->progress = old ? old->withSyncStatus(status) : SynchroProgressInfo::placeholder(status);
    // The early status is only a display aid, so a failed write is logged and the request still
    // goes out.
    try {
        co_await self.m_coherentCache->updateSynchro(std::move(*synchro));
    } catch (const std::exception &) {
        // The cast selects the integer overload, so a stop is logged as status=6.
        self.m_cacheLogger.warning(
            JobLogLine(kOptimisticStatusUpdateFailed).with(kSyncDbId, syncDbId).with(kStatus, qint64(status)));
    }
    co_return old;
}

QCoro::Task<> SyncJobs::revertSyncStatus(SyncJobs self, qint32 syncDbId, std::optional<SynchroProgressInfo> previous)
{
    // Read again rather than kept from before the request, so that changes made to its other
    // fields meanwhile survive the rollback.
    std::optional<Synchro> synchro = co_await self.m_coherentCache->getSynchro(syncDbId);
    // The synchronisation has left the cache, or was never in it, so there is nothing to restore.
    if (!synchro)
        co_return;
    // Whatever signals brought meanwhile, the synchronisation gets back what it had, or nothing.
    synchro->progress = previous;
    // Only logged, so that the caller receives the request's error and not the one from this
    // write.
    try {
        co_await self.m_coherentCache->updateSynchro(std::move(*synchro));
    } catch (const std::exception &) {
        self.m_cacheLogger.warning(JobLogLine(kStatusRollbackFailed).with(kSyncDbId, syncDbId));
    }
}

QCoro::Task<LMC::SyncFileStatus> SyncJobs::syncStatus(qint32 syncDbId) const
{
    return m_queryFetcher.send<SyncStatusResponse>(RequestNum::SYNC_STATUS, SyncQuery{syncDbId},
                                                   &SyncStatusResponse::syncStatus);
}

// The identifier's case picks the request: a stored drive needs one database id, an unknown one
// its user, account and drive ids. The new synchronisation is returned but not written to the
// cache here.
QCoro::Task<SyncInfo> SyncJobs::addSync(NewSyncParentIdentifier identifier, NewSyncMetadata metadata) const
{
    if (const auto *drive = std::get_if<NewSyncParentIdentifier::DriveDbId>(&identifier.value()))
        return m_queryFetcher.send<SyncInfoSingle>(
            RequestNum::SYNC_ADD2, NewSyncQueryAlternate::make(drive->driveDbId, metadata), &SyncInfoSingle::syncInfo);
    // Cannot throw: the variant has two cases and the other one has already returned.
    const auto &ids = std::get<NewSyncParentIdentifier::Transitive>(identifier.value());
    return m_queryFetcher.send<SyncInfoSingle>(RequestNum::SYNC_ADD,
                                               NewSyncQuery::make(ids.userDbId, ids.accountId, ids.driveId, metadata),
                                               &SyncInfoSingle::syncInfo);
}

QCoro::Task<> SyncJobs::syncStartAfterLoginJob(qint32 userDbId) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::SYNC_START_AFTER_LOGIN, UserQuery{userDbId});
}

QCoro::Task<> SyncJobs::syncDelete(qint32 syncDbId) const
{
    return deleteSync(*this, syncDbId);
}

// Nothing is changed ahead of the reply, so a refused deletion needs no rollback, unlike
// changeStatus.
QCoro::Task<> SyncJobs::deleteSync(SyncJobs self, qint32 syncDbId)
{
    RequestMessage<SyncQuery> request = self.m_queryFetcher.request(RequestNum::SYNC_DELETE, SyncQuery{syncDbId});
    const qint32 requestId = request.id;
    self.m_generalLogger.info(JobLogLine(kSyncDeletionRequested).with(kSyncDbId, syncDbId).with(kRequestId, requestId));
    // A plain catch is enough here because the handler only logs and awaits nothing.
    try {
        co_await self.m_queryFetcher.sendWithEmptyReply(std::move(request));
    } catch (...) {
        self.m_generalLogger.warning(
            JobLogLine(kSyncDeletionFailed).with(kSyncDbId, syncDbId).with(kRequestId, requestId));
        throw;
    }
    self.m_generalLogger.info(JobLogLine(kSyncDeletionAccepted).with(kSyncDbId, syncDbId).with(kRequestId, requestId));
    // Runs only after the engine has accepted; a std::exception from the cache must not make a
    // finished deletion look failed.
    co_await bestEffort(self.m_coherentCache->removeSynchro(syncDbId));
}

// Not const, unlike getPrivateLinkUrl; this matches the signature that PublicLinkFetching
// declares.
QCoro::Task<QUrl> SyncJobs::getPublicLinkUrl(qint32 driveDbId, QString nodeId)
{
    return m_queryFetcher.send<LinkResponse>(RequestNum::SYNC_GETPUBLICLINKURL, LinkQuery{driveDbId, std::move(nodeId)},
                                             &LinkResponse::linkUrl);
}

QCoro::Task<QUrl> SyncJobs::getPrivateLinkUrl(qint32 driveDbId, QString nodeId) const
{
    return m_queryFetcher.send<LinkResponse>(RequestNum::SYNC_GETPRIVATELINKURL,
                                             LinkQuery{driveDbId, std::move(nodeId)}, &LinkResponse::linkUrl);
}

QCoro::Task<> SyncJobs::triggerSyncProgressUpdate() const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::SYNC_TRIGGER_PROGRESS_UPDATE, EmptyQuery());
}

QCoro::Task<> SyncJobs::setSupportsVirtualFiles(qint32 syncDbId, bool value) const
{
    return changeMode(*this, syncDbId, value);
}

// Brackets the request with beginConversion and finishConversion, so the conversion cache knows of
// the change while the engine's answer is pending.
QCoro::Task<> SyncJobs::changeMode(SyncJobs self, qint32 syncDbId, bool value)
{
    self.m_generalLogger.info(JobLogLine(kSyncModeChangeRequested).with(kSyncDbId, syncDbId).with(kSupportVfs, value));
    // The token ties the later finishConversion to this very call. If beginning throws, no request
    // is sent.
    const QUuid token = co_await self.m_vfsConversionCache->beginConversion(syncDbId);
    RequestMessage<SetSupportsVirtualFilesQuery> request = self.m_queryFetcher.request(
        RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, SetSupportsVirtualFilesQuery{syncDbId, value});
    const qint32 requestId = request.id;
    const RequestFailure failure = co_await failureOf(self.m_queryFetcher.sendWithEmptyReply(std::move(request)));
    if (failure) {
        self.m_generalLogger.warning(JobLogLine(kSyncModeChangeFailed)
                                         .with(kSyncDbId, syncDbId)
                                         .with(kSupportVfs, value)
                                         .with(kRequestId, requestId));
        // Ended before the rethrow; otherwise a failed change would leave its conversion open in
        // the cache.
        co_await self.m_vfsConversionCache->finishConversion(syncDbId, token);
        std::rethrow_exception(failure.error);
    }
    // The conversion ends with the engine's reply, and acceptance is logged only after that.
    co_await self.m_vfsConversionCache->finishConversion(syncDbId, token);
    self.m_generalLogger.info(JobLogLine(kSyncModeChangeAccepted)
                                  .with(kSyncDbId, syncDbId)
                                  .with(kSupportVfs, value)
                                  .with(kRequestId, requestId));
}

// Only forwards the user's choice; no cached status is set ahead, so a failure leaves nothing to
// undo.
QCoro::Task<> SyncJobs::acknowledgeManyDeletes(qint32 syncDbId, LMC::TooManyDeletesUserChoice userChoice) const
{
    return m_queryFetcher.sendWithEmptyReply(RequestNum::SYNC_ACKNOWLEDGE_MANY_DELETES,
                                             AcknowledgeManyDeletesQuery{syncDbId, userChoice});
}

} // namespace Lumora
