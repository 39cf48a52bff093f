#pragma once

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

// The single-value replies of the node requests.

namespace Lumora {

// Reply body of NODE_PATH.
struct NodePathResponse {
    QString path;

    static NodePathResponse decode(const JsonReader &json) { return {json.read<Base64CodedString>("path")}; }
    void encode(JsonWriter &json) const { json.write<Base64CodedString>("path", path); }
};

// Reply body of NODE_FOLDER_SIZE, in bytes.
struct NodeSizeResponse {
    qint64 folderSize = 0;

    static NodeSizeResponse decode(const JsonReader &json) { return {json.read<qint64>("folderSize")}; }
    void encode(JsonWriter &json) const { json.write("folderSize", folderSize); }
};

// Reply body of NODE_CREATEMISSINGFOLDERS: the node id of the folder the relative path names.
struct CreateMissingFoldersResponse {
    QString nodeId;

    static CreateMissingFoldersResponse decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("nodeId")};
    }
    void encode(JsonWriter &json) const { json.write<Base64CodedString>("nodeId", nodeId); }
};

} // namespace Lumora
