#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

// The bodies of the small application-state store the engine keeps for the front end.

namespace Lumora {

// Request body of UTILITY_GET_APPSTATE.
struct UtilityGetAppStateQuery {
    LMC::AppStateKey key{};

    static UtilityGetAppStateQuery decode(const JsonReader &json) { return {json.read<LMC::AppStateKey>("key")}; }
    void encode(JsonWriter &json) const { json.write("key", key); }
};

// Its reply: the entry's text.
struct UtilityGetAppStateResponse {
    QString value;

    static UtilityGetAppStateResponse decode(const JsonReader &json) { return {json.read<Base64CodedString>("value")}; }
    void encode(JsonWriter &json) const { json.write<Base64CodedString>("value", value); }
};

// Request body of UTILITY_SET_APPSTATE: the entry and its new text.
struct UtilitySetAppStateQuery {
    LMC::AppStateKey key{};
    QString value;

    static UtilitySetAppStateQuery decode(const JsonReader &json)
    {
        return {json.read<LMC::AppStateKey>("key"), json.read<Base64CodedString>("value")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("key", key);
        json.write<Base64CodedString>("value", value);
    }
};

} // namespace Lumora
