/*
 * Carries the JSON body of a token deletion's answer, with decoding, encoding, equality and
 * hashing over the same three values. The error and data members are optional both in memory and
 * on the wire.
 */
#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

#include <optional>

namespace Quorvantix {

// The body of an answer to a token deletion.
struct ApiDeleteToken {
    QString result;
    std::optional<QString> error;
    std::optional<bool> data;

    static ApiDeleteToken decode(const Lumora::JsonReader &json)
    {
        return {json.read<QString>("result"), json.read<Lumora::OptionalOf<QString>>("error"),
                json.read<Lumora::OptionalOf<bool>>("data")};
    }
    void encode(Lumora::JsonWriter &json) const
    {
        json.write("result", result);
        json.write<Lumora::OptionalOf<QString>>("error", error);
        json.write<Lumora::OptionalOf<bool>>("data", data);
    }

    bool operator==(const ApiDeleteToken &) const = default;
};

inline size_t qHash(const ApiDeleteToken &value, size_t seed = 0)
{
    // Presence is hashed beside each value, so a missing error and an empty one feed different
    // input, as do missing data and false.
    return qHashMulti(seed, value.result, value.error.value_or(QString()), value.error.has_value(),
                      value.data.value_or(false), value.data.has_value());
}

} // namespace Quorvantix
