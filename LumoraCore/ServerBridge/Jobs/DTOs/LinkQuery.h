/*
 * Holds the query and reply shared by the public and private link requests, coding the node id as
 * Base64 text and the link as a Base64 URL.
 */
#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>
#include <QUrl>

namespace Lumora {

// Request body of SYNC_GETPUBLICLINKURL and SYNC_GETPRIVATELINKURL.
struct LinkQuery {
    qint32 driveDbId = 0;
    QString nodeId;

    static LinkQuery decode(const JsonReader &json)
    {
        // The order follows the member declarations, because the struct is filled by position.
        return {json.read<qint32>("driveDbId"), json.read<Base64CodedString>("nodeId")};
    }
    void encode(JsonWriter &json) const
    {
        // The drive id travels as a plain number; only the node id is Base64 coded.
        json.write("driveDbId", driveDbId);
        json.write<Base64CodedString>("nodeId", nodeId);
    }
};

// Reply body of the two link requests.
struct LinkResponse {
    QUrl linkUrl;

    static LinkResponse decode(const JsonReader &json) { return {json.read<Base64CodedURL>("linkUrl")}; }
    void encode(JsonWriter &json) const { json.write<Base64CodedURL>("linkUrl", linkUrl); }
};

} // namespace Lumora
