/*
 * Checks how token answers are read from JSON, written back and masked for display. Decoding takes
 * the current time as an argument, so a fixed kNow makes the computed expiry exact. tokenJson
 * supplies a valid answer in which a test varies the user id or appends fields, and faulty input
 * is expected to surface as DecodingError. The last test covers the smaller error and deletion
 * answers, which go through the generic decodeJson.
 */
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "QuorvantixLogin/Model/ApiDeleteToken.h"
#include "QuorvantixLogin/Model/ApiToken.h"
#include "QuorvantixLogin/Model/LoginApiError.h"

#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <gtest/gtest.h>

using Lumora::DecodingError;
using Quorvantix::ApiToken;

namespace {

const QDateTime kNow(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);

// userId is inserted as raw JSON, so a text id must bring its own quotes. extra goes in right
// before the closing brace and therefore has to start with a comma.
QByteArray tokenJson(const QByteArray &userId, const QByteArray &extra = QByteArray())
{
    return R"({"access_token":"access","refresh_token":"refresh","scope":"all","token_type":"Bearer","user_id":)" +
           userId + extra + "}";
}

} // namespace

TEST(ApiTokenTests, UserIdAsNumberOrDecimalText)
{
    // Text may carry a sign but no space, and both forms must fit in 64 bits: 9223372036854775807
    // passes, one more is refused instead of wrapping. 42.0 is refused although its value is
    // whole.
    const struct {
        QByteArray userId;
        std::optional<qint64> expected; // none: the quoted corruption
    } cases[] = {
        {"42", 42},
        {"\"42\"", 42},
        {"\"+42\"", 42},
        {"\"-42\"", -42},
        {"-7", -7},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"\"9223372036854775807\"", std::numeric_limits<qint64>::max()},
        {"\"-9223372036854775808\"", std::numeric_limits<qint64>::min()},
        {"\"9223372036854775808\"", std::nullopt},
        {"9223372036854775808", std::nullopt},
        {"\"\"", std::nullopt},
        {"\"+\"", std::nullopt},
        {"\"4a2\"", std::nullopt},
        {"\" 42\"", std::nullopt},
        {"42.0", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto &row : cases) {
        const QByteArray json = tokenJson(row.userId);
        if (row.expected) {
            EXPECT_EQ(ApiToken::decode(json, kNow).userId, *row.expected) << row.userId.constData();
            continue;
        }
        // The try block is used instead of EXPECT_THROW because the error's kind, path and
        // description are checked too.
        try {
            ApiToken::decode(json, kNow);
            ADD_FAILURE() << row.userId.constData() << " decoded";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::DataCorrupted) << row.userId.constData();
            EXPECT_EQ(error.codingPath(), QStringList{QStringLiteral("user_id")});
            EXPECT_EQ(error.debugDescription(), "user_id is not an Int or String convertible to Int");
        }
    }
}

TEST(ApiTokenTests, ExpiryFollowsExpiresIn)
{
    // Without expires_in a stored date is not read.
    const ApiToken plain = ApiToken::decode(tokenJson("1", R"(,"expirationDate":1000)"), kNow);
    EXPECT_FALSE(plain.expiresIn);
    EXPECT_FALSE(plain.expirationDate);

    const ApiToken computed = ApiToken::decode(tokenJson("1", R"(,"expires_in":3600)"), kNow);
    EXPECT_EQ(computed.expiresIn, 3600);
    EXPECT_EQ(computed.expirationDate, kNow.addSecs(3600));

    // A stored date wins; dates count seconds from 2001-01-01 UTC.
    const ApiToken stored = ApiToken::decode(tokenJson("1", R"(,"expires_in":3600,"expirationDate":86400.5)"), kNow);
    // 86400.5 seconds are one day and half a second, hence 2 January 2001 at 00:00:00.500.
    // Computing from expires_in would have given 11:00 on kNow's day.
    EXPECT_EQ(stored.expirationDate, QDateTime(QDate(2001, 1, 2), QTime(0, 0, 0, 500), Qt::UTC));
}

TEST(ApiTokenTests, RequiredFieldsAndStrictTypes)
{
    // The first four rows each leave out one required field, and the next ones give a field the
    // wrong type. The row with a text expirationDate also carries expires_in, because without it
    // the date would not be read and decoding would succeed.
    const QByteArray cases[] = {
        R"({"scope":"all","token_type":"Bearer","user_id":1})",
        R"({"access_token":"a","token_type":"Bearer","user_id":1})",
        R"({"access_token":"a","scope":"all","user_id":1})",
        R"({"access_token":"a","scope":"all","token_type":"Bearer"})",
        R"({"access_token":1,"scope":"all","token_type":"Bearer","user_id":1})",
        R"({"access_token":"a","scope":"all","token_type":"Bearer","user_id":1,"expires_in":1.5})",
        R"({"access_token":"a","scope":"all","token_type":"Bearer","user_id":1,"expires_in":1,"expirationDate":"x"})",
        "not json",
    };
    for (const QByteArray &json : cases)
        EXPECT_THROW(ApiToken::decode(json, kNow), DecodingError) << json.constData();
}

TEST(ApiTokenTests, EncodesInItsOrderAndDecodesBackAlike)
{
    // The id arrives as the text "12" and is written as a number. kNow is 9190 days and 10 hours
    // after the start of 2001, that is 794052000 seconds, and expires_in adds 60 to give
    // 794052060.
    const ApiToken token = ApiToken::decode(tokenJson("\"12\"", R"(,"expires_in":60)"), kNow);
    EXPECT_EQ(token.encoded(), R"({"access_token":"access","token_type":"Bearer","scope":"all","user_id":12,)"
                               R"("expires_in":60,"refresh_token":"refresh","expirationDate":794052060.0})");
    // Decoded later, the stored expiry stays.
    EXPECT_EQ(ApiToken::decode(token.encoded(), kNow.addDays(3)), token);
    EXPECT_EQ(qHash(ApiToken::decode(token.encoded(), kNow.addDays(3))), qHash(token));

    // Empty optionals leave their keys out of the JSON altogether; they are not written as null.
    ApiToken bare = token;
    bare.refreshToken.reset();
    bare.expiresIn.reset();
    bare.expirationDate.reset();
    EXPECT_EQ(bare.encoded(), R"({"access_token":"access","token_type":"Bearer","scope":"all","user_id":12})");
    EXPECT_NE(bare, token);
}

TEST(ApiTokenTests, MaskedTokens)
{
    // Never more than a third of a token shows, and never more than four characters at each end.
    const std::pair<const char *, const char *> cases[] = {
        {"0123456789abcdefghijklmnopqrstuvwxyz", "0123-*****-wxyz"},
        {"0123456789abcdefghijklmn", "0123-*****-klmn"},
        {"0123456789abcdefghijklm", "012-*****-klm"},
        {"0123456789ab", "01-*****-ab"},
        {"0123456789a", "0-*****-a"},
        {"0123456789", "0-*****-9"},
        {"012345678", "0-*****-8"},
        {"012345", "0-*****-5"},
        {"01234", "-*****-"},
        {"abc", "-*****-"},
        {"", "-*****-"},
    };
    for (const auto &[token, masked] : cases)
        EXPECT_EQ(ApiToken::truncated(QString::fromLatin1(token)), QString::fromLatin1(masked)) << token;
    // Checks the one-third limit for every length up to 40, beyond the rows above. Multiplying by
    // three avoids the rounding of a division: at 24 characters, eight are shown and 8 * 3 just
    // equals 24.
    for (int length = 0; length <= 40; ++length) {
        const QString token(length, QLatin1Char('t'));
        const QString shown = ApiToken::truncated(token).remove(QString::fromLatin1(ApiToken::kMask));
        EXPECT_LE(shown.size() * 3, length) << length;
    }

    ApiToken token;
    token.accessToken = QStringLiteral("abcdefghijkl");
    EXPECT_EQ(token.truncatedAccessToken(), "ab-*****-kl") << "twelve characters show four";
    // This token has no refresh token, and the result is then empty text, not the mask that an
    // empty token gives.
    EXPECT_EQ(token.truncatedRefreshToken(), QString());
}

TEST(ApiTokenTests, TheOtherAnswers)
{
    // The description is optional in a login error, and so is the error text in a deletion answer.
    // A deletion answer without result does not decode, even when it carries an error.
    EXPECT_EQ(Lumora::decodeJson<Quorvantix::LoginApiError>(R"({"error":"invalid_grant"})"),
              (Quorvantix::LoginApiError{QStringLiteral("invalid_grant"), std::nullopt}));
    EXPECT_EQ(Lumora::decodeJson<Quorvantix::LoginApiError>(R"({"error":"e","error_description":"d"})"),
              (Quorvantix::LoginApiError{QStringLiteral("e"), QStringLiteral("d")}));
    EXPECT_EQ(Lumora::decodeJson<Quorvantix::ApiDeleteToken>(R"({"result":"success","data":true})"),
              (Quorvantix::ApiDeleteToken{QStringLiteral("success"), std::nullopt, true}));
    EXPECT_THROW(Lumora::decodeJson<Quorvantix::ApiDeleteToken>(R"({"error":"x"})"), DecodingError);
}
