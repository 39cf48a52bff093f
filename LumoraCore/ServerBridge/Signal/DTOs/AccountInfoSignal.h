#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

namespace Lumora {

// Payload of ACCOUNT_ADDED and ACCOUNT_UPDATED: the account as the engine now knows it, the
// same record as an element of the account list (makeAccount converts it).
struct AccountInfoSignal {
    AccountInfo accountInfo;

    static AccountInfoSignal decode(const JsonReader &json) { return {json.read<AccountInfo>("accountInfo")}; }
    void encode(JsonWriter &json) const { json.write("accountInfo", accountInfo); }
};

// Payload of ACCOUNT_REMOVED.
struct AccountRemoveSignal {
    qint32 accountDbId = 0;

    static AccountRemoveSignal decode(const JsonReader &json) { return {json.read<qint32>("accountDbId")}; }
    void encode(JsonWriter &json) const { json.write("accountDbId", accountDbId); }
};

} // namespace Lumora
