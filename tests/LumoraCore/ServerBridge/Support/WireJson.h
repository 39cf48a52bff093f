#pragma once

#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Small helpers for tests of wire records.
namespace WireJson {

// The Base64 of a text's UTF-8 bytes, as the engine writes it.
inline std::string b64(const QString &text)
{
    return text.toUtf8().toBase64().toStdString();
}

// A record's encoding, parsed back for inspection.
template <class Record>
nlohmann::ordered_json encoded(const Record &record)
{
    const QByteArray bytes = Lumora::encodeJson<Record>(record);
    return nlohmann::ordered_json::parse(bytes.begin(), bytes.end());
}

inline std::vector<std::string> keysOf(const nlohmann::ordered_json &object)
{
    std::vector<std::string> keys;
    for (const auto &[key, value] : object.items())
        keys.push_back(key);
    return keys;
}

template <class Record>
Record decoded(const nlohmann::ordered_json &json)
{
    return Lumora::decodeJson<Record>(QByteArray::fromStdString(json.dump()));
}

} // namespace WireJson
