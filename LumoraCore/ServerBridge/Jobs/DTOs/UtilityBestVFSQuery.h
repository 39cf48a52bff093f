#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Request body of UTILITY_BESTVFSAVAILABLEMODE: the local folder, as the path of a file URL.
struct UtilityBestVFSQuery {
    QString path;

    static UtilityBestVFSQuery decode(const JsonReader &json) { return {json.read<Base64CodedString>("path")}; }
    void encode(JsonWriter &json) const { json.write<Base64CodedString>("path", path); }
};

// Its reply: the best on-demand mode the engine can offer there (2: on-demand files).
struct UtilityBestVFSResponse {
    LMC::VirtualFileMode bestMode{};

    static UtilityBestVFSResponse decode(const JsonReader &json)
    {
        return {json.read<LMC::VirtualFileMode>("bestMode")};
    }
    void encode(JsonWriter &json) const { json.write("bestMode", bestMode); }
};

} // namespace Lumora
