#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// A release of the application that the engine's updater offers. Coded with plain strings;
// the engine's own record carries the Base64 forms.
struct VersionInfo {
    LMC::DistributionChannel channel{};
    QString tag;
    quint64 buildVersion = 0;
    QString downloadUrl;
    QString checksum;
    QString minOsVersion;
    QString minAppVersion;

    static VersionInfo decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
