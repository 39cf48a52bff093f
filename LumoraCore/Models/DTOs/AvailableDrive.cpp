/*
 * Hashes an available drive over all seven fields its equality compares, so the same driveId under
 * another name hashes as another value.
 */
#include "LumoraCore/Models/DTOs/AvailableDrive.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const AvailableDrive &drive, size_t seed)
{
    return Platform::Hasher(seed)
        .add(drive.driveId)
        .add(drive.accountId)
        .add(drive.accountName)
        .add(drive.userDbId)
        .add(drive.userId)
        .add(drive.name)
        .add(drive.color)
        .value();
}

} // namespace Lumora
