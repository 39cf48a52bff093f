/*
 * Pins the JSON form of the drive and search bodies: which key a field uses, which texts travel as
 * base64, and what makes decoding fail. Helper functions build valid drive bodies. A test decodes
 * a body, or spoils one member first and expects a DecodingError, and then checks the fields, the
 * converted domain value or the JSON written back.
 */
#include "../../Support/WireJson.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchPage.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"
#include "LumoraCore/Utils/Json/DecodingError.h"

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;
using WireJson::decoded;
using WireJson::encoded;
using WireJson::keysOf;
using Json = nlohmann::ordered_json;

namespace {

Json driveJson()
{
    // Keys deliberately not in declaration order.
    return {{"notifications", true},
            {"accessDenied", false},
            {"admin", false},
            {"locked", false},
            {"maintenance", false},
            {"name", WireJson::b64(QStringLiteral("Team"))},
            {"color", WireJson::b64("#0a0b0c")},
            {"accountDbId", 2},
            {"id", 1001},
            {"dbId", 3}};
}

Json availableDriveJson()
{
    // The four ids all differ, so a field filled from the wrong key shows when the whole value is
    // compared.
    return {{"accountId", 777},
            {"accountName", WireJson::b64(QStringLiteral("Studio"))},
            {"driveId", 1002},
            {"userDbId", 1},
            {"userId", 4242},
            {"name", WireJson::b64(QStringLiteral("Archive"))},
            {"color", WireJson::b64("#ff8800")}};
}

Synchro synchro(qint32 dbId)
{
    Synchro value;
    value.dbId = dbId;
    value.driveDbId = 3;
    return value;
}

} // namespace

TEST(DriveResponseTest, DatabaseIdTravelsAsDbIdAndCloudIdAsId)
{
    const DriveResponse drive = decoded<DriveResponse>(driveJson());
    EXPECT_EQ(drive.driveDbId, 3);
    EXPECT_EQ(drive.driveId, 1001);

    // Each round leaves the value under the C++ field name only. Decoding has to fail, as both
    // wire keys are required and the field names are not accepted in their place.
    for (const auto &[fieldKey, wireKey] : {std::pair{"driveDbId", "dbId"}, std::pair{"driveId", "id"}}) {
        Json renamed = driveJson();
        renamed[fieldKey] = renamed[wireKey];
        renamed.erase(wireKey);
        EXPECT_THROW(decoded<DriveResponse>(renamed), DecodingError) << fieldKey;
    }

    // ordered_json keeps insertion order, so this checks the order of writing too, which differs
    // from the order driveJson uses.
    EXPECT_THAT(keysOf(encoded(drive)), ElementsAre("dbId", "id", "accountDbId", "color", "name", "accessDenied",
                                                    "admin", "locked", "maintenance", "notifications"));
}

TEST(DriveResponseTest, KeyTextsMapBackToFieldsByExactComparison)
{
    EXPECT_EQ(DriveResponse::codingKey(u"dbId"), DriveResponse::CodingKey::driveDbId);
    EXPECT_EQ(DriveResponse::codingKey(u"id"), DriveResponse::CodingKey::driveId);
    EXPECT_EQ(DriveResponse::codingKey(u"notifications"), DriveResponse::CodingKey::notifications);
    // A field name is not a key text, and a difference in case is enough to miss.
    EXPECT_EQ(DriveResponse::codingKey(u"driveDbId"), std::nullopt);
    EXPECT_EQ(DriveResponse::codingKey(u"ID"), std::nullopt);
}

TEST(DriveResponseTest, AsDriveMatchesFlagsByNameAndTakesIdsAndSynchrosFromTheCaller)
{
    const Platform::OrderedDictionary<qint32, Synchro> synchros{{5, synchro(5)}, {4, synchro(4)}};
    // The body holds no userDbId and no synchros, so these come from the arguments. Notifications
    // is the only flag set to true, which would expose it being swapped with another.
    const Drive drive = decoded<DriveResponse>(driveJson()).asDrive(2, 1, synchros);
    EXPECT_EQ(drive.driveDbId, 3);
    EXPECT_EQ(drive.driveId, 1001);
    EXPECT_EQ(drive.accountDbId, 2);
    EXPECT_EQ(drive.accountId, 2);
    EXPECT_EQ(drive.userDbId, 1);
    EXPECT_EQ(drive.name, QStringLiteral("Team"));
    EXPECT_EQ(drive.color, (HexColor{10, 11, 12}));
    EXPECT_TRUE(drive.notifications);
    EXPECT_FALSE(drive.accessDenied || drive.admin || drive.locked || drive.maintenance);
    EXPECT_EQ(drive.synchros, synchros);
}

TEST(DriveResponseTest, ColourThatIsNotHexTextFails)
{
    Json json = driveJson();
    // Five digits after the # in valid base64, so it is the colour text that fails and not the
    // outer encoding.
    json["color"] = WireJson::b64("#12345");
    EXPECT_THROW(decoded<DriveResponse>(json), DecodingError);
}

TEST(AvailableDriveResponseTest, AsAvailableDriveCopiesFieldsAndAlwaysHasAColour)
{
    // The hex pairs ff, 88 and 00 of the colour become 255, 136 and 0.
    const AvailableDrive drive = decoded<AvailableDriveResponse>(availableDriveJson()).asAvailableDrive();
    EXPECT_EQ(drive, (AvailableDrive{1002, 777, QStringLiteral("Studio"), 1, 4242, QStringLiteral("Archive"),
                                     HexColor{255, 136, 0}}));
}

TEST(AvailableDriveResponseTest, UpdateQueryNestsAllSevenKeysUnderDriveInfo)
{
    const DriveUpdateQuery query{decoded<AvailableDriveResponse>(availableDriveJson())};
    EXPECT_EQ(encoded(query), (Json{{"driveInfo", availableDriveJson()}}));
}

TEST(AvailableDriveResponseTest, EmptyListDecodesEmpty)
{
    EXPECT_TRUE(
        decoded<DriveListResponse>(Json{{"driveAvailableInfoList", Json::array()}}).driveAvailableInfoList.isEmpty());
}

TEST(SearchBodiesTest, EmptyLastPage)
{
    // An empty cursor decodes to empty text, which is no error.
    const SearchInfoList page =
        decoded<SearchInfoList>(Json{{"searchInfoList", Json::array()}, {"hasMore", false}, {"cursor", ""}});
    EXPECT_TRUE(page.searchInfoList.isEmpty());
    EXPECT_FALSE(page.hasMore);
    EXPECT_TRUE(page.cursor.isEmpty());
}

TEST(SearchBodiesTest, HitsCarry64BitTimesAndSizes)
{
    Json hit = {{"id", WireJson::b64("n1")},
                {"name", WireJson::b64("a.bin")},
                {"type", 1},
                {"path", WireJson::b64("/a.bin")},
                {"modifiedTime", 0},
                {"size", 0},
                {"isAvailableLocally", true},
                {"isHydrated", false}};
    SearchResponse decodedHit = decoded<SearchResponse>(hit);
    EXPECT_EQ(decodedHit.modifiedTime, 0);
    EXPECT_EQ(decodedHit.size, 0);
    EXPECT_EQ(decodedHit.type, LMC::NodeType::File);

    // 5000000000 is beyond any 32-bit integer and 4102444800 beyond a signed one, whose largest
    // value is 2147483647, so a narrower field would change them.
    hit["size"] = 5000000000LL;
    hit["modifiedTime"] = 4102444800LL;
    decodedHit = decoded<SearchResponse>(hit);
    EXPECT_EQ(decodedHit.size, 5000000000LL);
    EXPECT_EQ(decodedHit.modifiedTime, 4102444800LL);

    // A number in quotes fails instead of being converted, although the other members are still
    // valid.
    hit["modifiedTime"] = "0";
    EXPECT_THROW(decoded<SearchResponse>(hit), DecodingError);
}

TEST(SearchBodiesTest, CursorIsReturnedDecodedAndSentBackAsTheSameBase64)
{
    // The ä makes the result depend on the text encoding in both directions. The page hands out
    // the decoded text, and the query must turn it back into the very same base64.
    const std::string cursorOnWire = WireJson::b64(QStringLiteral("page/2?ä"));
    const SearchInfoList reply =
        decoded<SearchInfoList>(Json{{"searchInfoList", Json::array()}, {"hasMore", true}, {"cursor", cursorOnWire}});
    const DriveSearchPage page(reply.searchInfoList, reply.hasMore, reply.cursor);
    EXPECT_EQ(page.nextCursor, QStringLiteral("page/2?ä"));

    const Json next = encoded(DriveSearchQuery{5, QStringLiteral("report"), page.nextCursor});
    EXPECT_EQ(next, (Json{{"syncDbId", 5}, {"searchString", WireJson::b64("report")}, {"cursor", cursorOnWire}}));
}

TEST(SearchBodiesTest, FirstPageSendsAnEmptyCursor)
{
    // The key is written with an empty string; leaving it out would yield null here and fail the
    // comparison.
    EXPECT_EQ(encoded(DriveSearchQuery{5, QStringLiteral("x"), QString()})["cursor"], "");
}
