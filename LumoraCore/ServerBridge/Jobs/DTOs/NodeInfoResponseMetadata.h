#pragma once

#include "LumoraCore/Models/DTOs/NodeInfo.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QList>
#include <QString>

namespace Lumora {

// The engine's description of one node, in the NODE_INFO and NODE_SUBFOLDERS replies.
struct NodeInfoResponseMetadata {
    double modtime = 0;
    QString name;
    QString nodeId;
    QString parentNodeId;
    QString path;
    qint64 size = 0;
    bool accessDenied = false;

    static NodeInfoResponseMetadata decode(const JsonReader &json);
    void encode(JsonWriter &json) const;
};

// NodeInfo.init(nodeInfoResponseMetadata:): the seven fields unchanged.
NodeInfo makeNodeInfo(const NodeInfoResponseMetadata &metadata);

// Reply body of NODE_INFO.
struct NodeInfoResponse {
    NodeInfoResponseMetadata nodeInfo;

    static NodeInfoResponse decode(const JsonReader &json) { return {json.read<NodeInfoResponseMetadata>("nodeInfo")}; }
    void encode(JsonWriter &json) const { json.write("nodeInfo", nodeInfo); }
};

// Reply body of NODE_SUBFOLDERS and NODE_SUBFOLDERS2, in the engine's order. Mind the capital F
// of the key.
struct NodeSubfoldersResponse {
    QList<NodeInfoResponseMetadata> nodeSubFolderInfoList;

    static NodeSubfoldersResponse decode(const JsonReader &json)
    {
        return {json.read<ListOf<NodeInfoResponseMetadata>>("nodeSubFolderInfoList")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<ListOf<NodeInfoResponseMetadata>>("nodeSubFolderInfoList", nodeSubFolderInfoList);
    }
};

} // namespace Lumora
