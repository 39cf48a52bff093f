/*
 * Builds hashes from the same fields that the defaulted equality compares, so equal values hash
 * alike under one seed. A field dropped from equality must leave its hash too.
 */
#include "LumoraCore/Models/DTOs/SynchroProgressInfo.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const SyncProgress &progress, size_t seed)
{
    return Platform::Hasher(seed)
        .add(progress.currentFile)
        .add(progress.totalFiles)
        .add(progress.completedSize)
        .add(progress.totalSize)
        .add(progress.estimatedRemainingTime)
        .value();
}

size_t qHash(const SynchroProgressInfo &info, size_t seed)
{
    return Platform::Hasher(seed).add(info.syncStatus).add(info.syncStep).add(info.syncProgress).value();
}

} // namespace Lumora
