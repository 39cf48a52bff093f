#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Request body of UTILITY_ISPATHVALIDFORNEWSYNC: the folder the user picked and what it is for
// (0 a new synchronisation, 1 an advanced folder pair of a drive).
struct UtilityIsPathValidForNewSyncQuery {
    QString path;
    LMC::SyncConfiguration syncConfiguration{};

    static UtilityIsPathValidForNewSyncQuery decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("path"), json.read<LMC::SyncConfiguration>("syncConfiguration")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<Base64CodedString>("path", path);
        json.write("syncConfiguration", syncConfiguration);
    }
};

// Its reply: whether the folder may be used.
struct UtilityIsPathValidForNewSyncResponse {
    bool isValid = false;

    static UtilityIsPathValidForNewSyncResponse decode(const JsonReader &json) { return {json.read<bool>("isValid")}; }
    void encode(JsonWriter &json) const { json.write("isValid", isValid); }
};

} // namespace Lumora
