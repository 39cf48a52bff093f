/*
 * Carries the JSON body with which the token endpoint refuses a request: an error text and an
 * optional description. The token client decodes it for statuses outside 200 to 299 and uses the
 * error text as the domain of the failure.
 */
#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QString>

#include <optional>

namespace Quorvantix {

// The body of a refused token request.
struct LoginApiError {
    QString error;
    std::optional<QString> errorDescription;

    static LoginApiError decode(const Lumora::JsonReader &json)
    {
        return {json.read<QString>("error"), json.read<Lumora::OptionalOf<QString>>("error_description")};
    }
    void encode(Lumora::JsonWriter &json) const
    {
        json.write("error", error);
        json.write<Lumora::OptionalOf<QString>>("error_description", errorDescription);
    }

    bool operator==(const LoginApiError &) const = default;
};

inline size_t qHash(const LoginApiError &value, size_t seed = 0)
{
    // Hashing presence separately keeps a missing description distinct from an empty one.
    return qHashMulti(seed, value.error, value.errorDescription.value_or(QString()),
                      value.errorDescription.has_value());
}

} // namespace Quorvantix
