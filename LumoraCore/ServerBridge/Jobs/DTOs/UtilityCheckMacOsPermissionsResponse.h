#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Reply body of UTILITY_CHECK_MACOS_PERMISSIONS: the engine's permission flags, each decoded
// on its own. Full disk access counts as granted only when both full-disk-access flags are set.
struct UtilityCheckMacOsPermissionsResponse {
    bool fullDiskAccess = false;
    bool nimbraExtEnabled = false;
    bool nimbraExtFullDiskAccess = false;

    static UtilityCheckMacOsPermissionsResponse decode(const JsonReader &json)
    {
        return {json.read<bool>("fullDiskAccess"), json.read<bool>("nimbraExtEnabled"),
                json.read<bool>("nimbraExtFullDiskAccess")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("fullDiskAccess", fullDiskAccess);
        json.write("nimbraExtEnabled", nimbraExtEnabled);
        json.write("nimbraExtFullDiskAccess", nimbraExtFullDiskAccess);
    }
};

} // namespace Lumora
