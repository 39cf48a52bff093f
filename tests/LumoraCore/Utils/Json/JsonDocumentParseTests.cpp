#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Found by the wire fuzzer: the parser refuses such numbers with an error of its own, which
// must end as a decoding error like any other malformed document.
TEST(JsonDocumentParseTest, ANumberBeyondADoubleIsADecodingError)
{
    for (const char *text : {R"({"nbFiles": 11e400})", "[1e400]", "-1e999"}) {
        try {
            JsonDocument::parse(QByteArray(text));
            ADD_FAILURE() << text << " parsed";
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::DataCorrupted) << text;
            EXPECT_TRUE(error.codingPath().isEmpty());
        }
    }
}

// One value inside `depth` arrays or objects.
QByteArray nested(const QByteArray &open, const QByteArray &close, int depth)
{
    return open.repeated(depth) + "0" + close.repeated(depth);
}

// An engine that nests its reply a hundred thousand levels deep must get a decoding error, not
// exhaust the stack while the tree is built, walked or copied.
TEST(JsonDocumentParseTest, DocumentsNestedDeeperThanTheLimitAreRefusedBeforeATreeIsBuilt)
{
    struct Row {
        QByteArray open;
        QByteArray close;
        int depth;
        bool accepted;
    };
    const Row rows[] = {
        {"[", "]", 100000, false},      {R"({"a":)", "}", 100000, false}, {"[", "]", 512, true},
        {"[", "]", 513, false},         {R"({"a":)", "}", 512, true},     {R"({"a":)", "}", 513, false},
        {R"([{"a":)", "}]", 256, true}, {R"([{"a":)", "}]", 257, false},
    };
    for (const Row &row : rows) {
        const QByteArray text = nested(row.open, row.close, row.depth);
        SCOPED_TRACE(testing::Message() << row.open.constData() << " x " << row.depth);
        try {
            JsonDocument::parse(text);
            EXPECT_TRUE(row.accepted);
        } catch (const DecodingError &error) {
            EXPECT_FALSE(row.accepted);
            EXPECT_EQ(error.kind(), DecodingError::Kind::DataCorrupted);
            EXPECT_TRUE(error.codingPath().isEmpty());
            EXPECT_EQ(error.debugDescription(), "The given data was not valid JSON (nested deeper than 512 levels).");
        }
    }
}

// Brackets in strings, after an escaped quote or an escaped backslash, are text and nest nothing.
TEST(JsonDocumentParseTest, BracketsInsideStringsDoNotCountAsNesting)
{
    const QByteArray brackets(1000, '[');
    const QByteArray text = R"(["\")" + brackets + R"(", "\\", ")" + brackets + R"(", )" + nested("[", "]", 510) + "]";
    const JsonDocument document = JsonDocument::parse(text);
    EXPECT_EQ(JsonReader(document.root()).elementCount(), 4u);
}

// What the parser accepts and how it reads it: a later duplicate key replaces the value in the
// earlier place, escapes and paired surrogates become UTF-8, whole numbers that fit stay integers
// (signed only when negative), and every malformed text, number or UTF-8 sequence is refused.
TEST(JsonDocumentParseTest, AcceptsStrictJsonOnlyAndReadsItAsWritten)
{
    struct Row {
        QByteArray text;
        const char *tree; // compact form of what was read; null when refused
        Json::value_t type = Json::value_t::discarded;
    };
    const Row rows[] = {
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {"\xEF\xBB\xBF [1]\n", "[1]"},
        {R"("\u00e9\ud83d\ude00\/\"\\\b\f\n\r\t\u0000")",
         "\"\xC3\xA9\xF0\x9F\x98\x80/\\\"\\\\\\b\\f\\n\\r\\t\\u0000\""},
        {"\"\xC3\xA9\xF4\x8F\xBF\xBF\"", "\"\xC3\xA9\xF4\x8F\xBF\xBF\""},
        {"-0", "0", Json::value_t::number_integer},
        {"7", "7", Json::value_t::number_unsigned},
        {"-7", "-7", Json::value_t::number_integer},
        {"18446744073709551616", "1.8446744073709552e+19", Json::value_t::number_float},
        {"-2.5E-1", "-0.25", Json::value_t::number_float},
        {"1e-400", "0.0", Json::value_t::number_float},
        {"", nullptr},
        {" ", nullptr},
        {"\xEF\xBB[1]", nullptr},
        {"[1] x", nullptr},
        {"[1,]", nullptr},
        {R"({"a":1,})", nullptr},
        {"{a:1}", nullptr},
        {"tru", nullptr},
        {"01", nullptr},
        {"1.", nullptr},
        {".5", nullptr},
        {"+1", nullptr},
        {"-", nullptr},
        {"1e", nullptr},
        {R"("\ud800")", nullptr},
        {R"("\udc00")", nullptr},
        {R"("\ud800\u0041")", nullptr},
        {R"("\x")", nullptr},
        {"\"a\tb\"", nullptr},
        {"\"\xC0\x80\"", nullptr},
        {"\"\xED\xA0\x80\"", nullptr},
        {"\"\xF4\x90\x80\x80\"", nullptr},
        {"\"\xE0\x80\x80\"", nullptr},
        {"\"\xC3\"", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        try {
            const JsonDocument document = JsonDocument::parse(row.text);
            ASSERT_NE(row.tree, nullptr) << "accepted";
            EXPECT_EQ(serializeJson(document.root()), QByteArray(row.tree));
            if (row.type != Json::value_t::discarded) {
                EXPECT_EQ(document.root().type(), row.type);
            }
        } catch (const DecodingError &error) {
            EXPECT_EQ(row.tree, nullptr) << "refused";
            EXPECT_EQ(error.kind(), DecodingError::Kind::DataCorrupted);
            EXPECT_TRUE(error.codingPath().isEmpty());
        }
    }
}

} // namespace
