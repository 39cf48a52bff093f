#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// The body of a reply without data, and the body of the header pass over any reply: any
// value of "params" is accepted, and it is written as {}.
struct EmptyResponse {
    static EmptyResponse decode(const JsonReader &) { return {}; }
    void encode(JsonWriter &) const {}
};

} // namespace Lumora
