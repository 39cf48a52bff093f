/*
 * Defines what is sent to ask about nodes: paths, details, subfolders, sizes, missing folders and
 * conflicts. Each struct decodes by filling its members in declaration order and encodes by naming
 * them, with node ids and paths in Base64 and numbers and flags plain. The bodies differ mainly in
 * how they say where the node lives: by synchronisation, by user and drive, or by the drive's
 * database id alone.
 */
#pragma once

#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/EngineEnumerationCoding.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

// The request bodies of the node requests.

namespace Lumora {

// Request body of NODE_PATH.
struct NodePathQuery {
    qint32 syncDbId = 0;
    QString nodeId;

    static NodePathQuery decode(const JsonReader &json)
    {
        // The same two keys and codings appear in encode; change them together.
        return {json.read<qint32>("syncDbId"), json.read<Base64CodedString>("nodeId")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write<Base64CodedString>("nodeId", nodeId);
    }
};

// Request body of NODE_INFO and NODE_SUBFOLDERS (for the latter nodeId is the parent folder).
struct NodeQuery {
    qint32 userDbId = 0;
    qint32 driveId = 0;
    QString nodeId;
    // Off unless the caller sets it, and its key is written even when false.
    bool withPath = false;

    static NodeQuery decode(const JsonReader &json)
    {
        // userDbId and driveId share a type, so the order of reads decides which is which: a body
        // with userDbId 4 and driveId 9 would decode as 9 and 4 if the first two reads were
        // exchanged.
        return {json.read<qint32>("userDbId"), json.read<qint32>("driveId"), json.read<Base64CodedString>("nodeId"),
                json.read<bool>("withPath")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("userDbId", userDbId);
        json.write("driveId", driveId);
        json.write<Base64CodedString>("nodeId", nodeId);
        json.write("withPath", withPath);
    }
};

// Request body of NODE_SUBFOLDERS2: the drive named by its database id.
struct NodeAlternateQuery {
    // Takes the place of the userDbId and driveId pair in NodeQuery; the two kinds of id use
    // different keys and are not interchangeable.
    qint32 driveDbId = 0;
    QString nodeId;
    bool withPath = false;

    static NodeAlternateQuery decode(const JsonReader &json)
    {
        return {json.read<qint32>("driveDbId"), json.read<Base64CodedString>("nodeId"), json.read<bool>("withPath")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("driveDbId", driveDbId);
        json.write<Base64CodedString>("nodeId", nodeId);
        json.write("withPath", withPath);
    }
};

// Request body of NODE_FOLDER_SIZE.
struct NodeSizeQuery {
    qint32 userDbId = 0;
    qint32 driveId = 0;
    QString nodeId;

    static NodeSizeQuery decode(const JsonReader &json)
    {
        // Same leading fields as NodeQuery but no withPath, so a body of this type also lacks that
        // key.
        return {json.read<qint32>("userDbId"), json.read<qint32>("driveId"), json.read<Base64CodedString>("nodeId")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("userDbId", userDbId);
        json.write("driveId", driveId);
        json.write<Base64CodedString>("nodeId", nodeId);
    }
};

// Request body of NODE_CREATEMISSINGFOLDERS: the folders of relativePath below parentNodeId.
struct CreateMissingFoldersQuery {
    qint32 userDbId = 0;
    qint32 driveId = 0;
    QString parentNodeId;
    QString relativePath;

    static CreateMissingFoldersQuery decode(const JsonReader &json)
    {
        // Two pairs of equal types follow each other here, ids then texts, so both depend on
        // matching the declaration order.
        return {json.read<qint32>("userDbId"), json.read<qint32>("driveId"),
                json.read<Base64CodedString>("parentNodeId"), json.read<Base64CodedString>("relativePath")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("userDbId", userDbId);
        json.write("driveId", driveId);
        json.write<Base64CodedString>("parentNodeId", parentNodeId);
        // Coded as one text, so the path travels whole rather than as a list of folder names.
        json.write<Base64CodedString>("relativePath", relativePath);
    }
};

// Request body of NODE_CONFLICT_INFO: one side (1 local, 2 remote) of a conflicting item.
struct NodeConflictInfoQuery {
    qint32 syncDbId = 0;
    QString relativePath;
    // Empty braces give zero, which is neither side, so the caller has to choose one before
    // sending.
    LMC::ReplicaSide replicaSide{};

    static NodeConflictInfoQuery decode(const JsonReader &json)
    {
        return {json.read<qint32>("syncDbId"), json.read<Base64CodedString>("relativePath"),
                json.read<LMC::ReplicaSide>("replicaSide")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("syncDbId", syncDbId);
        json.write<Base64CodedString>("relativePath", relativePath);
        // Written through the enumeration's own coding, the counterpart of the typed read in
        // decode.
        json.write("replicaSide", replicaSide);
    }
};

} // namespace Lumora
