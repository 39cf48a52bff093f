#pragma once

#include "LumoraCore/Models/DTOs/NodeConflictInfo.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

namespace Lumora {

// The engine's description of one side of a conflicting item.
struct NodeConflictInfoMetadata {
    QString authorName;
    qint64 fileSize = 0;
    qint64 lastModificationDate = 0; // whole seconds since 1970-01-01

    static NodeConflictInfoMetadata decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// NodeConflictInfo.init(nodeConflictInfoMetadata:): the date becomes a Double of the same value.
NodeConflictInfo makeNodeConflictInfo(const NodeConflictInfoMetadata &metadata);

// Reply body of NODE_CONFLICT_INFO.
struct NodeConflictInfoResponse {
    NodeConflictInfoMetadata nodeConflictInfo;

    static NodeConflictInfoResponse decode(const JsonReader &json)
    {
        return {json.read<NodeConflictInfoMetadata>("nodeConflictInfo")};
    }
    void encode(JsonWriter &json) const { json.write("nodeConflictInfo", nodeConflictInfo); }
};

} // namespace Lumora
