#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Request body of UTILITY_FINDGOODPATHFORNEWSYNC: the preferred folder for a new synchronisation.
struct UtilityGoodPathNewSyncQuery {
    QString basePath;

    static UtilityGoodPathNewSyncQuery decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("basePath")};
    }
    void encode(JsonWriter &json) const { json.write<Base64CodedString>("basePath", basePath); }
};

// Its reply. A non-empty errorMessage says why no folder was found; goodPath is then not used.
struct UtilityGoodPathNewSyncResponse {
    QString goodPath;
    QString errorMessage;

    static UtilityGoodPathNewSyncResponse decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("goodPath"), json.read<Base64CodedString>("errorMessage")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<Base64CodedString>("goodPath", goodPath);
        json.write<Base64CodedString>("errorMessage", errorMessage);
    }
};

} // namespace Lumora
