#pragma once

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"

namespace Lumora {

inline constexpr char kAddDriveResponseFailed[] = "[LM] [Cache] addDriveResponse failed: ";

// Stores one drive of the engine's drive list under its cached account: a drive already there
// keeps its place, and its synchronisations start empty (the synchronisation list, which the
// refresh sends next, brings them back). Throws CacheError::accountNotFound, logged first, when
// the account is not cached, and passes on what storing the account throws.
QCoro::Task<> addDriveResponse(CoherentCache &cache, DriveResponse response, Logger cacheLogger);

} // namespace Lumora
