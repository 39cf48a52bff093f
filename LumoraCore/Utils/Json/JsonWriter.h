#pragma once

#include "LumoraCore/Utils/Json/JsonReader.h"

#include <QString>

#include <string_view>
#include <type_traits>

namespace Lumora {

// Builds one JSON value. Records write their members in declaration order with write();
// members are kept in the order written.
//
// A writer has a purpose: Wire writes what travels to the engine; Description writes the
// text form used in descriptions and log lines, where Base64 fields are shown in clear,
// byte buffers by their size, and fields written with writeSecret() as a fixed marker.
class JsonWriter {
public:
    enum class Purpose { Wire, Description };

    // Written in place of a secret field's value in descriptions.
    static constexpr const char *kRedacted = "<redacted>";

    JsonWriter(Json &node, Purpose purpose) : m_node(&node), m_purpose(purpose) {}

    // Writes `value` under `key` with coding C (by default the value's own type).
    template <class C = void, class V>
    void write(std::string_view key, const V &value)
    {
        using Coding = std::conditional_t<std::is_void_v<C>, V, C>;
        static_assert(std::is_convertible_v<const V &, const Decoded<Coding> &>, "value does not match the coding");
        if constexpr (isOptionalCoding<Coding>) {
            if (!value)
                return;
        }
        JsonWriter child = member(key);
        JsonCoding<Coding>::encode(child, value);
    }

    // Like write(), but descriptions show kRedacted instead of the value.
    template <class C = void, class V>
    void writeSecret(std::string_view key, const V &value)
    {
        if (isDescription())
            member(key).setString(QLatin1String(kRedacted));
        else
            write<C>(key, value);
    }

    // Writes this value with coding C.
    template <class C>
    void encode(const Decoded<C> &value)
    {
        JsonCoding<C>::encode(*this, value);
    }

    bool isDescription() const { return m_purpose == Purpose::Description; }

    void setInt32(qint32 value);
    void setInt64(qint64 value);
    void setUInt64(quint64 value);
    void setDouble(double value); // throws EncodingError when not finite
    void setBool(bool value);
    void setString(const QString &value);

    void beginObject();
    void beginArray();
    JsonWriter member(std::string_view key);
    JsonWriter appendElement();

private:
    Json *m_node;
    Purpose m_purpose;
};

} // namespace Lumora
