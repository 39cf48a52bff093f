#pragma once

#include "LumoraCore/Models/DTOs/ExclusionTemplateInfo.h"
#include "LumoraCore/Models/DTOs/SynchroNode.h"
#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

// The wire form of the domain values that travel whole: plain keys named after the fields and
// plain strings (the engine's own records carry the Base64 forms).

namespace Lumora {

template <>
struct JsonCoding<VersionInfo> {
    using Value = VersionInfo;
    static VersionInfo decode(const JsonReader &json);
    static void encode(JsonWriter &json, const VersionInfo &value);
};

// Seconds since the epoch for the date.
template <>
struct JsonCoding<SynchroNode> {
    using Value = SynchroNode;
    static SynchroNode decode(const JsonReader &json);
    static void encode(JsonWriter &json, const SynchroNode &value);
};

// The fields named after C++ keywords have the plain names as keys.
template <>
struct JsonCoding<ExclusionTemplateInfo> {
    using Value = ExclusionTemplateInfo;
    static ExclusionTemplateInfo decode(const JsonReader &json);
    static void encode(JsonWriter &json, const ExclusionTemplateInfo &value);
};

} // namespace Lumora
