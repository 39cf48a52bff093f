#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "LumoraCore/Utils/Json/EncodingError.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <vector>

namespace Lumora {

namespace {

// Builds the tree as the parser reads, one pass over the bytes. Members and elements wait on
// stacks until their object or array closes, which is then made once with room for exactly
// them; opening one level deeper than the limit stops the parsing there, before anything goes
// deeper: building, copying and walking a tree go one call deeper per level.
class TreeBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    // The stacks keep their room from one document to the next.
    static TreeBuilder &forThisThread(std::size_t maximumDepth)
    {
        thread_local TreeBuilder builder;
        builder.m_maximumDepth = maximumDepth;
        builder.m_values.clear();
        builder.m_keys.clear();
        builder.m_open.clear();
        return builder;
    }

    bool null() { return add(Json(nullptr)); }
    bool boolean(bool value) { return add(Json(value)); }
    bool number_integer(number_integer_t value) { return add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return add(Json(value)); }
    bool number_float(number_float_t value, const string_t &) { return add(Json(value)); }
    bool string(string_t &value) { return add(Json(std::move(value))); }
    bool binary(binary_t &value) { return add(Json::binary(std::move(value))); }
    bool key(string_t &name)
    {
        m_keys.push_back(std::move(name));
        return true;
    }
    bool start_object(std::size_t) { return open(); }
    bool start_array(std::size_t) { return open(); }

    bool end_object()
    {
        const Open open = close();
        Json object(Json::value_t::object);
        auto &members = object.get_ref<Json::object_t &>();
        members.reserve(m_values.size() - open.firstValue);
        // A repeated name keeps its first place and takes the last value, as in the parser's own
        // tree.
        for (std::size_t value = open.firstValue, key = open.firstKey; value < m_values.size(); ++value, ++key)
            members[std::move(m_keys[key])] = std::move(m_values[value]);
        m_keys.resize(open.firstKey);
        return closeWith(open, std::move(object));
    }

    bool end_array()
    {
        const Open open = close();
        Json array(Json::value_t::array);
        auto &elements = array.get_ref<Json::array_t &>();
        elements.reserve(m_values.size() - open.firstValue);
        for (std::size_t value = open.firstValue; value < m_values.size(); ++value)
            elements.push_back(std::move(m_values[value]));
        return closeWith(open, std::move(array));
    }

    template <class Exception>
    bool parse_error(std::size_t, const std::string &, const Exception &error)
    {
        throw error;
    }

    Json root() { return std::move(m_values.front()); }

private:
    struct Open {
        std::size_t firstValue = 0;
        std::size_t firstKey = 0;
    };

    TreeBuilder() = default;

    bool add(Json value)
    {
        m_values.push_back(std::move(value));
        return true;
    }
    bool open()
    {
        if (m_open.size() >= m_maximumDepth)
            return false;
        m_open.push_back(Open{m_values.size(), m_keys.size()});
        return true;
    }
    Open close()
    {
        const Open open = m_open.back();
        m_open.pop_back();
        return open;
    }
    bool closeWith(const Open &open, Json value)
    {
        m_values.resize(open.firstValue);
        return add(std::move(value));
    }

    std::size_t m_maximumDepth = 0;
    std::vector<Json> m_values;
    std::vector<string_t> m_keys;
    std::vector<Open> m_open;
};

} // namespace

JsonDocument JsonDocument::parse(QByteArrayView bytes)
{
    TreeBuilder &builder = TreeBuilder::forThisThread(kMaximumDepth);
    try {
        // Stopped only by a level too deep; what is not JSON throws.
        if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder))
            throw DecodingError(
                DecodingError::Kind::DataCorrupted, {},
                QStringLiteral("The given data was not valid JSON (nested deeper than %1 levels).").arg(kMaximumDepth));
        return JsonDocument(std::make_shared<const Json>(builder.root()));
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
