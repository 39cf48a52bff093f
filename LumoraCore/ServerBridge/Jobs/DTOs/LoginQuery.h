#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// Request body of LOGIN_REQUESTTOKEN: what the browser login returned. Both texts are
// secrets: they travel to the engine but descriptions show them redacted.
struct LoginQuery {
    QString code;
    QString codeVerifier;

    static LoginQuery decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("code"), json.read<Base64CodedString>("codeVerifier")};
    }
    void encode(JsonWriter &json) const
    {
        json.writeSecret<Base64CodedString>("code", code);
        json.writeSecret<Base64CodedString>("codeVerifier", codeVerifier);
    }
};

// Reply body of LOGIN_REQUESTTOKEN: the user the engine created or refreshed.
struct LoginResponse {
    qint32 userDbId = 0;

    static LoginResponse decode(const JsonReader &json) { return {json.read<qint32>("userDbId")}; }
    void encode(JsonWriter &json) const { json.write("userDbId", userDbId); }
};

} // namespace Lumora
