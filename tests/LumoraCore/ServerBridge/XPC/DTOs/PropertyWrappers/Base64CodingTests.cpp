/*
 * Checks the Base64 codings that wire records name for their fields, from the helper up to whole
 * records. Base64Helper turns text or bytes into padded Base64 and refuses anything else on the
 * way back; the codings build strings, lists, dictionaries, data, URLs and colors on top of it.
 * Fields has one member for each coding, and document() swaps a single member of a good document,
 * so a refusal can be traced to that member. The reject table pins the error kind, the message and
 * the coding path.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Helper.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "LumoraCore/Utils/Json/JsonTree.h"

#include <gmock/gmock.h>

using namespace Lumora;

namespace {

// A body with one field of each coding, as wire records declare them.
struct Fields {
    QString text;
    QList<QString> texts;
    QMap<QString, QString> table;
    QByteArray data;
    QUrl url;
    HexColor color;

    static Fields decode(const JsonReader &json)
    {
        // The braces fill the members in declaration order and evaluate in that order, so these
        // reads must keep the order of the fields above.
        return {json.read<Base64CodedString>("text"),
                json.read<Base64CodedStrings>("texts"),
                json.read<Base64CodedStringDictionary>("table"),
                json.read<Base64CodedData>("data"),
                json.read<Base64CodedURL>("url"),
                json.read<Base64CodedColor>("color")};
    }
    void encode(JsonWriter &json) const
    {
        json.write<Base64CodedString>("text", text);
        json.write<Base64CodedStrings>("texts", texts);
        json.write<Base64CodedStringDictionary>("table", table);
        json.write<Base64CodedData>("data", data);
        json.write<Base64CodedURL>("url", url);
        json.write<Base64CodedColor>("color", color);
    }
};

// Takes bytes and not text, so that tests can also wrap sequences that are not valid UTF-8.
QString base64Of(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// A valid Fields document with one member replaced.
QByteArray document(const char *member, const QString &json)
{
    // Most members can start out empty, but an empty url is refused, so url and color carry real
    // values.
    Json root = Json::parse(R"({"text": "", "texts": [], "table": {}, "data": "", "url": "aHR0cHM6Ly94Lnk=",
                                "color": "IzAwMDAwMA=="})");
    // The replacement is parsed as JSON of its own, so a case can put in a number, null or a list.
    // A string must bring its own quotes, which is what quoted() adds.
    root[member] = Json::parse(json.toStdString());
    return QByteArray::fromStdString(root.dump());
}

// Nothing is escaped. That is enough for Base64 text, which holds neither quotes nor backslashes.
QString quoted(const QString &text)
{
    return '"' + text + '"';
}

} // namespace

TEST(Base64HelperTest, EncodesUtf8BytesInStandardPaddedForm)
{
    EXPECT_EQ(Base64Helper::encode(""), "");
    EXPECT_EQ(Base64Helper::encode("abc"), "YWJj");
    EXPECT_EQ(Base64Helper::encode("a"), "YQ==");
    // One character but two bytes in UTF-8, C3 A9, hence three Base64 digits and one padding sign.
    EXPECT_EQ(Base64Helper::encode(QString::fromUtf8("é")), "w6k=");
    // FB FF splits into the six-bit groups 62, 63 and 60, which gives "+/8=". The first two are
    // the digits in which the URL-safe alphabet differs.
    EXPECT_EQ(Base64Helper::encodeBytes(QByteArray("\xfb\xff")), "+/8=");
}

struct Base64Case {
    const char *base64;
    std::optional<QByteArray> bytes; // nothing: refused
};

void PrintTo(const Base64Case &c, std::ostream *out)
{
    *out << '"' << c.base64 << '"';
}

class StrictBase64Test : public ::testing::TestWithParam<Base64Case> {};

TEST_P(StrictBase64Test, AcceptsOnlyTheStandardAlphabetWithPadding)
{
    // The optional tells a refusal from an empty result: "" must give an empty array, not nothing.
    EXPECT_EQ(Base64Helper::decodeBytes(QString::fromLatin1(GetParam().base64)), GetParam().bytes) << GetParam().base64;
}

// The empty braces stand for a refusal. They cover missing or surplus padding, padding in the
// middle, spaces and line ends, the URL-safe digits, and a second block after the padding, as in
// "YQ==YWJj".
INSTANTIATE_TEST_SUITE_P(Cases, StrictBase64Test,
                         ::testing::Values(Base64Case{"", QByteArray()}, Base64Case{"YWJj", QByteArray("abc")},
                                           Base64Case{"YQ==", QByteArray("a")}, Base64Case{"YWI=", QByteArray("ab")},
                                           Base64Case{"+/8=", QByteArray("\xfb\xff")}, Base64Case{"YQ", {}},
                                           Base64Case{"YQ=", {}}, Base64Case{"YQ===", {}}, Base64Case{"Y===", {}},
                                           Base64Case{"====", {}}, Base64Case{"YW=j", {}}, Base64Case{"YWJj\n", {}},
                                           Base64Case{"YW Jj", {}}, Base64Case{" YWJj", {}}, Base64Case{"-_8=", {}},
                                           Base64Case{"YWJj YWJj", {}}, Base64Case{"YQ==YWJj", {}}));

TEST(Base64HelperTest, TextMustBeValidUtf8AndIsNeverRepaired)
{
    EXPECT_EQ(Base64Helper::decode("w6k="), QString::fromUtf8("é"));
    EXPECT_EQ(Base64Helper::decode(base64Of("\xef\xbb\xbfx")), QString(QChar(0xfeff)) + "x"); // a BOM is text too
    // A byte that UTF-8 never uses, a sequence cut short, an overlong slash, and an encoded
    // surrogate half. A lenient decoder would put replacement characters here and change the text
    // unnoticed.
    for (const QByteArray &bad :
         {QByteArray("\xff"), QByteArray("a\xc3"), QByteArray("\xc0\xaf"), QByteArray("\xed\xa0\x80")}) {
        try {
            Base64Helper::decode(base64Of(bad));
            ADD_FAILURE() << "accepted " << bad.toHex().constData();
        } catch (const DecodingError &error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::DataCorrupted);
            EXPECT_EQ(error.debugDescription(), "Invalid base64 string");
            // The helper sees a bare string and knows no key, so it has no path to report.
            EXPECT_TRUE(error.codingPath().isEmpty());
        }
    }
}

TEST(Base64CodingTest, RoundTripsEveryCoding)
{
    // The table key "YWJj" is itself valid Base64, so a coding that decoded keys would turn it
    // into "abc". The data starts with a zero byte and needs its length of 5, or the array would
    // end before its first byte.
    const Fields fields{QString::fromUtf8("Zoë"),
                        {"a", "", QString::fromUtf8("日本")},
                        {{"YWJj", "literal key"}, {"app.id", ""}},
                        QByteArray("\x00\x89PNG", 5),
                        QUrl("https://example.test/a%20b?q=1#f"),
                        HexColor{10, 11, 12}};
    const QByteArray json = encodeJson<Fields>(fields);
    const Json root = Json::parse(json.toStdString());
    EXPECT_EQ(root["text"], base64Of("Zo\xc3\xab").toStdString());
    EXPECT_EQ(root["table"]["YWJj"], base64Of("literal key").toStdString()); // keys stay in clear
    // Channels are written as two lowercase digits each: 10, 11, 12 becomes "#0a0b0c", with the
    // leading zeros kept.
    EXPECT_EQ(root["color"], base64Of("#0a0b0c").toStdString());
    EXPECT_EQ(root["url"], base64Of("https://example.test/a%20b?q=1#f").toStdString());

    const Fields decoded = decodeJson<Fields>(json);
    EXPECT_EQ(decoded.text, fields.text);
    EXPECT_EQ(decoded.texts, fields.texts);
    EXPECT_EQ(decoded.table, fields.table);
    EXPECT_EQ(decoded.data, fields.data);
    EXPECT_EQ(decoded.url, fields.url);
    EXPECT_EQ(decoded.color, fields.color);
}

struct RejectCase {
    const char *member;
    QString json;
    DecodingError::Kind kind;
    QString debugDescription; // empty: not checked
    // Unlike the description this is compared in every case, so an empty list means that the error
    // must carry no path.
    QStringList codingPath;
};

void PrintTo(const RejectCase &c, std::ostream *out)
{
    *out << c.member << " = " << c.json.toStdString();
}

class Base64RejectTest : public ::testing::TestWithParam<RejectCase> {};

TEST_P(Base64RejectTest, FailsTheWholeBodyWithTheCodingsError)
{
    const RejectCase &c = GetParam();
    try {
        // One bad member has to fail the record as a whole; no Fields with a gap in it may come
        // back.
        decodeJson<Fields>(document(c.member, c.json));
        ADD_FAILURE() << "accepted " << c.member << " = " << c.json.toStdString();
    } catch (const DecodingError &error) {
        EXPECT_EQ(error.kind(), c.kind) << error.what();
        if (!c.debugDescription.isEmpty()) {
            EXPECT_EQ(error.debugDescription(), c.debugDescription);
        }
        EXPECT_EQ(error.codingPath(), c.codingPath) << error.what();
    }
}

using DecodingKind = DecodingError::Kind;
// Sound Base64 around bytes that are not UTF-8, so the refusal comes from the text step. The
// quotes are included, which is why the list and table rows can paste it in as it is.
const QString kNotUtf8 = quoted(base64Of("\xff\xfe"));

// The path depends on which step refuses. Text that fails in the helper has none, even inside a
// list or a table, while a wrong JSON type names its key, down to "table", "k". Data, URL and
// color add their own key when they raise the error themselves, but not when the helper does.
// "+fffff" has six characters and would pass as a signed hex number, so it shows that the color's
// digits are checked strictly.
INSTANTIATE_TEST_SUITE_P(
    Cases, Base64RejectTest,
    ::testing::Values(
        RejectCase{"text", quoted("YW Jj"), DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"text", quoted("-_8="), DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"text", kNotUtf8, DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"text", "12", DecodingKind::TypeMismatch, {}, {"text"}},
        RejectCase{"text", "null", DecodingKind::ValueNotFound, {}, {"text"}},
        RejectCase{"texts", "[\"YQ==\", \"!\", \"Yg==\"]", DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"texts", "[" + kNotUtf8 + "]", DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"texts", "\"YQ==\"", DecodingKind::TypeMismatch, {}, {"texts"}},
        RejectCase{"table", "{\"k\": \"YQ\"}", DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"table", "{\"k\": " + kNotUtf8 + "}", DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"table", "{\"k\": 1}", DecodingKind::TypeMismatch, {}, {"table", "k"}},
        RejectCase{"data", quoted("YQ"), DecodingKind::DataCorrupted, "Invalid base64 string for Data", {"data"}},
        RejectCase{"url", quoted(""), DecodingKind::DataCorrupted, "Invalid URL after base64 decoding", {"url"}},
        RejectCase{"url",
                   quoted(base64Of("http://a b")),
                   DecodingKind::DataCorrupted,
                   "Invalid URL after base64 decoding",
                   {"url"}},
        RejectCase{"url", kNotUtf8, DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"color",
                   quoted(base64Of("#12345")),
                   DecodingKind::DataCorrupted,
                   "Invalid hex color after base64 decoding",
                   {"color"}},
        RejectCase{"color",
                   quoted(base64Of("+fffff")),
                   DecodingKind::DataCorrupted,
                   "Invalid hex color after base64 decoding",
                   {"color"}},
        RejectCase{"color", quoted("Iz"), DecodingKind::DataCorrupted, "Invalid base64 string", {}},
        RejectCase{"color", kNotUtf8, DecodingKind::DataCorrupted, "Invalid base64 string", {}}));

TEST(Base64CodingTest, BytesNeedNoUtf8AndEmptyValuesStayEmpty)
{
    // These are the bytes that the text, url and color rows above refuse; data takes them because
    // it is never read as text.
    const Fields fields = decodeJson<Fields>(document("data", quoted(base64Of("\xff\xfe"))));
    EXPECT_EQ(fields.data, QByteArray("\xff\xfe"));
    EXPECT_TRUE(fields.text.isEmpty());
    EXPECT_TRUE(fields.texts.isEmpty());
    EXPECT_TRUE(fields.table.isEmpty());
}

TEST(Base64CodingTest, DescriptionsShowTextsInClearAndBytesBySize)
{
    const Fields fields{"Zoë", {"a"}, {{"k", "v"}}, QByteArray(3, 'x'), QUrl("https://x.y"), HexColor{255, 136, 0}};
    // Descriptions are for reading, so they show decoded values and not Base64. Data gives its
    // size alone, and 136 appears as 88 in the color.
    EXPECT_EQ(describeJson<Fields>(fields),
              QString::fromUtf8(R"({"text":"Zoë","texts":["a"],"table":{"k":"v"},"data":"<3 bytes>",)"
                                R"("url":"https://x.y","color":"#ff8800"})"));
}
