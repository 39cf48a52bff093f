#pragma once

#include "LumoraCore/Models/Engine/EngineEnumeration.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// On the wire: one JSON integer in the signed 32-bit range.
template <EngineEnumeration E>
struct JsonCoding<E> {
    using Value = E;
    static E decode(const JsonReader &json) { return static_cast<E>(json.int32()); }
    static void encode(JsonWriter &json, E value) { json.setInt32(rawValue(value)); }
};

} // namespace Lumora
