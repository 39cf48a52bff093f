/*
 * Turns the login service's token JSON into an ApiToken and back, and masks tokens for display.
 * Decoding from bytes parses a document and passes its root to the reader form, which accepts the
 * user id as a number or as text and settles the expiry date from the caller's clock. Encoding
 * writes that date as an absolute one, so a stored token that also has expires_in keeps its expiry
 * when it is read again later.
 */
#include "QuorvantixLogin/Model/ApiToken.h"

#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <QHashFunctions>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quorvantix {

using Lumora::DecodingError;
using Lumora::JsonReader;
using Lumora::JsonWriter;
using Lumora::OptionalOf;

namespace {

constexpr qint64 kReferenceUnixSeconds = 978307200; // 2001-01-01T00:00:00Z
// Far beyond any real expiry, well inside what QDateTime and a qint64 of milliseconds hold.
constexpr double kLargestDateSeconds = 1e13;

// An optional sign, then decimal digits only, without overflow.
std::optional<qint64> decimalInteger(const QString &text)
{
    qsizetype at = 0;
    bool negative = false;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range is the larger one.
    qint64 value = 0;
    for (; at < text.size(); ++at) {
        const QChar digit = text[at];
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        const int d = digit.unicode() - u'0';
        // Tests before multiplying, since signed overflow is undefined. With value at
        // -922337203685477580, digit 8 gives a limit of the same number and passes, reaching the
        // smallest qint64; digit 9 gives -922337203685477579 and is refused.
        if (value < (std::numeric_limits<qint64>::min() + d) / 10)
            return std::nullopt;
        value = value * 10 - d;
    }
    if (negative)
        return value;
    // The smallest qint64 has no positive counterpart, so 9223372036854775808 is accepted only
    // with a minus sign.
    if (value == std::numeric_limits<qint64>::min())
        return std::nullopt;
    return -value;
}

qint64 readUserId(const JsonReader &json)
{
    // Fetched outside the try blocks, so an error thrown here reaches the caller unchanged instead
    // of becoming kUserIdError.
    const JsonReader member = json.member("user_id");
    try {
        return member.int64();
    } catch (const DecodingError &) {
    }
    // Text is tried only after the number form failed: "12" gives 12, while "12a", " 12" and ""
    // end in the error below.
    try {
        if (const std::optional<qint64> parsed = decimalInteger(member.string()))
            return *parsed;
    } catch (const DecodingError &) {
    }
    member.fail(DecodingError::Kind::DataCorrupted, QString::fromLatin1(ApiToken::kUserIdError));
}

} // namespace

namespace TokenDate {

// Dates before 2001 come out negative, and milliseconds survive as the fraction.
double secondsFromReference(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch() - kReferenceUnixSeconds * 1000) / 1000.0;
}

QDateTime fromReference(const JsonReader &json)
{
    const double seconds = json.number();
    // Must come before llround, whose result is unspecified for NaN or for values too large for
    // its type.
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLargestDateSeconds)
        json.fail(DecodingError::Kind::DataCorrupted, QStringLiteral("Date out of range."));
    // Rounding, not truncating, recovers the millisecond when a fraction has no exact double. For
    // example, 1.5 becomes 1500 + 978307200000.
    const auto msecs = qint64(std::llround(seconds * 1000.0)) + kReferenceUnixSeconds * 1000;
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

} // namespace TokenDate

ApiToken ApiToken::decode(const JsonReader &json, const QDateTime &now)
{
    ApiToken token;
    token.accessToken = json.read<QString>("access_token");
    token.expiresIn = json.read<OptionalOf<qint64>>("expires_in");
    token.refreshToken = json.read<OptionalOf<QString>>("refresh_token");
    token.scope = json.read<QString>("scope");
    token.tokenType = json.read<QString>("token_type");
    token.userId = readUserId(json);
    if (token.expiresIn) {
        // A stored date wins over the one computed from now; without expires_in neither counts.
        const QDateTime computed = now.addSecs(*token.expiresIn);
        // With expires_in 3600 and now at 12:00 the computed date is 13:00. A missing or null
        // expirationDate falls back to it.
        const std::optional<JsonReader> stored = json.memberIfPresent("expirationDate");
        token.expirationDate = stored && !stored->isNull() ? TokenDate::fromReference(*stored) : computed;
    }
    return token;
}

ApiToken ApiToken::decode(QByteArrayView bytes, const QDateTime &now)
{
    const Lumora::JsonDocument document = Lumora::JsonDocument::parse(bytes);
    return decode(JsonReader(document.root()), now);
}

// Absent optionals are left out rather than written as null.
void ApiToken::encode(JsonWriter &json) const
{
    json.write("access_token", accessToken);
    json.write("token_type", tokenType);
    json.write("scope", scope);
    json.write("user_id", userId);
    if (expiresIn)
        json.write("expires_in", *expiresIn);
    if (refreshToken)
        json.write("refresh_token", *refreshToken);
    if (expirationDate)
        json.write("expirationDate", TokenDate::secondsFromReference(*expirationDate));
}

QByteArray ApiToken::encoded() const
{
    return Lumora::encodeJson<ApiToken>(*this);
}

// A token of 5 characters gives 0 and shows the mask alone, one of 12 shows 2 at each end, and
// from 24 on it is 4.
QString ApiToken::truncated(const QString &token)
{
    // Up to four characters at each end, and never more than a sixth of the token at either.
    const qsizetype shown = std::min<qsizetype>(4, token.size() / 6);
    if (shown == 0)
        return QString::fromLatin1(kMask);
    return token.left(shown) + QLatin1String(kMask) + token.right(shown);
}

QString ApiToken::truncatedAccessToken() const
{
    return truncated(accessToken);
}

QString ApiToken::truncatedRefreshToken() const
{
    // No refresh token yields a null string, not the mask, so absence can be told from a short
    // token.
    return refreshToken ? truncated(*refreshToken) : QString();
}

bool ApiToken::operator==(const ApiToken &other) const
{
    return accessToken == other.accessToken && refreshToken == other.refreshToken && scope == other.scope &&
           tokenType == other.tokenType && userId == other.userId && expiresIn == other.expiresIn &&
           expirationDate == other.expirationDate;
}

size_t qHash(const ApiToken &token, size_t seed)
{
    QtPrivate::QHashCombine combine;
    seed = combine(seed, token.accessToken);
    seed = combine(seed, token.refreshToken.value_or(QString()));
    seed = combine(seed, token.scope);
    seed = combine(seed, token.tokenType);
    seed = combine(seed, token.userId);
    seed = combine(seed, token.expiresIn.value_or(-1));
    seed = combine(seed, token.expirationDate ? token.expirationDate->toMSecsSinceEpoch() : 0);
    return seed;
}

} // namespace Quorvantix
