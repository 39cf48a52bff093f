#pragma once

#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"

namespace Lumora {

// Stores the engine's description of a synchronisation with the given cache write (addSynchro or
// updateSynchro). The description carries only the fixed fields; the engine sends progress,
// activity and errors when they change, not again with each description, so a synchronisation
// already held keeps them. Passes on what the write throws.
QCoro::Task<> storeSyncInfo(CoherentCache &cache, Synchro described, QCoro::Task<> (CoherentCache::*write)(Synchro));

} // namespace Lumora
