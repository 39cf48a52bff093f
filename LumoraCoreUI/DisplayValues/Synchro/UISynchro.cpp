/*
 * Makes the display copy of an engine synchronisation and hashes it over the same fields that
 * equality compares.
 */
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"

#include "Platform/Collections/Hashing.h"
#include "Platform/Paths/FileUrl.h"

namespace Lumora {

namespace {
// The engine's on-demand files mode.
constexpr LMC::VirtualFileMode kOnDemandFilesMode{2};
} // namespace

// An empty target id becomes an absent one, so readers can test the optional alone.
UISynchro::UISynchro(const Synchro &synchro)
    : UISynchro(synchro.dbId, synchro.driveDbId, Platform::FileUrl::fromPath(synchro.localPath),
                synchro.targetNodeId.isEmpty() ? std::nullopt : std::optional(synchro.targetNodeId), synchro.supportVfs,
                synchro.virtualFileMode == kOnDemandFilesMode)
{
}

// Equal values must hash alike, so a field may be added here only if equality compares it too.
size_t qHash(const UISynchro &synchro, size_t seed)
{
    return Platform::Hasher(seed)
        .add(synchro.dbId)
        .add(synchro.driveDbId)
        .add(synchro.localPath)
        .add(synchro.targetNodeId)
        .add(synchro.supportsVirtualFileSystem)
        .add(synchro.useVirtualFileSystem)
        .value();
}

} // namespace Lumora
