#include "LumoraCore/Utils/Json/JsonDocument.h"

#include "LumoraCore/Utils/Json/EncodingError.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace Lumora {

namespace {

// Brackets opened outside strings. The count needs no valid JSON: a document refused for any
// reason is reported as too deep when it nests deeper than the limit, whatever else is wrong.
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

namespace {

// Why the strict parser stopped: where, or a number too large for a double.
struct ParseFailure {
    enum class Reason { Malformed, TooDeep, OutOfRange };
    Reason reason;
    qsizetype byte;
};

// A strict JSON reader that builds the tree straight from the bytes. It accepts exactly what
// the library's own parser accepts (one value, optionally after a UTF-8 byte order mark,
// well-formed UTF-8 without control characters in strings, paired surrogates, numbers in the
// JSON grammar; a later duplicate key replaces the earlier value in the earlier place) and
// classifies numbers the same way, but reads each byte once and allocates only for the tree.
class StrictJsonParser {
    static constexpr std::size_t kObjectRoom = 8;

public:
    explicit StrictJsonParser(QByteArrayView bytes)
        : m_begin(bytes.data()), m_at(bytes.data()), m_end(bytes.data() + bytes.size())
    {
    }

    Json parseDocument()
    {
        if (m_at != m_end && byte() == 0xEF) {
            if (m_end - m_at < 3 || byteAt(1) != 0xBB || byteAt(2) != 0xBF)
                fail();
            m_at += 3;
        }
        Json root;
        skipWhitespace();
        parseValue(root, 0);
        skipWhitespace();
        if (m_at != m_end)
            fail();
        return root;
    }

private:
    unsigned char byte() const { return static_cast<unsigned char>(*m_at); }
    unsigned char byteAt(qsizetype offset) const { return static_cast<unsigned char>(m_at[offset]); }
    [[noreturn]] void fail(ParseFailure::Reason reason = ParseFailure::Reason::Malformed) const
    {
        throw ParseFailure{reason, qsizetype(m_at - m_begin) + 1};
    }

    void skipWhitespace()
    {
        while (m_at != m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }

    void expectWord(std::string_view word)
    {
        if (m_end - m_at < qsizetype(word.size()) || std::string_view(m_at, word.size()) != word)
            fail();
        m_at += word.size();
    }

    // Recursion is bounded: a container opened deeper than the limit stops the parse.
    void parseValue(Json &value, int depth)
    {
        if (m_at == m_end)
            fail();
        switch (*m_at) {
        case '{':
            parseObject(value, depth + 1);
            return;
        case '[':
            parseArray(value, depth + 1);
            return;
        case '"': {
            std::string text;
            parseString(text);
            value = Json(std::move(text));
            return;
        }
        case 't':
            expectWord("true");
            value = true;
            return;
        case 'f':
            expectWord("false");
            value = false;
            return;
        case 'n':
            expectWord("null");
            value = nullptr;
            return;
        default:
            parseNumber(value);
            return;
        }
    }

    void parseObject(Json &value, int depth)
    {
        if (depth > JsonDocument::kMaximumDepth)
            fail(ParseFailure::Reason::TooDeep);
        ++m_at;
        value = Json::object();
        Json::object_t &members = value.get_ref<Json::object_t &>();
        skipWhitespace();
        if (m_at != m_end && *m_at == '}') {
            ++m_at;
            return;
        }
        // Room for the members of a typical message object at once, rather than growing into it
        // one reallocation at a time.
        members.reserve(kObjectRoom);
        for (;;) {
            if (m_at == m_end || *m_at != '"')
                fail();
            std::string key;
            parseString(key);
            skipWhitespace();
            if (m_at == m_end || *m_at != ':')
                fail();
            ++m_at;
            skipWhitespace();
            // A later duplicate is parsed into the earlier member. The map's own find, then a
            // moved key: its emplace would copy the key.
            const auto member = members.find(key);
            Json &slot = member != members.end() ? member->second : members.emplace_back(std::move(key), Json()).second;
            parseValue(slot, depth);
            skipWhitespace();
            if (m_at == m_end)
                fail();
            if (*m_at == '}') {
                ++m_at;
                return;
            }
            if (*m_at != ',')
                fail();
            ++m_at;
            skipWhitespace();
        }
    }

    void parseArray(Json &value, int depth)
    {
        if (depth > JsonDocument::kMaximumDepth)
            fail(ParseFailure::Reason::TooDeep);
        ++m_at;
        value = Json::array();
        Json::array_t &elements = value.get_ref<Json::array_t &>();
        skipWhitespace();
        if (m_at != m_end && *m_at == ']') {
            ++m_at;
            return;
        }
        for (;;) {
            elements.emplace_back();
            parseValue(elements.back(), depth);
            skipWhitespace();
            if (m_at == m_end)
                fail();
            if (*m_at == ']') {
                ++m_at;
                return;
            }
            if (*m_at != ',')
                fail();
            ++m_at;
            skipWhitespace();
        }
    }

    static int hexDigit(char digit)
    {
        if (digit >= '0' && digit <= '9')
            return digit - '0';
        if (digit >= 'a' && digit <= 'f')
            return digit - 'a' + 10;
        if (digit >= 'A' && digit <= 'F')
            return digit - 'A' + 10;
        return -1;
    }

    // The four hex digits of a Unicode escape.
    char32_t parseCodeUnit()
    {
        if (m_end - m_at < 4)
            fail();
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexDigit(*m_at);
            if (digit < 0)
                fail();
            unit = (unit << 4) | char32_t(digit);
            ++m_at;
        }
        return unit;
    }

    static void appendUtf8(std::string &text, char32_t point)
    {
        if (point < 0x80) {
            text.push_back(char(point));
        } else if (point < 0x800) {
            text.push_back(char(0xC0 | (point >> 6)));
            text.push_back(char(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            text.push_back(char(0xE0 | (point >> 12)));
            text.push_back(char(0x80 | ((point >> 6) & 0x3F)));
            text.push_back(char(0x80 | (point & 0x3F)));
        } else {
            text.push_back(char(0xF0 | (point >> 18)));
            text.push_back(char(0x80 | ((point >> 12) & 0x3F)));
            text.push_back(char(0x80 | ((point >> 6) & 0x3F)));
            text.push_back(char(0x80 | (point & 0x3F)));
        }
    }

    void parseEscape(std::string &text)
    {
        ++m_at; // the backslash
        if (m_at == m_end)
            fail();
        const char escaped = *m_at++;
        switch (escaped) {
        case '"':
        case '\\':
        case '/':
            text.push_back(escaped);
            return;
        case 'b':
            text.push_back('\b');
            return;
        case 'f':
            text.push_back('\f');
            return;
        case 'n':
            text.push_back('\n');
            return;
        case 'r':
            text.push_back('\r');
            return;
        case 't':
            text.push_back('\t');
            return;
        case 'u':
            break;
        default:
            --m_at;
            fail();
        }
        char32_t point = parseCodeUnit();
        if (point >= 0xDC00 && point <= 0xDFFF)
            fail();
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
                fail();
            m_at += 2;
            const char32_t low = parseCodeUnit();
            if (low < 0xDC00 || low > 0xDFFF)
                fail();
            point = 0x10000 + ((point - 0xD800) << 10) + (low - 0xDC00);
        }
        appendUtf8(text, point);
    }

    // One multi-byte UTF-8 sequence, checked as RFC 3629 defines it (no overlong forms, no
    // surrogates, nothing past U+10FFFF).
    void copyUtf8Sequence(std::string &text)
    {
        const unsigned char lead = byte();
        int continuations = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            continuations = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            continuations = 2;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            continuations = 3;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            fail();
        }
        const char *start = m_at++;
        for (int i = 0; i < continuations; ++i) {
            if (m_at == m_end || byte() < low || byte() > high)
                fail();
            low = 0x80;
            high = 0xBF;
            ++m_at;
        }
        text.append(start, std::size_t(m_at - start));
    }

    // Bytes a string holds as they are: printable ASCII but the quote and the backslash.
    static constexpr std::array<bool, 256> kPlainInString = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c)
            plain[std::size_t(c)] = c != '"' && c != '\\';
        return plain;
    }();

    void parseString(std::string &text)
    {
        ++m_at; // the opening quote
        for (;;) {
            const char *run = m_at;
            while (m_at != m_end && kPlainInString[byte()])
                ++m_at;
            text.append(run, std::size_t(m_at - run));
            if (m_at == m_end)
                fail();
            const unsigned char c = byte();
            if (c == '"') {
                ++m_at;
                return;
            }
            if (c == '\\')
                parseEscape(text);
            else if (c < 0x20)
                fail();
            else
                copyUtf8Sequence(text);
        }
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Whole numbers become signed (negative) or unsigned (otherwise) integers when they fit,
    // every other number a double; a double that overflows is refused.
    void parseNumber(Json &value)
    {
        const char *start = m_at;
        bool negative = false;
        bool integral = true;
        if (*m_at == '-') {
            negative = true;
            ++m_at;
        }
        if (m_at == m_end || !isDigit(*m_at))
            fail();
        if (*m_at == '0') {
            ++m_at;
        } else {
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
        }
        if (m_at != m_end && *m_at == '.') {
            integral = false;
            ++m_at;
            if (m_at == m_end || !isDigit(*m_at))
                fail();
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            integral = false;
            ++m_at;
            if (m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (m_at == m_end || !isDigit(*m_at))
                fail();
            while (m_at != m_end && isDigit(*m_at))
                ++m_at;
        }
        if (integral) {
            if (negative) {
                std::int64_t number = 0;
                if (std::from_chars(start, m_at, number).ec == std::errc()) {
                    value = Json(number);
                    return;
                }
            } else {
                std::uint64_t number = 0;
                if (std::from_chars(start, m_at, number).ec == std::errc()) {
                    value = Json(number);
                    return;
                }
            }
        }
        // The C locale's reading, whatever the application's locale: the decimal point is a dot.
        static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        const std::string text(start, std::size_t(m_at - start));
        const double number = strtod_l(text.c_str(), nullptr, cLocale);
        if (!std::isfinite(number)) {
            m_at = start;
            fail(ParseFailure::Reason::OutOfRange);
        }
        value = Json(number);
    }

    const char *m_begin;
    const char *m_at;
    const char *m_end;
};

} // namespace

namespace {

// Containers emptied depth first, so that the library's own teardown, which moves every nested
// value onto a stack it allocates (to bound its recursion), finds nothing left to move. The
// parser bounds the depth, and with it this recursion.
void releaseDepthFirst(Json &value)
{
    if (value.is_object()) {
        Json::object_t &members = value.get_ref<Json::object_t &>();
        for (auto &member : members)
            releaseDepthFirst(member.second);
        members.clear();
    } else if (value.is_array()) {
        Json::array_t &elements = value.get_ref<Json::array_t &>();
        for (Json &element : elements)
            releaseDepthFirst(element);
        elements.clear();
    }
}

// A parsed tree, released depth first. Every message takes one in and lets it go.
struct ParsedTree {
    explicit ParsedTree(Json parsed) : root(std::move(parsed)) {}
    ParsedTree(const ParsedTree &) = delete;
    ParsedTree &operator=(const ParsedTree &) = delete;
    ~ParsedTree() { releaseDepthFirst(root); }

    Json root;
};

} // namespace

JsonDocument JsonDocument::parse(QByteArrayView bytes)
{
    try {
        auto tree = std::make_shared<ParsedTree>(StrictJsonParser(bytes).parseDocument());
        const Json *root = &tree->root;
        return JsonDocument(std::shared_ptr<const Json>(std::move(tree), root));
    } catch (const ParseFailure &failure) {
        // Whatever else is wrong, a document nested too deep is reported as such.
        if (failure.reason == ParseFailure::Reason::TooDeep || nestsDeeperThan(bytes, kMaximumDepth))
            throw DecodingError(
                DecodingError::Kind::DataCorrupted, {},
                QStringLiteral("The given data was not valid JSON (nested deeper than %1 levels).").arg(kMaximumDepth));
        if (failure.reason == ParseFailure::Reason::OutOfRange)
            throw DecodingError(DecodingError::Kind::DataCorrupted, {},
                                QStringLiteral("The given data was not valid JSON (a number out of range)."));
        throw DecodingError(DecodingError::Kind::DataCorrupted, {},
                            QStringLiteral("The given data was not valid JSON (byte %1).").arg(failure.byte));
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
