#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// Request body of DRIVE_SEARCH: one page of hits. The first page sends an empty cursor, each
// further page the cursor the previous reply returned.
struct DriveSearchQuery {
    qint32 syncDbId = 0;
    QString searchString;
    QString cursor;

    static DriveSearchQuery decode(const JsonReader &json)
    {
        return {json.read<qint32>("syncDbId"), json.read<Base64CodedString>("searchString"),
                json.read<Base64CodedString>("cursor")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write<Base64CodedString>("searchString", searchString);
        json.write<Base64CodedString>("cursor", cursor);
    }
};

} // namespace Lumora
