/*
 * Checks how user, account and login bodies map between JSON and C++ values, with no engine or
 * container involved. The decoding tests start from a JSON body, decode it into a DTO and, for
 * users and accounts, turn that into the domain value before comparing fields. Text fields travel
 * as Base64, so bodies are built with the b64 helper while expectations use plain text. The login
 * tests go the other way and look at what a query encodes to and what its description reveals.
 */
#include "../../Support/WireJson.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/AccountInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserInfoResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UserQuery.h"
#include "LumoraCore/Utils/Json/DecodingError.h"

#include <gmock/gmock.h>

using namespace Lumora;
using ::testing::ElementsAre;
using WireJson::decoded;
using WireJson::encoded;
using Json = nlohmann::ordered_json;

namespace {

// A complete valid body. Tests that need a bad or empty field copy it and change one key, so the
// outcome depends on that key alone.
Json userJson()
{
    return {{"dbId", 1},
            {"userId", 4242},
            {"email", WireJson::b64(QStringLiteral("ada@example.org"))},
            {"name", WireJson::b64(QStringLiteral("Ada Lovelace"))},
            {"firstName", WireJson::b64(QStringLiteral("Åda"))},
            {"avatar", "AAEC"},
            {"isConnected", true},
            {"isStaff", false}};
}

} // namespace

TEST(UserInfoResponseTest, UserCacheCopiesEveryFieldAndNeverCarriesAccountsOrDrives)
{
    const User user = decoded<UserInfoResponse>(userJson()).userCache();
    EXPECT_EQ(user.dbId, 1);
    EXPECT_EQ(user.userId, 4242);
    EXPECT_EQ(user.email, QStringLiteral("ada@example.org"));
    EXPECT_EQ(user.name, QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(user.firstName, QStringLiteral("Åda"));
    // "AAEC" is Base64 for the bytes 00 01 02. The explicit length 3 is needed because the literal
    // starts with a NUL byte and would otherwise count as empty.
    EXPECT_EQ(user.avatar, QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(user.isConnected);
    EXPECT_FALSE(user.isStaff);
    EXPECT_TRUE(user.accounts.isEmpty());
    EXPECT_TRUE(user.availableDrives.isEmpty());
}

TEST(UserInfoResponseTest, EmptyAvatarGivesAPresentEmptyAvatar)
{
    Json json = userJson();
    json["avatar"] = "";
    const User user = decoded<UserInfoResponse>(json).userCache();
    // An empty text must decode to a present value of zero bytes, not to an absent one. The ASSERT
    // also guards the dereference that follows.
    ASSERT_TRUE(user.avatar.has_value());
    EXPECT_TRUE(user.avatar->isEmpty());
}

TEST(UserInfoResponseTest, BadAvatarFailsTheWholeList)
{
    Json second = userJson();
    second["avatar"] = "not base64!";
    // The first entry is valid, so the throw shows that one bad entry rejects the list instead of
    // being dropped from it.
    const Json list = {{"userInfoList", Json::array({userJson(), second})}};
    EXPECT_THROW(decoded<UserInfoListResponse>(list), DecodingError);
}

TEST(UserBodiesTest, EmptyListsDecodeEmptyAndRepeatedIdsAreKept)
{
    // Json::array() is spelled out because an empty pair of braces would not produce a JSON array.
    EXPECT_TRUE(decoded<UserInfoListResponse>(Json{{"userInfoList", Json::array()}}).userInfoList.isEmpty());
    EXPECT_TRUE(decoded<AccountListResponse>(Json{{"accountInfoList", Json::array()}}).accountInfoList.isEmpty());
    EXPECT_TRUE(decoded<UserDbIdsListResponse>(Json{{"userDbIdList", Json::array()}}).userDbIdList.isEmpty());
    EXPECT_THAT(decoded<UserDbIdsListResponse>(Json{{"userDbIdList", {3, 3}}}).userDbIdList, ElementsAre(3, 3));
}

TEST(UserBodiesTest, IdentifiersOutsideInt32Fail)
{
    // 2147483648 is one more than the largest int32, so narrowing it without a check would wrap to
    // a negative id.
    EXPECT_THROW(decoded<UserQuery>(Json{{"userDbId", 2147483648LL}}), DecodingError);
    EXPECT_THROW(decoded<UserDbIdsListResponse>(Json{{"userDbIdList", {1, 2.5}}}), DecodingError);
}

TEST(AccountInfoTest, CloudIdBecomesAccountIdAndDbIdStaysDbId)
{
    // The values 1, 20 and 777 all differ, so swapping any two of the identifiers fails a check
    // below.
    const Json json = {{"userDbId", 1}, {"dbId", 20}, {"id", 777}, {"name", WireJson::b64(QStringLiteral("Studio"))}};
    const Account account = makeAccount(decoded<AccountInfo>(json));
    EXPECT_EQ(account.dbId, 20);
    EXPECT_EQ(account.accountId, 777);
    EXPECT_EQ(account.userDbId, 1);
    EXPECT_EQ(account.name, QStringLiteral("Studio"));
    EXPECT_TRUE(account.drives.isEmpty());
}

TEST(LoginQueryTest, EncodesBase64TextsAndAnEmptyCodeAsAnEmptyString)
{
    EXPECT_EQ(encoded(LoginQuery{QString(), QStringLiteral("abc")}), (Json{{"code", ""}, {"codeVerifier", "YWJj"}}));
}

TEST(LoginQueryTest, DescriptionsNeverShowTheCodeOrTheVerifier)
{
    const QString text =
        describeJson<LoginQuery>(LoginQuery{QStringLiteral("c0de-secret"), QStringLiteral("v3rifier")});
    EXPECT_FALSE(text.contains(QStringLiteral("c0de-secret")));
    EXPECT_FALSE(text.contains(QStringLiteral("v3rifier")));
    // Without this check an empty description would satisfy the two above.
    EXPECT_TRUE(text.contains(QLatin1String(JsonWriter::kRedacted)));
}
