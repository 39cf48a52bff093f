/*
 * Decodes and encodes small JSON texts and checks the values, the kind of each error and the path
 * at which it arose. Two record types supply the shapes: one holds plain, list and optional
 * members, the other a list of the first, so that paths run through several levels. Tests of
 * failures hand an action or a text to a helper that catches the DecodingError and returns it for
 * comparison. Number ranges are checked from a table in which the held type of the expected value
 * selects the type to decode.
 */
#include "LumoraCore/Utils/Json/EncodingError.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <gmock/gmock.h>

#include <limits>
#include <variant>

using namespace Lumora;
using Kind = DecodingError::Kind;

namespace {

// A small record in the shape every wire record takes.
struct Sample {
    qint32 count = 0;
    QString label;
    QList<qint64> sizes;
    std::optional<bool> flag;

    static Sample decode(const JsonReader &json)
    {
        // A braced list is evaluated from left to right, so the reads run in this order and the
        // first one to throw ends the decoding. A text that lacks both label and sizes therefore
        // fails on label.
        return {json.read<qint32>("count"), json.read<QString>("label"), json.read<ListOf<qint64>>("sizes"),
                json.read<OptionalOf<bool>>("flag")};
    }
    void encode(JsonWriter &json) const
    {
        // The order of these calls is the order of the keys in the output, which a test below
        // compares byte for byte.
        json.write("count", count);
        json.write("label", label);
        json.write<ListOf<qint64>>("sizes", sizes);
        json.write<OptionalOf<bool>>("flag", flag);
    }
};

struct Outer {
    QList<Sample> samples;
    static Outer decode(const JsonReader &json) { return {json.read<ListOf<Sample>>("samples")}; }
};

// Gives back a copy of the error, so it can be examined after the handler ends. An exception of
// another type passes through to the test framework and fails the test there. When nothing is
// thrown the failure is recorded without stopping the test, and the caller goes on with a
// DataCorrupted error that has an empty path.
DecodingError decodingErrorOf(auto &&action)
{
    try {
        action();
    } catch (const DecodingError &error) {
        return error;
    }
    ADD_FAILURE() << "no DecodingError";
    return DecodingError(Kind::DataCorrupted, {}, {});
}

template <class C>
DecodingError decodingErrorFor(const char *json)
{
    // C names how to decode, which may be a record, a plain type such as qint32 or a wrapper such
    // as ListOf; the decoded value is dropped because only the error matters.
    return decodingErrorOf([&] { decodeJson<C>(QByteArray(json)); });
}

} // namespace

struct NumberCase {
    const char *json;
    // With a failure set, only the type of this value counts: qint32(0) then says no more than
    // that an Int32 is read.
    std::variant<qint32, qint64, quint64, double, bool> expected; // the alternative names the field type
    std::optional<Kind> failure;
};

// The test framework finds this by argument-dependent lookup, so it has to stay in the namespace
// of NumberCase.
void PrintTo(const NumberCase &c, std::ostream *out)
{
    // Indexed by the position in the variant, so both lists must keep the same order and length:
    // index 2 is quint64 and prints UInt64.
    static const char *const types[] = {"Int32", "Int64", "UInt64", "Double", "Bool"};
    *out << types[c.expected.index()] << " from " << c.json;
}

class StrictNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(StrictNumberTest, ReadsExactlyTheRangeOfTheField)
{
    const NumberCase &c = GetParam();
    const QByteArray bytes(c.json);
    // The lambda takes its argument by value, so decltype yields the bare type without const or
    // reference, and that is the type decoded.
    std::visit(
        [&](auto expected) {
            using T = decltype(expected);
            if (c.failure) {
                EXPECT_EQ(decodingErrorFor<T>(c.json).kind(), *c.failure) << c.json;
            } else {
                EXPECT_EQ(decodeJson<T>(bytes), expected) << c.json;
            }
        },
        c.expected);
}

// Integer rows take a limit and its neighbour outside: 2147483647 is read as qint32, 2147483648 is
// refused. 4294967295 would become -1 if cut to 32 bits, so it must fail too. An integer field
// refuses 1.0 although it is whole, while a double field takes 60. A wrong JSON type is a
// TypeMismatch, null a ValueNotFound, and a number the field cannot hold DataCorrupted.
INSTANTIATE_TEST_SUITE_P(
    Numbers, StrictNumberTest,
    ::testing::Values(
        NumberCase{"2147483647", qint32(2147483647), {}}, NumberCase{"-2147483648", qint32(-2147483647 - 1), {}},
        NumberCase{"2147483648", qint32(0), Kind::DataCorrupted},
        NumberCase{"-2147483649", qint32(0), Kind::DataCorrupted},
        NumberCase{"4294967295", qint32(0), Kind::DataCorrupted}, NumberCase{"1.5", qint32(0), Kind::DataCorrupted},
        NumberCase{"1.0", qint32(0), Kind::DataCorrupted}, NumberCase{"true", qint32(0), Kind::TypeMismatch},
        NumberCase{"\"1\"", qint32(0), Kind::TypeMismatch}, NumberCase{"null", qint32(0), Kind::ValueNotFound},
        NumberCase{"9223372036854775807", std::numeric_limits<qint64>::max(), {}},
        NumberCase{"-9223372036854775808", std::numeric_limits<qint64>::min(), {}},
        NumberCase{"9223372036854775808", qint64(0), Kind::DataCorrupted},
        NumberCase{"18446744073709551615", std::numeric_limits<quint64>::max(), {}},
        NumberCase{"18446744073709551616", quint64(0), Kind::DataCorrupted},
        NumberCase{"-1", quint64(0), Kind::DataCorrupted}, NumberCase{"false", quint64(0), Kind::TypeMismatch},
        NumberCase{"60", 60.0, {}}, NumberCase{"-0.25", -0.25, {}}, NumberCase{"1e3", 1000.0, {}},
        NumberCase{"true", 0.0, Kind::TypeMismatch}, NumberCase{"true", true, {}},
        NumberCase{"1", false, Kind::TypeMismatch}, NumberCase{"null", false, Kind::ValueNotFound}));

TEST(JsonReaderTest, ErrorsCarryTheCodingPathOfTheFailingMember)
{
    // The string "2" is the second size of the second sample, and indices count from zero, hence
    // Index 1 twice in the path.
    const char *json = R"({"samples": [{"count": 1, "label": "a", "sizes": []},
                                       {"count": 2, "label": "b", "sizes": [1, "2"]}]})";
    DecodingError error = decodingErrorFor<Outer>(json);
    EXPECT_EQ(error.kind(), Kind::TypeMismatch);
    EXPECT_EQ(error.codingPath(), (QStringList{"samples", "Index 1", "sizes", "Index 1"}));
    EXPECT_EQ(error.description(),
              "typeMismatch at [samples, Index 1, sizes, Index 1]: Expected Int64 but found a string instead.");

    // The path of a missing key ends with that key, although the document has no such member. The
    // absent flag is no error, being optional.
    error = decodingErrorFor<Outer>(R"({"samples": [{"count": 1, "sizes": []}]})");
    EXPECT_EQ(error.kind(), Kind::KeyNotFound);
    EXPECT_EQ(error.codingPath(), (QStringList{"samples", "Index 0", "label"}));

    // A key that is present but null is told apart from a missing one: ValueNotFound here,
    // KeyNotFound above.
    error = decodingErrorFor<Outer>(R"({"samples": [{"count": 1, "label": null, "sizes": []}]})");
    EXPECT_EQ(error.kind(), Kind::ValueNotFound);

    // The list itself has the wrong type, so no element is entered and the path ends at samples
    // without an index.
    error = decodingErrorFor<Outer>(R"({"samples": {"count": 1}})");
    EXPECT_EQ(error.kind(), Kind::TypeMismatch);
    EXPECT_EQ(error.codingPath(), QStringList{"samples"});
}

// The path is searched for through the whole document, past siblings nested as deep as a
// document may be, down to a member at the deepest level.
TEST(JsonReaderTest, CodingPathsAreFoundAtTheDeepestLevelADocumentMayHave)
{
    // Together with the root object this sibling is 511 containers deep, as is the chain after it.
    // It comes first, so a search for the path has to go through it and back out.
    const QByteArray deepSibling = QByteArray("[").repeated(510) + QByteArray("]").repeated(510);
    const JsonDocument document =
        JsonDocument::parse(R"({"skipped": )" + deepSibling + R"(, "chain": )" + QByteArray(R"({"a": )").repeated(510) +
                            R"("x")" + QByteArray("}").repeated(510) + "}");
    JsonReader reader(document.root());
    reader = reader.member("chain");
    for (int level = 0; level < 510; ++level)
        reader = reader.member("a");
    const DecodingError error = decodingErrorOf([&] { reader.int32(); });
    EXPECT_EQ(error.kind(), Kind::TypeMismatch);
    // One step for chain and 510 for a make 511. This must be an ASSERT, because first() may not
    // be called on an empty list.
    ASSERT_EQ(error.codingPath().size(), 511);
    EXPECT_EQ(error.codingPath().first(), "chain");
    EXPECT_EQ(error.codingPath().mid(1), QStringList(510, QStringLiteral("a")));
    // A path can also be asked of a reader on which nothing has failed.
    EXPECT_EQ(JsonReader(document.root()).member("skipped").codingPath(), QStringList{"skipped"});
}

TEST(JsonReaderTest, RecordsIgnoreUnknownKeysAndReadOptionalsAsAbsentOrNull)
{
    const Sample sample = decodeJson<Sample>(R"({"extra": [1], "sizes": [5, -6], "label": "x", "count": 3})");
    EXPECT_EQ(sample.count, 3);
    EXPECT_EQ(sample.sizes, (QList<qint64>{5, -6}));
    EXPECT_EQ(sample.flag, std::nullopt);
    EXPECT_EQ(decodeJson<Sample>(R"({"count": 0, "label": "", "sizes": [], "flag": null})").flag, std::nullopt);
    // The comparison holds only for an optional that contains false; an empty one would fail it,
    // so false is kept apart from absent.
    EXPECT_EQ(decodeJson<Sample>(R"({"count": 0, "label": "", "sizes": [], "flag": false})").flag, false);
}

TEST(JsonReaderTest, WritesMembersInDeclarationOrderCompactly)
{
    const Sample sample{7, QStringLiteral("é/x"), {1, 2}, std::nullopt};
    // The empty flag is left out rather than written as null, and neither the accented letter nor
    // the slash is escaped.
    EXPECT_EQ(encodeJson<Sample>(sample), QByteArray(R"({"count":7,"label":"é/x","sizes":[1,2]})"));
    const Sample decoded = decodeJson<Sample>(encodeJson<Sample>(Sample{1, "a", {}, true}));
    EXPECT_EQ(decoded.flag, true);
}

TEST(JsonReaderTest, MalformedDocumentsFailWithoutQuotingTheirContent)
{
    // The label is never closed, so the parser fails while it is inside the very text that the
    // description must not repeat.
    const DecodingError error = decodingErrorFor<Sample>(R"({"count": 1, "label": "hunter2)");
    EXPECT_EQ(error.kind(), Kind::DataCorrupted);
    EXPECT_TRUE(error.codingPath().isEmpty());
    EXPECT_FALSE(error.description().contains("hunter2"));
    // Invalid UTF-8 inside a string is refused by the parser.
    EXPECT_EQ(decodingErrorFor<QString>("\"\xff\"").kind(), Kind::DataCorrupted);
}

TEST(JsonReaderTest, OneDocumentServesSeveralPasses)
{
    const JsonDocument document = JsonDocument::parse(R"({"count": 2, "label": "two", "sizes": [3]})");
    // Reads one member of the three and ignores the others, so the same parsed tree serves both a
    // narrow and a full decoding.
    struct Header {
        qint32 count;
        static Header decode(const JsonReader &json) { return {json.read<qint32>("count")}; }
    };
    EXPECT_EQ(document.decode<Header>().count, 2);
    EXPECT_EQ(document.decode<Sample>().label, "two");
}

TEST(JsonWriterTest, RefusesNumbersThatAreNotFinite)
{
    // JSON has no notation for infinity or NaN, so writing them must throw rather than produce
    // text that no parser would accept.
    EXPECT_THROW(encodeJson<double>(std::numeric_limits<double>::infinity()), EncodingError);
    EXPECT_THROW(encodeJson<double>(std::numeric_limits<double>::quiet_NaN()), EncodingError);
    EXPECT_EQ(encodeJson<double>(0.5), "0.5");
}
