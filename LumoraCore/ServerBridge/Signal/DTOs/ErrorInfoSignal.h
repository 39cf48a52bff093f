#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoMetadata.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Payload of UTILITY_ERROR_ADDED: one new or changed error.
struct ErrorInfoSignal {
    ErrorInfoMetadata errorInfo;

    static ErrorInfoSignal decode(const JsonReader &json) { return {json.read<ErrorInfoMetadata>("errorInfo")}; }
    void encode(JsonWriter &json) const { json.write("errorInfo", errorInfo); }
};

// Payload of UTILITY_ERROR_REMOVED: the dbId of the error the engine dropped.
struct ErrorRemovedSignal {
    qint32 errorDbId = 0;

    static ErrorRemovedSignal decode(const JsonReader &json) { return {json.read<qint32>("errorDbId")}; }
    void encode(JsonWriter &json) const { json.write("errorDbId", errorDbId); }
};

} // namespace Lumora
