#pragma once

#include "LumoraCore/Utils/Json/JsonCoding.h"

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

namespace Lumora {

// One parsed message. The header pass and the body pass of a reply or signal both decode
// from the same JsonDocument, so the bytes are parsed once.
class JsonDocument {
public:
    // Arrays and objects nested deeper than this are refused; the engine's messages nest a
    // handful of levels.
    static constexpr int kMaximumDepth = 512;

    // Throws DecodingError (dataCorrupted, empty path) when the bytes are not JSON or nest
    // deeper than kMaximumDepth.
    static JsonDocument parse(QByteArrayView bytes);

    template <class C>
    Decoded<C> decode() const
    {
        return JsonReader(*m_root).as<C>();
    }

    const Json &root() const { return *m_root; }

private:
    explicit JsonDocument(std::shared_ptr<const Json> root) : m_root(std::move(root)) {}

    std::shared_ptr<const Json> m_root;
};

namespace JsonOutput {
// Writes one value into a fresh tree; out of line so that only JsonDocument.cpp builds trees.
using WriteValue = void (*)(const void *value, JsonWriter &writer);
QByteArray encode(WriteValue write, const void *value);
QString describe(WriteValue write, const void *value);
} // namespace JsonOutput

template <class C>
QByteArray encodeJson(const Decoded<C> &value)
{
    return JsonOutput::encode(
        [](const void *written, JsonWriter &writer) { writer.encode<C>(*static_cast<const Decoded<C> *>(written)); },
        &value);
}

template <class C>
Decoded<C> decodeJson(QByteArrayView bytes)
{
    return JsonDocument::parse(bytes).decode<C>();
}

// The text form of a value for descriptions and logs: Base64 fields in clear, byte buffers
// by size, secrets redacted. Never fails: a value the writer refuses shows as a marker.
template <class C>
QString describeJson(const Decoded<C> &value)
{
    return JsonOutput::describe(
        [](const void *written, JsonWriter &writer) { writer.encode<C>(*static_cast<const Decoded<C> *>(written)); },
        &value);
}

} // namespace Lumora
