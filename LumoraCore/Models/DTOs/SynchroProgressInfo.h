#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"

namespace Lumora {

// The engine's counters of the current pass; the front end only carries them.
struct SyncProgress {
    qint64 currentFile = 0;
    qint64 totalFiles = 0;
    qint64 completedSize = 0;
    qint64 totalSize = 0;
    qint64 estimatedRemainingTime = 0;

    bool operator==(const SyncProgress &) const = default;
};

// Status, step and counters of a synchronisation.
struct SynchroProgressInfo {
    LMC::SyncStatus syncStatus{};
    LMC::SyncStep syncStep{};
    SyncProgress syncProgress;

    // A copy with another status, as set before the engine confirms a pause or resume.
    SynchroProgressInfo withSyncStatus(LMC::SyncStatus status) const
    {
        SynchroProgressInfo copy = *this;
        copy.syncStatus = status;
        return copy;
    }

    // Step 0 and zero counters, for a synchronisation that has no progress yet.
    static SynchroProgressInfo placeholder(LMC::SyncStatus status) { return {status, LMC::SyncStep{0}, {}}; }

    bool operator==(const SynchroProgressInfo &) const = default;
};

size_t qHash(const SyncProgress &progress, size_t seed = 0);
size_t qHash(const SynchroProgressInfo &info, size_t seed = 0);

} // namespace Lumora
