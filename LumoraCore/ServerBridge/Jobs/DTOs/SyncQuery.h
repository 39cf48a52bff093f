#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Request body naming one synchronisation: SYNC_OFFLINE_FILES_SIZE, SYNC_START, SYNC_STOP,
// SYNC_STATUS, SYNC_DELETE and ERROR_SYNC_REFRESH.
struct SyncQuery {
    qint32 syncDbId = 0;

    static SyncQuery decode(const JsonReader &json) { return {json.read<qint32>("syncDbId")}; }
    void encode(JsonWriter &json) const { json.write("syncDbId", syncDbId); }
};

// Reply body of SYNC_STATUS. Despite its name the value is a file status.
struct SyncStatusResponse {
    LMC::SyncFileStatus syncStatus{};

    static SyncStatusResponse decode(const JsonReader &json) { return {json.read<LMC::SyncFileStatus>("syncStatus")}; }
    void encode(JsonWriter &json) const { json.write("syncStatus", syncStatus); }
};

// Reply body of SYNC_OFFLINE_FILES_SIZE: bytes of the files kept on the computer.
struct OfflineFilesSizeResponse {
    quint64 size = 0;

    static OfflineFilesSizeResponse decode(const JsonReader &json) { return {json.read<quint64>("size")}; }
    void encode(JsonWriter &json) const { json.write("size", size); }
};

// Request body of SYNC_SETSUPPORTSVIRTUALFILES: true switches to on-demand files.
struct SetSupportsVirtualFilesQuery {
    qint32 syncDbId = 0;
    bool value = false;

    static SetSupportsVirtualFilesQuery decode(const JsonReader &json)
    {
        return {json.read<qint32>("syncDbId"), json.read<bool>("value")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write("value", value);
    }
};

// Request body of SYNC_ACKNOWLEDGE_MANY_DELETES: the user's answer to a mass-deletion notice.
struct AcknowledgeManyDeletesQuery {
    qint32 syncDbId = 0;
    LMC::TooManyDeletesUserChoice userChoice{};

    static AcknowledgeManyDeletesQuery decode(const JsonReader &json)
    {
        return {json.read<qint32>("syncDbId"), json.read<LMC::TooManyDeletesUserChoice>("userChoice")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write("userChoice", userChoice);
    }
};

} // namespace Lumora
