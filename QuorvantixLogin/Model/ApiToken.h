#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace Quorvantix {

// A token of the login service as its token endpoint answers it. Decoding needs the time of
// decoding (an expiry given in seconds becomes a date), so it is not a plain record.
struct ApiToken {
    static constexpr const char *kUserIdError = "user_id is not an Int or String convertible to Int";
    // Shown between the two ends of a masked token, or alone for a short one.
    static constexpr const char *kMask = "-*****-";

    QString accessToken;
    std::optional<QString> refreshToken;
    QString scope;
    QString tokenType;
    qint64 userId = 0;
    std::optional<qint64> expiresIn;
    std::optional<QDateTime> expirationDate;

    // Throws Lumora::DecodingError.
    static ApiToken decode(const Lumora::JsonReader &json, const QDateTime &now);
    static ApiToken decode(QByteArrayView bytes, const QDateTime &now);
    void encode(Lumora::JsonWriter &json) const;
    QByteArray encoded() const;

    // For logs and display: a few characters of each end around kMask, at most four and never
    // more than a third of the token in all; a token too short to spare one is masked whole.
    QString truncatedAccessToken() const;
    QString truncatedRefreshToken() const;
    static QString truncated(const QString &token);

    bool operator==(const ApiToken &other) const;
};

size_t qHash(const ApiToken &token, size_t seed = 0);

// Dates travel as seconds since 1 January 2001 00:00:00 UTC.
namespace TokenDate {
double secondsFromReference(const QDateTime &date);
// Throws Lumora::DecodingError (through json) when the number is no representable date.
QDateTime fromReference(const Lumora::JsonReader &json);
} // namespace TokenDate

} // namespace Quorvantix
