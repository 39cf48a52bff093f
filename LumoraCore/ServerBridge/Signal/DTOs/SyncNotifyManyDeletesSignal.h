/*
 * Carries a mass-deletion notice between JSON and a typed value, with the same three keys in both
 * directions.
 */
#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Payload of SYNC_NOTIFY_MANY_DELETES: which mass-deletion limit a synchronisation reached,
// and for how many files.
struct SyncNotifyManyDeletesSignal {
    qint32 syncDbId = 0;
    // The empty braces give the enumeration's zero value until decode fills it.
    LMC::TooManyDeletesNotificationType notificationType{};
    quint64 nbFiles = 0;

    static SyncNotifyManyDeletesSignal decode(const JsonReader &json)
    {
        // Positional: the order must follow the member declarations above. The count is read
        // unsigned, matching nbFiles.
        return {json.read<qint32>("syncDbId"), json.read<LMC::TooManyDeletesNotificationType>("notificationType"),
                json.read<quint64>("nbFiles")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write("notificationType", notificationType);
        json.write("nbFiles", nbFiles);
    }
};

} // namespace Lumora
