#pragma once

#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// The header of a signal, read from the same document as its SignalMessage; "params" is
// not looked at.
struct SignalMetadata {
    qint32 id = 0;
    SignalNum num = SignalNum::Unknown;

    static SignalMetadata decode(const JsonReader &json)
    {
        return {json.read<qint32>("id"), json.read<SignalNum>("num")};
    }
};

} // namespace Lumora
