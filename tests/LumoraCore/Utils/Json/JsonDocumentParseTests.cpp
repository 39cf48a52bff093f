#include "LumoraCore/Utils/Json/JsonDocument.h"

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

} // namespace
