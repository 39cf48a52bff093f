#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Lumora {

// Standard Base64 (RFC 4648 alphabet, "=" padding, one line) of texts and bytes, decoded
// strictly: white space, the URL-safe alphabet and missing padding are refused, and text
// must be valid UTF-8 (never repaired).
class Base64Helper {
public:
    static constexpr const char *kInvalidBase64String = "Invalid base64 string";
    static constexpr const char *kInvalidBase64Data = "Invalid base64 string for Data";
    static constexpr const char *kInvalidURL = "Invalid URL after base64 decoding";
    static constexpr const char *kInvalidHexColor = "Invalid hex color after base64 decoding";

    // Base64 of the text's UTF-8 bytes.
    static QString encode(const QString &text);
    // Throws DecodingError (dataCorrupted, empty coding path, kInvalidBase64String) when the
    // text is not strict Base64 or its bytes are not UTF-8.
    static QString decode(const QString &base64);

    static QString encodeBytes(const QByteArray &bytes);
    static std::optional<QByteArray> decodeBytes(const QString &base64);
    static std::optional<QString> decodeUtf8(const QByteArray &bytes);
};

} // namespace Lumora
