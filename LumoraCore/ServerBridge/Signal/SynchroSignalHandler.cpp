/*
 * Applies the synchronisation signals in two steps: the body is decoded into a typed signal, then
 * one cache operation is awaited with it. A decoding failure throws before the cache is touched,
 * under the error code that names the expected body. Progress, completed items, additions and
 * removals go to the coherent cache, while mass-deletion notices go to a cache of their own.
 */
#include "LumoraCore/ServerBridge/Signal/SynchroSignalHandler.h"

#include "LumoraCore/ServerBridge/Jobs/CoherentCacheSyncInfo.h"
#include "LumoraCore/ServerBridge/Signal/CoherentCacheSignalUpdates.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/SyncNotifyManyDeletesSignal.h"
#include "LumoraCore/ServerBridge/Signal/SignalBodyDecoding.h"

namespace Lumora {

SynchroSignalHandler::SynchroSignalHandler(QuorvantixDI::SimpleResolvable *container,
                                           std::shared_ptr<Platform::Clock> clock)
    : m_coherentCache(std::nullopt, std::nullopt, container), m_manyDeletesCache(std::nullopt, std::nullopt, container),
      m_clock(std::move(clock)), m_logger(Logger::xpcCategory(), *container)
{
}

// The document is taken by value, so it lives in the coroutine's frame and stays valid while the
// cache call is suspended.
QCoro::Task<> SynchroSignalHandler::handleSyncAddedOrUpdated(SignalDocument document)
{
    const auto signal = decodeSignalBody<SyncInfoSignal>(document, SignalError::Code::unableToGetSyncFromSignal);
    co_await storeSyncInfo(*m_coherentCache, signal.body.syncInfo.asSynchro(), &CoherentCache::addSynchro);
}

QCoro::Task<> SynchroSignalHandler::handleSyncRemoved(SignalDocument document)
{
    const auto signal = decodeSignalBody<SyncRemoveSignal>(document, SignalError::Code::unableToGetSyncDbIdFromSignal);
    co_await m_coherentCache->removeSynchro(signal.body.syncDbId);
}

QCoro::Task<> SynchroSignalHandler::handleSyncProgress(SignalDocument document)
{
    // Not const, unlike in the neighbouring methods, so that the body can be moved into the cache
    // update.
    auto signal =
        decodeSignalBody<SyncProgressInfoSignal>(document, SignalError::Code::unableToGetSyncProgressFromSignal);
    co_await CoherentCacheSignalUpdates::updateSyncProgressInfoSignal(*m_coherentCache, std::move(signal.body));
}

QCoro::Task<> SynchroSignalHandler::handleSyncCompleted(SignalDocument document)
{
    // Declared outside the try block because the body is still needed after it.
    std::optional<SignalMessage<SyncFileItemInfoSignal>> signal;
    try {
        // Decoded directly here because this body also needs the clock.
        signal = SyncFileItemInfoSignal::decodeSignal(document.document(), *m_clock);
    } catch (...) {
        throw SignalError(SignalError::Code::unableToGetSyncFileItemFromSignal);
    }
    // Awaited outside the try block, so a cache failure keeps its own type and is not reported as
    // an unreadable item. The signal handler looks for CacheError to decide on a refresh.
    co_await CoherentCacheSignalUpdates::updateSyncFileItemInfoSignal(*m_coherentCache, std::move(signal->body));
}

QCoro::Task<> SynchroSignalHandler::handleNotifyManyDeletes(SignalDocument document)
{
    const auto signal =
        decodeSignalBody<SyncNotifyManyDeletesSignal>(document, SignalError::Code::unableToGetManyDeletesFromSignal);
    const SyncNotifyManyDeletesSignal &body = signal.body;
    m_logger.warning(QLatin1String(kTooManyDeletes) + QString::number(body.syncDbId) + QStringLiteral(" type:") +
                     Lumora::description(body.notificationType) + QStringLiteral(" files:") +
                     QString::number(body.nbFiles));
    // Relayed whether or not the synchronisation is in the cache.
    co_await m_manyDeletesCache->notifyManyDeletes(
        ManyDeletesNotification{body.syncDbId, body.notificationType, body.nbFiles});
}

} // namespace Lumora
