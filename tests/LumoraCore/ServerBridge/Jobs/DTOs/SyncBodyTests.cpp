/*
 * Checks the bodies that describe, create and control synchronisations, along with those for links
 * and blacklists. Replies are decoded from hand-built JSON and compared field by field; queries
 * are encoded and compared with the expected JSON. The cases concentrate on the edges: empty
 * lists, the top of the 64-bit range, enumeration values without a name, and one bad element
 * inside a list.
 */
#include "../../Support/WireJson.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LinkQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/NewSyncQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncQuery.h"
#include "LumoraCore/Utils/Json/DecodingError.h"

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;
using WireJson::decoded;
using WireJson::encoded;
using WireJson::keysOf;
using Json = nlohmann::ordered_json;

namespace {

// The ids 7, 8 and 9 are deliberately unlike the 1, 2, 3 and 11 passed to make(), so an id taken
// from here by mistake would show in the encoded query. The constant is shared; a test that needs
// other values changes a copy.
const NewSyncMetadata kMetadata{7,
                                8,
                                9,
                                QStringLiteral("/home/ada/Drive"),
                                QStringLiteral("/Team"),
                                QStringLiteral("42"),
                                true,
                                {QStringLiteral("12"), QStringLiteral("34")}};

} // namespace

TEST(SyncInfoTest, AsSynchroCopiesTheFixedFieldsAndStartsWithNothingElse)
{
    const Json json = {{"dbId", 5},
                       {"driveDbId", 3},
                       {"localPath", WireJson::b64("/home/ada/Drive")},
                       {"supportVfs", true},
                       {"targetNodeId", WireJson::b64("")},
                       {"targetPath", WireJson::b64("/Team")},
                       {"virtualFileMode", 2}};
    // The JSON carries seven fixed fields and asSynchro() copies them. Progress, nodes and errors
    // are not part of the wire record, so they have to start empty.
    const Synchro synchro = decoded<SyncInfo>(json).asSynchro();
    EXPECT_EQ(synchro.dbId, 5);
    EXPECT_EQ(synchro.driveDbId, 3);
    EXPECT_EQ(synchro.localPath, QStringLiteral("/home/ada/Drive"));
    EXPECT_EQ(synchro.targetPath, QStringLiteral("/Team"));
    EXPECT_TRUE(synchro.targetNodeId.isEmpty());
    EXPECT_TRUE(synchro.supportVfs);
    EXPECT_EQ(synchro.virtualFileMode, LMC::VirtualFileMode{2});
    EXPECT_EQ(synchro.progress, std::nullopt);
    EXPECT_TRUE(synchro.synchNodes.isEmpty());
    EXPECT_TRUE(synchro.errors.isEmpty());
    EXPECT_EQ(synchro.latestError, std::nullopt);
}

TEST(SyncInfoTest, EmptyListDecodesToNoSynchronisations)
{
    EXPECT_TRUE(decoded<SyncInfoList>(Json{{"syncInfoList", Json::array()}}).syncInfoList.isEmpty());
}

TEST(NewSyncQueryTest, IdsComeFromTheArgumentsNotTheMetadata)
{
    // 7, 8 and 9 must not appear anywhere in the result, while paths, node id, nimbra and
    // blacklist all come from the metadata. The extra parentheses around Json{...} keep its commas
    // from splitting the macro's arguments.
    EXPECT_EQ(encoded(NewSyncQuery::make(1, 2, 3, kMetadata)),
              (Json{{"userDbId", 1},
                    {"accountId", 2},
                    {"driveId", 3},
                    {"localFolderPath", WireJson::b64("/home/ada/Drive")},
                    {"serverFolderPath", WireJson::b64("/Team")},
                    {"serverFolderNodeId", WireJson::b64("42")},
                    {"nimbra", true},
                    {"blackList", {WireJson::b64("12"), WireJson::b64("34")}}}));
}

TEST(NewSyncQueryTest, AlternateNamesTheDriveByDatabaseIdAndAnEmptyBlacklistIsAnEmptyArray)
{
    NewSyncMetadata metadata = kMetadata;
    metadata.blackList.clear();
    metadata.nimbra = false;
    const Json json = encoded(NewSyncQueryAlternate::make(11, metadata));
    // The exact key list also proves that userDbId, accountId and driveId are absent from this
    // form.
    EXPECT_THAT(keysOf(json), ElementsAre("driveDbId", "localFolderPath", "serverFolderPath", "serverFolderNodeId",
                                          "nimbra", "blackList"));
    EXPECT_EQ(json["driveDbId"], 11);
    EXPECT_EQ(json["nimbra"], false);
    // An empty blacklist must still be written as [], since the key is required on the wire; null
    // or a missing key would not do.
    EXPECT_EQ(json["blackList"], Json::array());
}

TEST(SyncBodiesTest, OfflineSizeIsUnsigned64Bit)
{
    // 18446744073709551615 is 2^64 - 1, the largest unsigned 64-bit value. A signed field could
    // not hold it, and a detour through double would round it.
    EXPECT_EQ(decoded<OfflineFilesSizeResponse>(Json{{"size", 18446744073709551615ULL}}).size, 18446744073709551615ULL);
    // Wrapping -1 to unsigned would give that same maximum, so a negative size has to be refused.
    EXPECT_THROW(decoded<OfflineFilesSizeResponse>(Json{{"size", -1}}), DecodingError);
}

TEST(SyncBodiesTest, UnnamedEnumerationValuesAreCarriedUnchanged)
{
    // A number without an enumerator is no decoding error, so code that switches on such a value
    // must expect ones it does not know. The negative choice below shows the same for encoding.
    EXPECT_EQ(decoded<SyncStatusResponse>(Json{{"syncStatus", 99}}).syncStatus, LMC::SyncFileStatus{99});
    const Json ack = encoded(AcknowledgeManyDeletesQuery{5, LMC::TooManyDeletesUserChoice{-3}});
    EXPECT_EQ(ack, (Json{{"syncDbId", 5}, {"userChoice", -3}}));
}

TEST(LinkBodiesTest, LinkTravelsAsBase64OfItsText)
{
    const QString link = QStringLiteral("https://share.example.org/s/abc?x=1");
    // The wire holds Base64 of the link's text; the QUrl is made only after decoding, and the
    // query part "?x=1" is kept.
    EXPECT_EQ(decoded<LinkResponse>(Json{{"linkUrl", WireJson::b64(link)}}).linkUrl, QUrl(link));
    EXPECT_EQ(encoded(LinkQuery{3, QStringLiteral("node/1")}),
              (Json{{"driveDbId", 3}, {"nodeId", WireJson::b64("node/1")}}));
}

TEST(BlacklistBodiesTest, EmptyListsRoundTripAndOneBadElementFailsTheList)
{
    EXPECT_TRUE(decoded<BlacklistedNodeListResponse>(Json{{"nodeIdList", Json::array()}}).nodeIdList.isEmpty());
    EXPECT_EQ(encoded(BlacklistedNodeSetListQuery{5, {}}), (Json{{"syncDbId", 5}, {"nodeIdList", Json::array()}}));
    EXPECT_THAT(
        decoded<BlacklistedNodeListResponse>(Json{{"nodeIdList", {WireJson::b64("1"), WireJson::b64("2")}}}).nodeIdList,
        ElementsAre(QStringLiteral("1"), QStringLiteral("2")));
    // "@@" lies outside the Base64 alphabet. The whole reply fails instead of yielding the two
    // good ids, so a caller never works with a silently shortened blacklist.
    EXPECT_THROW(
        decoded<BlacklistedNodeListResponse>(Json{{"nodeIdList", {WireJson::b64("1"), "@@", WireJson::b64("2")}}}),
        DecodingError);
}
