#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QStringList>

// The bodies that read and replace a synchronisation's blacklist: the remote folders, by node
// id, that the engine leaves out. The list's order carries no meaning.

namespace Lumora {

// Request body of BLACKLISTED_NODE_LIST.
struct BlacklistedNodeListQuery {
    qint32 syncDbId = 0;

    static BlacklistedNodeListQuery decode(const JsonReader &json) { return {json.read<qint32>("syncDbId")}; }
    void encode(JsonWriter &json) const { json.write("syncDbId", syncDbId); }
};

// Request body of BLACKLISTED_NODE_SETLIST: always the complete new list, never a difference.
struct BlacklistedNodeSetListQuery {
    qint32 syncDbId = 0;
    QStringList nodeIdList;

    static BlacklistedNodeSetListQuery decode(const JsonReader &json)
    {
        return {json.read<qint32>("syncDbId"), json.read<Base64CodedStrings>("nodeIdList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write<Base64CodedStrings>("nodeIdList", nodeIdList);
    }
};

// Reply body of BLACKLISTED_NODE_LIST. A missing list is an error, never "nothing excluded".
struct BlacklistedNodeListResponse {
    QStringList nodeIdList;

    static BlacklistedNodeListResponse decode(const JsonReader &json)
    {
        return {json.read<Base64CodedStrings>("nodeIdList")};
    }
    void encode(JsonWriter &json) const { json.write<Base64CodedStrings>("nodeIdList", nodeIdList); }
};

} // namespace Lumora
