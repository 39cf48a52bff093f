#pragma once

#include "LumoraCore/Models/DTOs/Synchro.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// A synchronisation as the engine now holds it, in SYNC_ADDED and SYNC_UPDATED. The same
// seven keys as the list reply's SyncInfo, declared in another order.
struct SyncInfoSignalMetadata {
    qint32 dbId = 0;
    qint32 driveDbId = 0;
    QString localPath;
    QString targetPath;
    QString targetNodeId;
    bool supportVfs = false;
    LMC::VirtualFileMode virtualFileMode{};

    // No progress, activity, errors or blocking condition: what the cache keeps of those is
    // the cache's business.
    Synchro asSynchro() const;

    static SyncInfoSignalMetadata decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Payload of SYNC_ADDED and SYNC_UPDATED.
struct SyncInfoSignal {
    SyncInfoSignalMetadata syncInfo;

    static SyncInfoSignal decode(const JsonReader &json) { return {json.read<SyncInfoSignalMetadata>("syncInfo")}; }
    void encode(JsonWriter &json) const { json.write("syncInfo", syncInfo); }
};

// Payload of SYNC_REMOVED.
struct SyncRemoveSignal {
    qint32 syncDbId = 0;

    static SyncRemoveSignal decode(const JsonReader &json) { return {json.read<qint32>("syncDbId")}; }
    void encode(JsonWriter &json) const { json.write("syncDbId", syncDbId); }
};

} // namespace Lumora
