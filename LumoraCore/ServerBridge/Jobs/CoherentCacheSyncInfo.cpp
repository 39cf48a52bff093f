/*
 * Merges the runtime state of a synchronisation already in the cache into a fresh description,
 * then passes the result to whichever cache write the caller chose.
 */
#include "LumoraCore/ServerBridge/Jobs/CoherentCacheSyncInfo.h"

namespace Lumora {

QCoro::Task<> storeSyncInfo(CoherentCache &cache, Synchro described, QCoro::Task<> (CoherentCache::*write)(Synchro))
{
    if (const std::optional<Synchro> held = co_await cache.getSynchro(described.dbId)) {
        described.progress = held->progress;
        described.synchNodes = held->synchNodes;
        described.errors = held->errors;
        described.latestError = held->latestError;
    }
    co_await (cache.*write)(std::move(described));
}

} // namespace Lumora
