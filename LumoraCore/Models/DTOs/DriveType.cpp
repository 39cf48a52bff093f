/*
 * Hashes the held case together with its fields. A full drive includes its synchronisations, so
 * its hash changes as their progress, activity or errors change.
 */
#include "LumoraCore/Models/DTOs/DriveType.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const DriveType &type, size_t seed)
{
    // The case first, then its values in order.
    Platform::Hasher hasher(seed);
    hasher.add(type.m_value.index());
    if (const DriveType::Available *available = type.asAvailable())
        hasher.add(available->userId);
    else if (const DriveType::Full *full = type.asFull())
        hasher.add(full->driveDbId).add(full->accountDbId).add(full->synchros);
    return hasher.value();
}

} // namespace Lumora
