#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>

namespace Lumora {

// Request body naming one user: USER_DELETE and SYNC_START_AFTER_LOGIN.
struct UserQuery {
    qint32 userDbId = 0;

    static UserQuery decode(const JsonReader &json) { return {json.read<qint32>("userDbId")}; }
    void encode(JsonWriter &json) const { json.write("userDbId", userDbId); }
};

// Reply body of USER_DBIDLIST, in the engine's order; repeated ids are kept.
struct UserDbIdsListResponse {
    QList<qint32> userDbIdList;

    static UserDbIdsListResponse decode(const JsonReader &json) { return {json.read<ListOf<qint32>>("userDbIdList")}; }
    void encode(JsonWriter &json) const { json.write<ListOf<qint32>>("userDbIdList", userDbIdList); }
};

} // namespace Lumora
