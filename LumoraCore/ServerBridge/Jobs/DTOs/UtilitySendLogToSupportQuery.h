#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Request body of UTILITY_SEND_LOG_TO_SUPPORT: send the archived log files too, not only the
// last session's. Progress arrives later as log-upload status signals.
struct UtilitySendLogToSupportQuery {
    bool includeArchivedLogs = false;

    static UtilitySendLogToSupportQuery decode(const JsonReader &json)
    {
        return {json.read<bool>("includeArchivedLogs")};
    }
    void encode(JsonWriter &json) const { json.write("includeArchivedLogs", includeArchivedLogs); }
};

} // namespace Lumora
