#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/VersionInfoResponse.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Payload of UPDATER_SHOW_DIALOG: the release to offer to the user.
struct UpdaterShowDialogSignal {
    VersionInfoResponse versionInfo;

    static UpdaterShowDialogSignal decode(const JsonReader &json)
    {
        return {json.read<VersionInfoResponse>("versionInfo")};
    }
    void encode(JsonWriter &json) const { json.write("versionInfo", versionInfo); }
};

// Payload of UPDATER_STATE_CHANGED: the updater's new state.
struct UpdaterStateChangedSignal {
    LMC::UpdateState updateState{};

    static UpdaterStateChangedSignal decode(const JsonReader &json)
    {
        return {json.read<LMC::UpdateState>("updateState")};
    }
    void encode(JsonWriter &json) const { json.write("updateState", updateState); }
};

} // namespace Lumora
