#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Payload of UTILITY_LOG_UPLOAD_STATUS_UPDATED: the stage of an upload of the logs to support
// (3, 4 and 6 end it) and its progress in percent.
struct LogUploadStatusSignal {
    LMC::LogUploadState state{};
    qint32 percentage = 0;

    static LogUploadStatusSignal decode(const JsonReader &json)
    {
        return {json.read<LMC::LogUploadState>("state"), json.read<qint32>("percentage")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("state", state);
        json.write("percentage", percentage);
    }
};

} // namespace Lumora
