/*
 * Pins the JSON form of the error, conflict and exclusion bodies. The tests decode or encode small
 * literals, and encoded bodies are compared whole, so an added or lost key is noticed. The list
 * tests go on to the conversion into the app's own types. Empty lists must survive in both
 * directions, and replies without content must decode whatever params holds.
 */
#include "../../Support/WireJson.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ErrorInfoListResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionAppInfoExchange.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/ExclusionTemplateInfoResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/Utils/Json/DecodingError.h"

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;
using WireJson::decoded;
using WireJson::encoded;
using Json = nlohmann::ordered_json;

TEST(ErrorBodiesTest, ListQueryAsksForAThousandRecords)
{
    EXPECT_EQ(encoded(ErrorInfoListQuery{}), (Json{{"limit", 1000}}));
}

TEST(ErrorBodiesTest, EmptyErrorListDecodesEmpty)
{
    EXPECT_TRUE(decoded<ErrorInfoListResponse>(Json{{"errorInfoList", Json::array()}}).errorInfoList.isEmpty());
}

TEST(ErrorBodiesTest, ResolutionBodiesAlwaysWriteBothListsAndTheStrategyNumber)
{
    // The empty first list is written as [], not left out, and the 9 has to land under
    // keepRemoteErrorDbIdList, the second member.
    EXPECT_EQ(encoded(ErrorResolveConflictsQuery{{}, {9}}),
              (Json{{"keepLocalErrorDbIdList", Json::array()}, {"keepRemoteErrorDbIdList", {9}}}));
    // Keep remote is 3, not 2.
    EXPECT_EQ(encoded(ErrorResolveConflictsQuickQuery{{1, 2}, LMC::ConflictResolutionStrategy{3}}),
              (Json{{"errorDbIdList", {1, 2}}, {"strategy", 3}}));
    // The strategy number is taken over as it stands: 7 comes back as 7.
    EXPECT_EQ(
        decoded<ErrorResolveConflictsQuickQuery>(Json{{"errorDbIdList", Json::array()}, {"strategy", 7}}).strategy,
        LMC::ConflictResolutionStrategy{7});
}

TEST(ExclusionBodiesTest, EmptyListsDecodeEmptyAndAreStillWritten)
{
    EXPECT_TRUE(
        decoded<ExclusionAppGetListResponse>(Json{{"applicationList", Json::array()}}).applicationList.isEmpty());
    EXPECT_TRUE(decoded<ExclusionTemplateGetListResponse>(Json{{"exclusionTemplateList", Json::array()}})
                    .exclusionTemplateList.isEmpty());
    // A query without templates still names its list and sends an empty array, not an empty
    // object.
    EXPECT_EQ(encoded(ExclusionTemplateSetUserListQuery{}), (Json{{"exclusionTemplateList", Json::array()}}));
    EXPECT_EQ(encoded(ExclusionAppSetListQuery{false, {}}),
              (Json{{"default", false}, {"applicationList", Json::array()}}));
}

TEST(ExclusionBodiesTest, ListConversionsKeepOrderAndDuplicates)
{
    // The last two entries are equal: the conversion must return three templates and not merge
    // them into two.
    const Json list = {{"exclusionTemplateList",
                        {{{"template", WireJson::b64("*.tmp")}, {"warning", false}, {"default", true}},
                         {{"template", WireJson::b64("~*")}, {"warning", true}, {"default", false}},
                         {{"template", WireJson::b64("~*")}, {"warning", true}, {"default", false}}}}};
    const QList<ExclusionTemplateInfo> templates =
        makeExclusionTemplateInfos(decoded<ExclusionTemplateGetListResponse>(list).exclusionTemplateList);
    ASSERT_EQ(templates.size(), 3);
    EXPECT_EQ(templates[0].template_, QStringLiteral("*.tmp"));
    EXPECT_TRUE(templates[0].default_);
    EXPECT_FALSE(templates[0].warning);
    for (int i : {1, 2}) {
        EXPECT_EQ(templates[i].template_, QStringLiteral("~*"));
        EXPECT_TRUE(templates[i].warning);
        EXPECT_FALSE(templates[i].default_);
    }
    EXPECT_TRUE(makeExclusionTemplateInfos({}).isEmpty());

    // b.app stands before a.app, so sorting by id would show as a wrong first entry.
    const QList<ExclusionAppInfo> apps = makeExclusionAppInfos(
        decoded<ExclusionAppGetListResponse>(
            Json{{"applicationList",
                  {{{"appId", WireJson::b64("b.app")}, {"description", WireJson::b64("B")}, {"def", true}},
                   {{"appId", WireJson::b64("a.app")}, {"description", WireJson::b64("A")}, {"def", false}}}}})
            .applicationList);
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps[0].appId, QStringLiteral("b.app"));
    EXPECT_EQ(apps[0].description, QStringLiteral("B"));
    EXPECT_TRUE(apps[0].def);
    EXPECT_EQ(apps[1].appId, QStringLiteral("a.app"));
    EXPECT_FALSE(apps[1].def);
}

TEST(ExclusionBodiesTest, ApplicationTableKeysTravelInClearAndValuesAsBase64)
{
    // Base64 text used as a key. If keys were decoded like values, the entry would turn up under
    // org.example.sync and the lookup below would find nothing.
    const std::string base64LookingKey = WireJson::b64("org.example.sync");
    const Json wire = {
        {"applicationTable", {{base64LookingKey, WireJson::b64("Example Sync")}, {"org.other", WireJson::b64("")}}}};
    const QMap<QString, QString> table = decoded<ExclusionAppGetFetchingAppListResponse>(wire).applicationTable;
    EXPECT_EQ(table.value(QString::fromStdString(base64LookingKey)), QStringLiteral("Example Sync"));
    // QMap::value also gives an empty string for an absent key, so it takes the size of 2 below to
    // prove that org.other was decoded.
    EXPECT_EQ(table.value(QStringLiteral("org.other")), QString());
    EXPECT_EQ(table.size(), 2);

    const Json written =
        encoded(ExclusionAppGetFetchingAppListResponse{{{QStringLiteral("org.x"), QStringLiteral("X")}}});
    EXPECT_EQ(written, (Json{{"applicationTable", {{"org.x", WireJson::b64("X")}}}}));
}

TEST(ExclusionBodiesTest, EmptyRepliesAcceptAnyParamsValue)
{
    for (const char *params : {"{}", R"({"other": 1})", "[]", "5", "null", R"("text")"}) {
        // The message is put together as text so that params can be an object, array, number, null
        // or string while the rest stays the same.
        const QByteArray reply = QByteArray(R"({"cause": 0, "code": 0, "id": 1, "params": )") + params + "}";
        EXPECT_NO_THROW(decodeJson<CallbackMessage<ExclusionAppSetListResponse>>(reply)) << params;
        EXPECT_NO_THROW(decodeJson<CallbackMessage<ExclusionTemplateSetUserListResponse>>(reply)) << params;
    }
    // Reading takes all these params values, but writing is fixed: an empty response becomes {},
    // not null.
    EXPECT_EQ(encoded(ExclusionAppSetListResponse{}), Json::object());
}
