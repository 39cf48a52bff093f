#pragma once

#include "LumoraCore/Models/DTOs/HexColor.h"
#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QUrl>

// The Base64 field codings of engine bodies. A field keeps its plain value in the record and
// names its coding when it is read or written:
//     json.read<Base64CodedString>("name")          json.write<Base64CodedString>("name", name)
// Descriptions (JsonWriter::Purpose::Description) show texts, URLs and colours in clear and
// byte buffers by their size.

namespace Lumora {

// Text as one JSON string holding the Base64 of its UTF-8 bytes.
struct Base64CodedString {};
// A list of texts, each coded as Base64CodedString; the first bad element fails the list.
using Base64CodedStrings = ListOf<Base64CodedString>;
// A table of texts: keys in clear as member names, values coded as Base64CodedString.
struct Base64CodedStringDictionary {};
// Bytes as one JSON string holding their Base64.
struct Base64CodedData {};
// A URL as Base64CodedString of its encoded form.
struct Base64CodedURL {};
// A colour as Base64CodedString of its "#rrggbb" text.
struct Base64CodedColor {};

template <>
struct JsonCoding<Base64CodedString> {
    using Value = QString;
    static QString decode(const JsonReader &json);
    static void encode(JsonWriter &json, const QString &value);
};

template <>
struct JsonCoding<Base64CodedStringDictionary> {
    using Value = QMap<QString, QString>;
    static Value decode(const JsonReader &json);
    static void encode(JsonWriter &json, const Value &value);
};

template <>
struct JsonCoding<Base64CodedData> {
    using Value = QByteArray;
    static QByteArray decode(const JsonReader &json);
    static void encode(JsonWriter &json, const QByteArray &value);
};

template <>
struct JsonCoding<Base64CodedURL> {
    using Value = QUrl;
    static QUrl decode(const JsonReader &json);
    static void encode(JsonWriter &json, const QUrl &value);
};

template <>
struct JsonCoding<Base64CodedColor> {
    using Value = HexColor;
    static HexColor decode(const JsonReader &json);
    static void encode(JsonWriter &json, const HexColor &value);
};

} // namespace Lumora
