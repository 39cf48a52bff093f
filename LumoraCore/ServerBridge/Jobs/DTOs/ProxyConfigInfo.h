#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// The engine's network proxy setting, nested in ParametersInfo. A change builds a new value.
// The password travels to the engine but shows as redacted in every description.
struct ProxyConfigInfo {
    LMC::ProxyType type{};
    QString hostName;
    qint32 port = 0;
    bool needsAuth = false;
    QString user; // empty without authentication
    QString pwd;  // empty without authentication

    static ProxyConfigInfo decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

} // namespace Lumora
