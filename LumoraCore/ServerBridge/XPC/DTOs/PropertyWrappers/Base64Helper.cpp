/*
 * Encodes with Qt but decodes by hand, since every character and the padding have to be checked.
 * Text decoding chains the byte decoder and the UTF-8 check, and turns a failure of either into
 * one DecodingError.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Helper.h"

#include "LumoraCore/Extensions/StringExtensions.h"
#include "LumoraCore/Utils/Json/DecodingError.h"

namespace Lumora {

namespace {

// Gives the 6-bit value of a Base64 character, or -1 for any other, including "=".
int sextet(char16_t c)
{
    if (c >= u'A' && c <= u'Z')
        return c - u'A';
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

} // namespace

QString Base64Helper::encode(const QString &text)
{
    return encodeBytes(text.toUtf8());
}

QString Base64Helper::decode(const QString &base64)
{
    if (const std::optional<QByteArray> bytes = decodeBytes(base64)) {
        if (std::optional<QString> text = decodeUtf8(*bytes))
            return *text;
    }
    throw DecodingError(DecodingError::Kind::DataCorrupted, {}, QString::fromLatin1(kInvalidBase64String));
}

QString Base64Helper::encodeBytes(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

std::optional<QByteArray> Base64Helper::decodeBytes(const QString &base64)
{
    const qsizetype length = base64.size();
    // Beyond refusing cut input, this ensures that non-empty text has at least four characters, so
    // the look at length - 2 below stays in range. Empty text passes and gives empty bytes.
    if (length % 4 != 0)
        return std::nullopt;
    qsizetype padding = 0;
    if (length > 0 && base64[length - 1] == u'=')
        padding = base64[length - 2] == u'=' ? 2 : 1;

    QByteArray bytes;
    bytes.reserve(length / 4 * 3);
    quint32 buffer = 0;
    int bits = 0;
    // "TWE=" has padding 1 and yields 19, 22 and 4: 12 bits give "M" and leave 4, then 10 bits
    // give "a" and leave 2, which are dropped. An "=" before the padding is refused by sextet().
    for (qsizetype i = 0; i < length - padding; ++i) {
        const int value = sextet(base64[i].unicode());
        if (value < 0)
            return std::nullopt;
        buffer = (buffer << 6) | quint32(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.append(char((buffer >> bits) & 0xff));
        }
    }
    return bytes;
}

std::optional<QString> Base64Helper::decodeUtf8(const QByteArray &bytes)
{
    return utf8Text(bytes);
}

} // namespace Lumora
