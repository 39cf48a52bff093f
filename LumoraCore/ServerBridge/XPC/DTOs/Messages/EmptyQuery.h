#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// The body of a request without parameters: written as {}, and any value is accepted when
// read (the envelope still requires "params" to be present).
struct EmptyQuery {
    static EmptyQuery decode(const JsonReader &) { return {}; }
    void encode(JsonWriter &) const {}
};

} // namespace Lumora
