#pragma once

#include "LumoraCore/Utils/Json/JsonReader.h"
#include "LumoraCore/Utils/Json/JsonWriter.h"

#include <QList>
#include <QString>

#include <concepts>
#include <optional>

// The codings every wire record is built from. A record declares itself with
//
//     struct AccountInfo {
//         qint32 dbId = 0;
//         QString name;
//         static AccountInfo decode(const JsonReader &json)
//         {
//             return {json.read<qint32>("dbId"), json.read<Base64CodedString>("name")};
//         }
//         void encode(JsonWriter &json) const
//         {
//             json.write("dbId", dbId);
//             json.write<Base64CodedString>("name", name);
//         }
//     };
//
// Braced initialisation reads the keys in declaration order, so the first missing key of a
// record is the one reported. Nested records, ListOf<C>, OptionalOf<C>, the Base64 codings
// and the engine enumerations all go through the same read<C>/write<C>.

namespace Lumora {

// A JSON array whose elements use coding C; decodes to QList<Decoded<C>>. One bad element
// fails the whole list.
template <class C>
struct ListOf;

template <class C>
struct OptionalOf {
    using Wrapped = C;
};

template <class T>
concept JsonDecodableRecord = requires(const JsonReader &json)
{
    {
        T::decode(json)
        } -> std::same_as<T>;
};

template <class T>
concept JsonEncodableRecord = requires(const T &value, JsonWriter &json)
{
    value.encode(json);
};

template <class T>
requires JsonDecodableRecord<T> || JsonEncodableRecord<T>
struct JsonCoding<T> {
    using Value = T;
    static T decode(const JsonReader &json) requires JsonDecodableRecord<T> { return T::decode(json); }
    static void encode(JsonWriter &json, const T &value) requires JsonEncodableRecord<T>
    {
        json.beginObject(); // a record without fields is still an object
        value.encode(json);
    }
};

template <>
struct JsonCoding<qint32> {
    using Value = qint32;
    static qint32 decode(const JsonReader &json) { return json.int32(); }
    static void encode(JsonWriter &json, qint32 value) { json.setInt32(value); }
};

template <>
struct JsonCoding<qint64> {
    using Value = qint64;
    static qint64 decode(const JsonReader &json) { return json.int64(); }
    static void encode(JsonWriter &json, qint64 value) { json.setInt64(value); }
};

template <>
struct JsonCoding<quint64> {
    using Value = quint64;
    static quint64 decode(const JsonReader &json) { return json.uint64(); }
    static void encode(JsonWriter &json, quint64 value) { json.setUInt64(value); }
};

template <>
struct JsonCoding<double> {
    using Value = double;
    static double decode(const JsonReader &json) { return json.number(); }
    static void encode(JsonWriter &json, double value) { json.setDouble(value); }
};

template <>
struct JsonCoding<bool> {
    using Value = bool;
    static bool decode(const JsonReader &json) { return json.boolean(); }
    static void encode(JsonWriter &json, bool value) { json.setBool(value); }
};

// A plain JSON string. Engine bodies carry their texts as Base64CodedString instead.
template <>
struct JsonCoding<QString> {
    using Value = QString;
    static QString decode(const JsonReader &json) { return json.string(); }
    static void encode(JsonWriter &json, const QString &value) { json.setString(value); }
};

template <class C>
struct JsonCoding<ListOf<C>> {
    using Value = QList<Decoded<C>>;
    static Value decode(const JsonReader &json)
    {
        Value values;
        values.reserve(qsizetype(json.elementCount()));
        json.forEachElement([&values](const JsonReader &element) { values.append(element.as<C>()); });
        return values;
    }
    static void encode(JsonWriter &json, const Value &values)
    {
        json.beginArray();
        for (const auto &value : values) {
            JsonWriter element = json.appendElement();
            JsonCoding<C>::encode(element, value);
        }
    }
};

// Reached only for a present, non-null value; JsonReader::read and JsonWriter::write handle
// absence.
template <class C>
struct JsonCoding<OptionalOf<C>> {
    using Value = std::optional<Decoded<C>>;
    static Value decode(const JsonReader &json)
    {
        if (json.isNull())
            return std::nullopt;
        return json.as<C>();
    }
    static void encode(JsonWriter &json, const Value &value)
    {
        if (value)
            JsonCoding<C>::encode(json, *value);
    }
};

} // namespace Lumora
