/*
 * Implements the Base64 field codings on top of Base64Helper, which does the conversion and the
 * strict checks. Decoding goes from the JSON string to bytes or text, and then to a URL or colour
 * where the field needs one. Encoding runs the other way, except that a writer in description mode
 * gets a readable form that cannot be decoded again.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"

#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Helper.h"

namespace Lumora {

namespace {

// Shared by the text-based codings, so that the choice between clear text and Base64 is made in
// one place.
void writeText(JsonWriter &json, const QString &text)
{
    json.setString(json.isDescription() ? text : Base64Helper::encode(text));
}

} // namespace

QString JsonCoding<Base64CodedString>::decode(const JsonReader &json)
{
    return Base64Helper::decode(json.string());
}

void JsonCoding<Base64CodedString>::encode(JsonWriter &json, const QString &value)
{
    writeText(json, value);
}

QMap<QString, QString> JsonCoding<Base64CodedStringDictionary>::decode(const JsonReader &json)
{
    QMap<QString, QString> table;
    json.forEachMember([&table](const QString &key, const JsonReader &value) {
        // A bad value throws out of the loop, so no partial table is returned. Should a key come
        // twice, insert() keeps the later value.
        table.insert(key, Base64Helper::decode(value.string()));
    });
    return table;
}

void JsonCoding<Base64CodedStringDictionary>::encode(JsonWriter &json, const QMap<QString, QString> &value)
{
    json.beginObject();
    for (auto it = value.cbegin(); it != value.cend(); ++it) {
        JsonWriter member = json.member(it.key().toStdString());
        writeText(member, it.value());
    }
}

QByteArray JsonCoding<Base64CodedData>::decode(const JsonReader &json)
{
    std::optional<QByteArray> bytes = Base64Helper::decodeBytes(json.string());
    // The helper returns an empty optional here instead of throwing, so the failure is raised
    // through the reader. The dereference below relies on fail() not returning.
    if (!bytes)
        json.fail(DecodingError::Kind::DataCorrupted, QString::fromLatin1(Base64Helper::kInvalidBase64Data));
    return *bytes;
}

void JsonCoding<Base64CodedData>::encode(JsonWriter &json, const QByteArray &value)
{
    json.setString(json.isDescription() ? QStringLiteral("<%1 bytes>").arg(value.size())
                                        : Base64Helper::encodeBytes(value));
}

QUrl JsonCoding<Base64CodedURL>::decode(const JsonReader &json)
{
    const QString text = Base64Helper::decode(json.string());
    // StrictMode keeps QUrl from repairing malformed input, which its default tolerant mode would
    // try to do.
    QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid())
        json.fail(DecodingError::Kind::DataCorrupted, QString::fromLatin1(Base64Helper::kInvalidURL));
    return url;
}

void JsonCoding<Base64CodedURL>::encode(JsonWriter &json, const QUrl &value)
{
    // The encoded form is pure ASCII, with other characters percent-encoded: "é" in a path becomes
    // "%C3%A9" before Base64 is applied.
    writeText(json, QString::fromUtf8(value.toEncoded()));
}

HexColor JsonCoding<Base64CodedColor>::decode(const JsonReader &json)
{
    std::optional<HexColor> color = HexColor::fromHex(Base64Helper::decode(json.string()));
    if (!color)
        json.fail(DecodingError::Kind::DataCorrupted, QString::fromLatin1(Base64Helper::kInvalidHexColor));
    return *color;
}

void JsonCoding<Base64CodedColor>::encode(JsonWriter &json, const HexColor &value)
{
    writeText(json, value.description());
}

} // namespace Lumora
