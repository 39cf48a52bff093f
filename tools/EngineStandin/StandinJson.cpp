#include "tools/EngineStandin/StandinJson.h"

#include "LumoraCore/Utils/Json/DecodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <QCborValue>
#include <QJsonArray>

#include <limits>

namespace LumoraStandin::StandinJson {

namespace {

using Lumora::Json;

// No wire text starts with a NUL: texts are Base64-coded, ids and paths are plain names.
const QString &marker()
{
    // The leading NUL is part of the string's length, because QStringLiteral takes the size from
    // the literal. startsWith() and the mid() in toUnsigned() depend on that.
    static const QString text = QStringLiteral("\u0000uint64:");
    return text;
}

QJsonValue fromTree(const Json &node)
{
    switch (node.type()) {
    case Json::value_t::object: {
        QJsonObject object;
        for (const auto &[key, member] : node.items())
            object.insert(QString::fromStdString(key), fromTree(member));
        return object;
    }
    case Json::value_t::array: {
        QJsonArray array;
        for (const Json &element : node)
            array.append(fromTree(element));
        return array;
    }
    case Json::value_t::string:
        return QString::fromStdString(node.get_ref<const std::string &>());
    case Json::value_t::boolean:
        return node.get<bool>();
    case Json::value_t::number_integer:
        return static_cast<qint64>(node.get<std::int64_t>());
    // Values above the qint64 range come back from here as marked strings, not as numbers.
    case Json::value_t::number_unsigned:
        return unsignedValue(node.get<std::uint64_t>());
    case Json::value_t::number_float:
        return node.get<double>();
    default:
        return QJsonValue::Null;
    }
}

Json toTree(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Object: {
        Json object = Json::object();
        const QJsonObject members = value.toObject();
        for (auto member = members.begin(); member != members.end(); ++member)
            object[member.key().toStdString()] = toTree(member.value());
        return object;
    }
    case QJsonValue::Array: {
        Json array = Json::array();
        for (const QJsonValue &element : value.toArray())
            array.push_back(toTree(element));
        return array;
    }
    case QJsonValue::String:
        // The marker must be tested before the text is written, or a large number would leave as a
        // quoted string. Ordinary text gives nothing here and is written unchanged.
        if (const auto large = toUnsigned(value))
            return Json(static_cast<std::uint64_t>(*large));
        return Json(value.toString().toStdString());
    case QJsonValue::Bool:
        return Json(value.toBool());
    case QJsonValue::Double: {
        // Qt keeps whole numbers as integers behind the same type; write them without a fraction.
        const QCborValue number = QCborValue::fromJsonValue(value);
        if (number.isInteger())
            return Json(static_cast<std::int64_t>(number.toInteger()));
        return Json(value.toDouble());
    }
    default:
        return Json(nullptr);
    }
}

} // namespace

std::optional<QJsonObject> parseObject(const QByteArray &bytes)
{
    try {
        const Lumora::JsonDocument document = Lumora::JsonDocument::parse(bytes);
        // Valid JSON with another root, such as [1], is refused like broken input. Only decoding
        // errors are caught; other exceptions pass through.
        if (!document.root().is_object())
            return std::nullopt;
        return fromTree(document.root()).toObject();
    } catch (const Lumora::DecodingError &) {
        return std::nullopt;
    }
}

QByteArray serialize(const QJsonObject &object)
{
    return Lumora::serializeJson(toTree(object));
}

QJsonValue unsignedValue(quint64 value)
{
    // 9223372036854775807 is the last value kept as an integer; 9223372036854775808 becomes the
    // marker followed by its digits.
    if (value <= quint64(std::numeric_limits<qint64>::max()))
        return static_cast<qint64>(value);
    return marker() + QString::number(value);
}

std::optional<quint64> toUnsigned(const QJsonValue &value)
{
    if (value.isString()) {
        const QString text = value.toString();
        if (!text.startsWith(marker()))
            return std::nullopt;
        bool ok = false;
        const quint64 number = QStringView(text).mid(marker().size()).toULongLong(&ok);
        // Marked text whose digits are missing or exceed 64 bits, such as 18446744073709551616,
        // yields nothing.
        return ok ? std::optional<quint64>(number) : std::nullopt;
    }
    const QCborValue number = QCborValue::fromJsonValue(value);
    // 0 and 7 pass; -1, 2.5, booleans and null yield nothing.
    if (!number.isInteger() || number.toInteger() < 0)
        return std::nullopt;
    return static_cast<quint64>(number.toInteger());
}

} // namespace LumoraStandin::StandinJson
