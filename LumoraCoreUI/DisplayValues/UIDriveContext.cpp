/*
 * Hashes a drive context over its drive, account and main synchronisation flag, the same parts its
 * equality compares.
 */
#include "LumoraCoreUI/DisplayValues/UIDriveContext.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const UIDriveContext &context, size_t seed)
{
    return Platform::Hasher(seed).add(context.drive).add(context.account).add(context.hasMainSynchro).value();
}

} // namespace Lumora
