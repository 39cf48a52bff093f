/*
 * Finds a drive's main synchronisation and hashes the drive over every field that its equality
 * compares.
 */
#include "LumoraCore/Models/DTOs/Drive.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

const Synchro *Drive::mainSynchro() const
{
    // The first match in dictionary order wins; the returned pointer leads into synchros, so it
    // must not outlive this drive or that entry.
    for (const auto &[dbId, synchro] : synchros)
        if (synchro.targetNodeId.isEmpty())
            return &synchro;
    return nullptr;
}

size_t qHash(const Drive &drive, size_t seed)
{
    return Platform::Hasher(seed)
        .add(drive.driveDbId)
        .add(drive.driveId)
        .add(drive.accountDbId)
        .add(drive.accountId)
        .add(drive.userDbId)
        .add(drive.name)
        .add(drive.color)
        .add(drive.accessDenied)
        .add(drive.admin)
        .add(drive.locked)
        .add(drive.maintenance)
        .add(drive.notifications)
        .add(drive.synchros)
        .value();
}

} // namespace Lumora
