#pragma once

#include "LumoraCore/Models/DTOs/BlockingSynchroError.h"
#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/DTOs/SynchroNode.h"
#include "LumoraCore/Models/DTOs/SynchroProgressInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"

#include "Platform/Collections/OrderedDictionary.h"

#include <optional>

namespace Lumora {

// One synchronisation: a local folder paired with a remote folder of a drive, as mirrored
// from the engine. The first seven fields are fixed when built; progress, activity, errors and
// the blocking condition change afterwards.
struct Synchro {
    // The most recent file activity kept per synchronisation.
    static constexpr qsizetype kMaxSynchNodes = 100;

    qint32 dbId = 0;
    qint32 driveDbId = 0;
    QString localPath;
    QString targetPath;
    QString targetNodeId;
    bool supportVfs = false;
    LMC::VirtualFileMode virtualFileMode{};
    std::optional<SynchroProgressInfo> progress;
    Platform::OrderedDictionary<qint32, SynchroNode> synchNodes; // newest first, by operationId
    Platform::OrderedDictionary<qint32, ErrorInfo> errors;       // by ErrorInfo::dbId
    std::optional<BlockingSynchroError> latestError;

    qint32 id() const { return dbId; }

    // Merges one item of file activity: idle items (status 5) and outdated updates are dropped,
    // an update keeps the item's first date, items stay sorted newest first (stable), and only
    // the newest kMaxSynchNodes are kept.
    void addOrUpdateSynchNode(const SynchroNode &node);

    // Drops the items still in progress (status 6), as when the synchronisation is paused.
    void removeSyncingActivities();

    std::optional<SynchroNode> getSynchNode(qint32 id) const { return synchNodes.value(id); }

    bool operator==(const Synchro &) const = default;
};

size_t qHash(const Synchro &synchro, size_t seed = 0);

} // namespace Lumora
