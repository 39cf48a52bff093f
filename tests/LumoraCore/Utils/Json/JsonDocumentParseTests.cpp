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

} // namespace
