/*
 * Codes a node description to and from JSON and copies it into the model's NodeInfo; the
 * single-node and subfolder replies both rely on this coding for their elements.
 */
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

namespace Lumora {

NodeInfoResponseMetadata NodeInfoResponseMetadata::decode(const JsonReader &json)
{
    // Read the rows left to right: the values fill the members by position, and four neighbouring
    // texts, name to path, could be exchanged without a compile error.
    return {json.read<double>("modtime"),           json.read<Base64CodedString>("name"),
            json.read<Base64CodedString>("nodeId"), json.read<Base64CodedString>("parentNodeId"),
            json.read<Base64CodedString>("path"),   json.read<qint64>("size"),
            json.read<bool>("accessDenied")};
}

void NodeInfoResponseMetadata::encode(JsonWriter &json) const
{
    json.write("modtime", modtime);
    json.write<Base64CodedString>("name", name);
    json.write<Base64CodedString>("nodeId", nodeId);
    json.write<Base64CodedString>("parentNodeId", parentNodeId);
    json.write<Base64CodedString>("path", path);
    json.write("size", size);
    json.write("accessDenied", accessDenied);
}

NodeInfo makeNodeInfo(const NodeInfoResponseMetadata &metadata)
{
    // This order must match the members of NodeInfo.
    return {metadata.modtime, metadata.name, metadata.nodeId,      metadata.parentNodeId,
            metadata.path,    metadata.size, metadata.accessDenied};
}

} // namespace Lumora
