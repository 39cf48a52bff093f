#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/VersionInfoResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

// The bodies of the updater requests UPDATER_VERSION_INFO, UPDATER_STATE and
// UPDATER_SKIP_VERSION.

namespace Lumora {

// Request body of UPDATER_VERSION_INFO: the channel asked about.
struct UpdaterVersionInfoQuery {
    LMC::DistributionChannel channel{};

    static UpdaterVersionInfoQuery decode(const JsonReader &json)
    {
        return {json.read<LMC::DistributionChannel>("channel")};
    }
    void encode(JsonWriter &json) const { json.write("channel", channel); }
};

// Reply body of UPDATER_VERSION_INFO: the release offered on the channel.
struct UpdaterVersionInfoResponse {
    VersionInfoResponse versionInfo;

    static UpdaterVersionInfoResponse decode(const JsonReader &json)
    {
        return {json.read<VersionInfoResponse>("versionInfo")};
    }
    void encode(JsonWriter &json) const { json.write("versionInfo", versionInfo); }
};

// Reply body of UPDATER_STATE.
struct UpdaterStateResponse {
    LMC::UpdateState updateState{};

    static UpdaterStateResponse decode(const JsonReader &json) { return {json.read<LMC::UpdateState>("updateState")}; }
    void encode(JsonWriter &json) const { json.write("updateState", updateState); }
};

// Request body of UPDATER_SKIP_VERSION: the tag of the release the user skips.
struct UpdaterSkipVersionQuery {
    QString skippedVersion;

    static UpdaterSkipVersionQuery decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("skippedVersion")};
    }
    void encode(JsonWriter &json) const { json.write<Base64CodedString>("skippedVersion", skippedVersion); }
};

} // namespace Lumora
