/*
 * Decodes user, account and drive signals and turns their records into domain values; for users
 * the way back to JSON is covered too. Each info record sits one level down under its own key, and
 * texts, the drive colour included, travel as Base64. A drive record lacks the account's cloud id,
 * the user's id and the synchronisations, so the caller passes these to asDrive. Values of the
 * wrong type or out of range must throw instead of being converted.
 */
#include "LumoraCore/ServerBridge/Signal/DTOs/AccountInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/DriveInfoSignal.h"
#include "LumoraCore/ServerBridge/Signal/DTOs/UserInfoSignal.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

nlohmann::ordered_json driveInfo()
{
    // The colour "I2ZmODgwMA==" is "#ff8800" in Base64. notifications is the one flag set to true,
    // so a mix-up with another flag shows.
    return nlohmann::ordered_json::parse(
        R"({"dbId": 4, "id": 140946, "accountDbId": 2, "name": "VGVhbSBkcml2ZQ==", "color": "I2ZmODgwMA==",
            "notifications": true, "admin": false, "maintenance": false, "locked": false, "accessDenied": false})");
}

DriveInfoSignalMetadata decodeDrive(const nlohmann::ordered_json &info)
{
    return decodeJson<DriveInfoSignal>(QByteArray::fromStdString(nlohmann::ordered_json{{"driveInfo", info}}.dump()))
        .driveInfo;
}

TEST(UserInfoSignalTest, AUserUpdateBecomesAUserWithoutAccountsAndWithItsAvatar)
{
    const auto signal = decodeJson<SignalMessage<UserInfoSignal>>(QByteArray(
        R"({"id": 1, "num": 2, "params": {"userInfo": {"dbId": 1, "userId": 501, "name": "QW5uIExlZQ==",
            "firstName": "QW5u", "email": "YW5uQGV4YW1wbGUub3Jn", "avatar": "", "isConnected": true,
            "isStaff": false}}})"));
    EXPECT_EQ(signal.num, SignalNum::USER_UPDATED);

    const User user = makeUser(signal.body.userInfo);
    EXPECT_EQ(user.dbId, 1);
    EXPECT_EQ(user.userId, 501);
    EXPECT_EQ(user.name, QStringLiteral("Ann Lee"));
    EXPECT_EQ(user.firstName, QStringLiteral("Ann"));
    EXPECT_EQ(user.email, QStringLiteral("ann@example.org"));
    // Has to be an ASSERT, as the next line dereferences the optional.
    ASSERT_TRUE(user.avatar.has_value()); // present, also with zero bytes
    EXPECT_TRUE(user.avatar->isEmpty());
    EXPECT_TRUE(user.isConnected);
    EXPECT_FALSE(user.isStaff);
    EXPECT_TRUE(user.accounts.isEmpty());
    EXPECT_TRUE(user.availableDrives.isEmpty());
}

TEST(UserInfoSignalTest, AUserWithoutAvatarIsSentWithZeroAvatarBytes)
{
    User user;
    user.dbId = 1;
    user.userId = 501;
    user.name = QStringLiteral("Åsa");
    const UserInfoMetadata metadata = asUserInfoMetadata(user);
    // An absent avatar and an empty one look the same once sent, and the receiver reads both as
    // present with zero bytes.
    EXPECT_TRUE(metadata.avatar.isEmpty());

    const auto encoded = nlohmann::json::parse(encodeJson<UserInfoSignal>(UserInfoSignal{metadata}).toStdString());
    EXPECT_EQ(encoded["userInfo"]["avatar"], "");
    EXPECT_EQ(encoded["userInfo"]["name"], QByteArray("Åsa").toBase64().toStdString());

    // The length is given because these are raw bytes, not text: 0x89 cannot start a UTF-8
    // character, so passing them through a string would damage them.
    user.avatar = QByteArray("\x89PNG", 4);
    EXPECT_EQ(asUserInfoMetadata(user).avatar, QByteArray("\x89PNG", 4));
    // The round trip is checked with an avatar set, since an absent one would come back as present
    // but empty.
    EXPECT_EQ(makeUser(asUserInfoMetadata(user)), user);
}

TEST(AccountInfoSignalTest, TheAccountIsNestedAndItsCloudIdBecomesTheAccountId)
{
    const auto signal = decodeJson<SignalMessage<AccountInfoSignal>>(QByteArray(
        R"({"id": 3, "num": 5, "params": {"accountInfo": {"userDbId": 1, "dbId": 2, "id": 77, "name": "QW5u"}}})"));
    const Account account = makeAccount(signal.body.accountInfo);
    EXPECT_EQ(account.dbId, 2);
    // The record's id, 77, becomes accountId, while its dbId, 2, keeps its name; swapping them
    // would mix cloud and local ids.
    EXPECT_EQ(account.accountId, 77);
    EXPECT_EQ(account.userDbId, 1);
    EXPECT_EQ(account.name, QStringLiteral("Ann"));
    EXPECT_TRUE(account.drives.isEmpty());

    // The same fields without the accountInfo level around them are refused.
    EXPECT_THROW(decodeJson<AccountInfoSignal>(QByteArray(R"({"userDbId": 1, "dbId": 2, "id": 77, "name": "QW5u"})")),
                 DecodingError);
}

TEST(DriveInfoSignalTest, FlagsAreMatchedByNameWhateverTheirOrder)
{
    nlohmann::ordered_json reordered;
    // Exactly the reverse of the sample's order. Reading the flags by position would put the
    // single true into accessDenied instead of notifications.
    for (const char *key : {"accessDenied", "locked", "maintenance", "admin", "notifications", "color", "name",
                            "accountDbId", "id", "dbId"})
        reordered[key] = driveInfo()[key];
    const DriveInfoSignalMetadata info = decodeDrive(reordered);

    Platform::OrderedDictionary<qint32, Synchro> synchros;
    Synchro synchro;
    synchro.dbId = 3;
    synchros.set(3, synchro);
    // 77 and 1 are the account's cloud id and the user's database id, neither of which the record
    // holds.
    const Drive drive = info.asDrive(77, 1, synchros);
    EXPECT_EQ(drive.driveDbId, 4);
    EXPECT_EQ(drive.driveId, 140946);
    EXPECT_EQ(drive.accountDbId, 2);
    EXPECT_EQ(drive.accountId, 77);
    EXPECT_EQ(drive.userDbId, 1);
    EXPECT_EQ(drive.name, QStringLiteral("Team drive"));
    // From "#ff8800": ff is 255, 88 is 136 and 00 is 0.
    EXPECT_EQ(drive.color, (HexColor{255, 136, 0}));
    EXPECT_TRUE(drive.notifications);
    EXPECT_FALSE(drive.accessDenied);
    EXPECT_FALSE(drive.admin);
    EXPECT_FALSE(drive.locked);
    EXPECT_FALSE(drive.maintenance);
    EXPECT_EQ(drive.synchros, synchros);
}

TEST(DriveInfoSignalTest, RejectsAMissingColourAColourThatIsNoColourAndANumberForAFlag)
{
    nlohmann::ordered_json info = driveInfo();
    // Valid Base64 around a colour with five digits instead of six, so the colour check has to
    // refuse it, not the Base64 decoder.
    info["color"] = QByteArray("#ff880").toBase64().toStdString();
    EXPECT_THROW(decodeDrive(info), DecodingError);

    info = driveInfo();
    // JSON 1 is a number and is not taken for true.
    info["admin"] = 1;
    EXPECT_THROW(decodeDrive(info), DecodingError);

    info = driveInfo();
    info.erase("color");
    EXPECT_THROW(decodeDrive(info), DecodingError);
}

TEST(RemoveSignalTest, AnIdSentAsTextFails)
{
    EXPECT_EQ(decodeJson<UserRemoveSignal>(QByteArray(R"({"userDbId": 7})")).userDbId, 7);
    EXPECT_THROW(decodeJson<UserRemoveSignal>(QByteArray(R"({"userDbId": "7"})")), DecodingError);
    EXPECT_THROW(decodeJson<DriveRemoveSignal>(QByteArray(R"({"driveDbId": "7"})")), DecodingError);
    // 2147483648 is 2^31, one above the largest signed 32-bit value; it must throw rather than
    // wrap round to a negative id.
    EXPECT_THROW(decodeJson<DriveRemoveSignal>(QByteArray(R"({"driveDbId": 2147483648})")), DecodingError);
    EXPECT_THROW(decodeJson<AccountRemoveSignal>(QByteArray(R"({"accountDbId": "7"})")), DecodingError);
}

} // namespace
