#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "LumoraCore/Utils/Json/EncodingError.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

namespace Lumora {

namespace {

// Brackets opened outside strings, counted before any tree is built: building, copying and
// walking a tree go one call deeper per level, so a hostile document must not reach them. The
// count needs no valid JSON; whatever else is wrong is left to the parser.
bool nestsDeeperThan(QByteArrayView bytes, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char byte : bytes) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (byte == '\\')
                escaped = true;
            else if (byte == '"')
                inString = false;
            continue;
        }
        switch (byte) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > limit)
                return true;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace

JsonDocument JsonDocument::parse(QByteArrayView bytes)
{
    if (nestsDeeperThan(bytes, kMaximumDepth))
        throw DecodingError(
            DecodingError::Kind::DataCorrupted, {},
            QStringLiteral("The given data was not valid JSON (nested deeper than %1 levels).").arg(kMaximumDepth));
    try {
        auto root = std::make_shared<Json>(Json::parse(bytes.begin(), bytes.end()));
        return JsonDocument(std::move(root));
    } catch (const Json::parse_error &error) {
        // The parser's own message quotes the text it choked on; keep only the position.
        throw DecodingError(DecodingError::Kind::DataCorrupted, {},
                            QStringLiteral("The given data was not valid JSON (byte %1).").arg(error.byte));
    } catch (const Json::exception &) {
        // A number too large for a double ("1e400") is refused by the parser with another error.
        throw DecodingError(DecodingError::Kind::DataCorrupted, {},
                            QStringLiteral("The given data was not valid JSON (a number out of range)."));
    }
}

QByteArray serializeJson(const Json &value)
{
    try {
        const std::string text = value.dump(-1, ' ', false, Json::error_handler_t::strict);
        return QByteArray(text.data(), qsizetype(text.size()));
    } catch (const Json::type_error &) {
        throw EncodingError(QStringLiteral("Unable to encode text that is not valid UTF-8."));
    }
}

namespace JsonOutput {

QByteArray encode(WriteValue write, const void *value)
{
    Json root;
    JsonWriter writer(root, JsonWriter::Purpose::Wire);
    write(value, writer);
    return serializeJson(root);
}

QString describe(WriteValue write, const void *value)
{
    Json root;
    JsonWriter writer(root, JsonWriter::Purpose::Description);
    try {
        write(value, writer);
    } catch (const std::exception &) {
        return QStringLiteral("<not describable>");
    }
    return QString::fromUtf8(serializeJson(root));
}

} // namespace JsonOutput

} // namespace Lumora
