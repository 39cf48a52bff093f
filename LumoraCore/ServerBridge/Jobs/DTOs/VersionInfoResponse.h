#pragma once

#include "LumoraCore/Models/DTOs/VersionInfo.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// The engine's description of one release, in the updater's replies and in the
// update-dialog signal. Its texts travel as Base64; downloadUrl stays text and is not parsed.
struct VersionInfoResponse {
    LMC::DistributionChannel channel{};
    QString tag;
    quint64 buildVersion = 0;
    QString downloadUrl;
    QString checksum;
    QString minOsVersion;
    QString minAppVersion;

    VersionInfo asVersionInfo() const;

    static VersionInfoResponse decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
