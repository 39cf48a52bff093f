#pragma once

#include "LumoraCore/Models/DTOs/SynchroProgressInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// The counters of a progress signal.
struct SyncProgressSignal {
    qint64 currentFile = 0;
    qint64 totalFiles = 0;
    qint64 completedSize = 0;
    qint64 totalSize = 0;
    qint64 estimatedRemainingTime = 0;

    static SyncProgressSignal decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// The five counters, unchanged.
SyncProgress makeSyncProgress(const SyncProgressSignal &syncProgress);

// Payload of SYNC_PROGRESSINFO. Unlike every other key of the engine's payloads, the counters
// sit under a capitalised key.
struct SyncProgressInfoSignal {
    static constexpr const char *kSyncProgressKey = "SyncProgress";

    qint32 syncDbId = 0; // selects the synchronisation; not part of the converted value
    LMC::SyncStatus syncStatus{};
    LMC::SyncStep syncStep{};
    SyncProgressSignal syncProgress;

    SynchroProgressInfo asSynchroProgressInfo() const;

    static SyncProgressInfoSignal decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
