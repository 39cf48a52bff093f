/*
 * Hashes an engine error over all seventeen fields its equality compares. Two errors with one dbId
 * but different autoResolved values are therefore different values, so a hashed key must not be
 * modified in place.
 */
#include "LumoraCore/Models/DTOs/ErrorInfo.h"

#include "Platform/Collections/Hashing.h"

namespace Lumora {

size_t qHash(const ErrorInfo &error, size_t seed)
{
    return Platform::Hasher(seed)
        .add(error.dbId)
        .add(error.synchroDbId)
        .add(error.time)
        .add(error.level)
        .add(error.functionName)
        .add(error.workerName)
        .add(error.exitCode)
        .add(error.exitCause)
        .add(error.localNodeId)
        .add(error.remoteNodeId)
        .add(error.nodeType)
        .add(error.path)
        .add(error.conflictType)
        .add(error.cancelType)
        .add(error.inconsistencyType)
        .add(error.destinationPath)
        .add(error.autoResolved)
        .value();
}

} // namespace Lumora
