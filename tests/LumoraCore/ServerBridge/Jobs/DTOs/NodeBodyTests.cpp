/*
 * Checks how node bodies are read from and written to the wire, using JSON built by hand. Replies
 * are decoded into wire records, which makeNodeInfo and makeNodeConflictInfo then turn into the
 * model structs the expectations look at. Queries go the other way and are compared by their key
 * list or as a whole. Texts travel as Base64, numbers and booleans as plain JSON.
 */
#include "../../Support/WireJson.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeConflictInfoMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeInfoResponseMetadata.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NodeQuery.h"
#include "LumoraCore/Utils/Json/DecodingError.h"

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;
using WireJson::decoded;
using WireJson::encoded;
using WireJson::keysOf;
using Json = nlohmann::ordered_json;

namespace {

// modtime is passed as Json so that a caller can supply a whole or a fractional number. The size,
// 9876543210, is above 4294967295 and would not survive a 32-bit field.
Json nodeJson(const Json &modtime)
{
    return {{"modtime", modtime},
            {"name", WireJson::b64("Photos")},
            {"nodeId", WireJson::b64("42")},
            {"parentNodeId", WireJson::b64("1")},
            {"path", WireJson::b64("/Photos")},
            {"size", 9876543210LL},
            {"accessDenied", true}};
}

} // namespace

TEST(NodeBodiesTest, SubfolderListKeyHasACapitalF)
{
    EXPECT_TRUE(decoded<NodeSubfoldersResponse>(Json{{"nodeSubFolderInfoList", Json::array()}})
                    .nodeSubFolderInfoList.isEmpty());
    // Keys match by exact case: the lower-case f makes this an unknown key, and the required one
    // is then missing.
    EXPECT_THROW(decoded<NodeSubfoldersResponse>(Json{{"nodeSubfolderInfoList", Json::array()}}), DecodingError);
}

TEST(NodeBodiesTest, NodeInfoKeepsEveryFieldAndModtimeTakesWholeAndFractionalNumbers)
{
    const NodeInfo node = makeNodeInfo(decoded<NodeInfoResponse>(Json{{"nodeInfo", nodeJson(1700000000)}}).nodeInfo);
    EXPECT_EQ(node.modtime, 1700000000.0);
    EXPECT_EQ(node.name, QStringLiteral("Photos"));
    EXPECT_EQ(node.nodeId, QStringLiteral("42"));
    EXPECT_EQ(node.parentNodeId, QStringLiteral("1"));
    EXPECT_EQ(node.path, QStringLiteral("/Photos"));
    EXPECT_EQ(node.size, 9876543210LL);
    EXPECT_TRUE(node.accessDenied);

    // 12.75 has an exact binary form, so comparing doubles for equality is sound here.
    EXPECT_EQ(decoded<NodeInfoResponseMetadata>(nodeJson(12.75)).modtime, 12.75);
}

TEST(NodeBodiesTest, ConflictDateIsWholeSecondsKeptAsTheSameDouble)
{
    Json side = {{"authorName", WireJson::b64("Grace")}, {"fileSize", 2048}, {"lastModificationDate", 60}};
    const NodeConflictInfo info =
        makeNodeConflictInfo(decoded<NodeConflictInfoResponse>(Json{{"nodeConflictInfo", side}}).nodeConflictInfo);
    EXPECT_EQ(info.authorName, QStringLiteral("Grace"));
    EXPECT_EQ(info.fileSize, 2048);
    EXPECT_EQ(info.lastModificationDate, 60.0);

    // Unlike modtime, this date must be whole on the wire even though the model keeps it as a
    // double: 60 becomes 60.0, but 60.5 is refused, not rounded.
    side["lastModificationDate"] = 60.5;
    EXPECT_THROW(decoded<NodeConflictInfoMetadata>(side), DecodingError);
}

TEST(NodeBodiesTest, QueriesWriteExactlyTheirKeys)
{
    // ElementsAre checks the order of the keys too, and fails on any extra key.
    EXPECT_THAT(keysOf(encoded(NodeQuery{1, 3, QStringLiteral("42"), true})),
                ElementsAre("userDbId", "driveId", "nodeId", "withPath"));
    EXPECT_THAT(keysOf(encoded(NodeAlternateQuery{3, QStringLiteral("42"), true})),
                ElementsAre("driveDbId", "nodeId", "withPath"));
    EXPECT_EQ(encoded(NodeConflictInfoQuery{5, QStringLiteral("a/b.txt"), LMC::ReplicaSide{2}}),
              (Json{{"syncDbId", 5}, {"relativePath", WireJson::b64("a/b.txt")}, {"replicaSide", 2}}));
    // A null QString is written as an empty text; the key is neither dropped nor set to null.
    EXPECT_EQ(encoded(CreateMissingFoldersQuery{1, 3, QStringLiteral("7"), QString()})["relativePath"], "");
}
