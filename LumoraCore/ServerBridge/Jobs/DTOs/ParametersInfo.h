#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ProxyConfigInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// The engine's settings, read whole with PARAMETERS_INFO and written back whole, changed,
// with PARAMETERS_UPDATE. A change builds a new value; fields the front end does not edit
// (monoIcons, darkTheme, maxAllowedCpu) are carried over from the value last read.
struct ParametersInfo {
    LMC::Language language{};
    bool monoIcons = false;
    bool autoStart = false;
    bool moveToTrash = false;
    LMC::NotificationsDisabled notificationsDisabled{};
    bool useLog = false;
    LMC::LogLevel logLevel{};
    bool extendedLog = false; // while set, our own log files are written at debug level
    bool purgeOldLogs = false;
    ProxyConfigInfo proxyConfigInfo;
    bool darkTheme = false;
    qint32 maxAllowedCpu = 0;
    LMC::DistributionChannel distributionChannel{};
    bool sentryEnabled = true; // reporting is on until the engine says otherwise
    bool matomoEnabled = true;
    bool askBeforeDelete = false;

    static ParametersInfo decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// Reply body of PARAMETERS_INFO.
struct ParametersInfoResponse {
    ParametersInfo parametersInfo;

    static ParametersInfoResponse decode(const JsonReader &json)
    {
        return {json.read<ParametersInfo>("parametersInfo")};
    }
    void encode(JsonWriter &json) const { json.write("parametersInfo", parametersInfo); }
};

// Request body of PARAMETERS_UPDATE; the same shape as the reply of PARAMETERS_INFO.
struct ParametersUpdateQuery {
    ParametersInfo parametersInfo;

    static ParametersUpdateQuery decode(const JsonReader &json)
    {
        return {json.read<ParametersInfo>("parametersInfo")};
    }
    void encode(JsonWriter &json) const { json.write("parametersInfo", parametersInfo); }
};

} // namespace Lumora
