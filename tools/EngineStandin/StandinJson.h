#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

// The stand-in's JSON in and out. The world lives in Qt's JSON classes, which keep a whole
// number exactly only within qint64: parsed by Qt, a larger UInt64 of the wire (a size, the build
// version) turns into a rounded double. So bytes are read and written through the project's
// exact JSON tree, and in the Qt tree such a number is kept as its decimal text behind a marker,
// which is written back as the number it was.
namespace LumoraStandin::StandinJson {

// The object the bytes hold, or nothing when they are not JSON or not an object.
std::optional<QJsonObject> parseObject(const QByteArray &bytes);
// Compact JSON of the object, every number exact.
QByteArray serialize(const QJsonObject &object);

// A whole number above qint64 as the world keeps it (a plain integer below).
QJsonValue unsignedValue(quint64 value);
// The value as a UInt64: a whole number in range or a kept large one; nothing otherwise.
std::optional<quint64> toUnsigned(const QJsonValue &value);

} // namespace LumoraStandin::StandinJson
