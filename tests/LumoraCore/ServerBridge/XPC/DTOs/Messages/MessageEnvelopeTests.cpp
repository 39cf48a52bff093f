/*
 * Checks the three message envelopes, request, callback and signal, around bodies of different
 * shapes. A request takes its id from a generator and wraps its body under "params"; a reply is
 * first decoded with an empty body, validated, and then decoded again from the same document with
 * the real body. Signals work alike, with SignalMetadata reading just the number and the id. The
 * tests also pin the written key order and keep secrets out of descriptions while the wire still
 * carries them.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyQuery.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyResponse.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/RequestMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/SignalMetadata.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/PropertyWrappers/Base64Codings.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <gmock/gmock.h>

using namespace Lumora;
using LMC::ExitCause;
using LMC::ExitCode;

namespace {

// Bodies in the shape of the engine's: a login result whose two texts are secrets, and a
// record with a nested list.
struct SecretQuery {
    QString code;
    QString codeVerifier;
    // Reading has no secret variant: the fields are plain Base64 on the wire, and only the writer
    // needs to know what to hide.
    static SecretQuery decode(const JsonReader &json)
    {
        return {json.read<Base64CodedString>("code"), json.read<Base64CodedString>("codeVerifier")};
    }
    void encode(JsonWriter &json) const
    {
        // writeSecret sends the same value as write would, but a description shows "<redacted>" in
        // its place. With write the login code would appear in the text of description().
        json.writeSecret<Base64CodedString>("code", code);
        json.writeSecret<Base64CodedString>("codeVerifier", codeVerifier);
    }
};

struct Item {
    qint32 dbId = 0;
    QString name;
    static Item decode(const JsonReader &json)
    {
        // Only name is Base64 coded; dbId stays a plain JSON number.
        return {json.read<qint32>("dbId"), json.read<Base64CodedString>("name")};
    }
    void encode(JsonWriter &json) const
    {
        json.write("dbId", dbId);
        json.write<Base64CodedString>("name", name);
    }
};

struct ItemList {
    QList<Item> itemList;
    static ItemList decode(const JsonReader &json) { return {json.read<ListOf<Item>>("itemList")}; }
    void encode(JsonWriter &json) const { json.write<ListOf<Item>>("itemList", itemList); }
};

// Checked by the compiler, so a request that stops meeting the concept breaks the build and not a
// test run.
static_assert(XPCLoggableRequest<RequestMessage<EmptyQuery>>);

} // namespace

TEST(RequestMessageTest, WritesIdNumAndAnEmptyObjectForEmptyParams)
{
    // The generator counts up before it hands out a number, so a start of 11 gives 12 as the first
    // id.
    AutoIncrementIDGenerator ids(11);
    const RequestMessage<EmptyQuery> request(RequestNum::USER_INFOLIST, {}, ids);
    EXPECT_EQ(encodeJson<RequestMessage<EmptyQuery>>(request), R"({"id":12,"num":3,"params":{}})");
    EXPECT_EQ(request.requestId(), 12);
    EXPECT_EQ(request.requestNum(), RequestNum::USER_INFOLIST);
}

TEST(RequestMessageTest, TakesItsIdFromTheContainersGenerator)
{
    QuorvantixDI::SimpleResolver container;
    // The factory takes no notice of its arguments. The container has to keep the generator it
    // makes: if each resolve built a new one, both requests below would get id 1.
    container.store(QuorvantixDI::Factory::of<AutoIncrementIDGenerator>(
        [](const auto &, auto &) { return std::make_shared<AutoIncrementIDGenerator>(); }));
    const RequestMessage<EmptyQuery> first(RequestNum::USER_DBIDLIST, {},
                                           *container.resolve<AutoIncrementIDGenerator>());
    const RequestMessage<EmptyQuery> second(RequestNum::USER_DBIDLIST, {},
                                            *container.resolve<AutoIncrementIDGenerator>());
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(second.id, 2);
}

TEST(RequestMessageTest, RoundTripsANestedBody)
{
    // This constructor takes the id as given and needs no generator. The second name is not ASCII,
    // so the round trip also covers the UTF-8 step below the Base64 coding.
    const RequestMessage<ItemList> request(5, RequestNum::ACCOUNT_INFOLIST, ItemList{{{1, "a"}, {2, "ü"}}});
    const auto decoded = decodeJson<RequestMessage<ItemList>>(encodeJson<RequestMessage<ItemList>>(request));
    EXPECT_EQ(decoded.id, 5);
    EXPECT_EQ(decoded.num, RequestNum::ACCOUNT_INFOLIST);
    ASSERT_EQ(decoded.body.itemList.size(), 2);
    EXPECT_EQ(decoded.body.itemList[1].name, "ü");
}

TEST(MessageDescriptionTest, RedactsSecretFieldsButSendsThem)
{
    AutoIncrementIDGenerator ids;
    const RequestMessage<SecretQuery> request(RequestNum::LOGIN_REQUESTTOKEN, {"auth-code-1", "verifier-2"}, ids);
    const QString description = request.description();
    // The whole text is compared, which shows that the keys stay readable and the number is
    // printed by name while both values are hidden.
    EXPECT_EQ(
        description,
        R"(RequestMessage(id: 1, num: LOGIN_REQUESTTOKEN, body: {"code":"<redacted>","codeVerifier":"<redacted>"}))");

    // Redaction must not reach the wire, or the receiver would get the placeholder instead of the
    // verifier.
    const QByteArray wire = encodeJson<RequestMessage<SecretQuery>>(request);
    EXPECT_EQ(decodeJson<RequestMessage<SecretQuery>>(wire).body.codeVerifier, "verifier-2");

    // Replies and signals build their own descriptions, so each is checked for the same secret.
    const CallbackMessage<SecretQuery> reply{ExitCode::Ok, ExitCause::Unknown, 1, {"auth-code-1", "x"}};
    EXPECT_FALSE(reply.description().contains("auth-code-1"));
    const SignalMessage<SecretQuery> signal{3, SignalNum::USER_ADDED, {"auth-code-1", "x"}};
    EXPECT_FALSE(signal.description().contains("auth-code-1"));
}

struct HeaderCase {
    const char *json;
    bool decodes;
};

// GoogleTest finds this by the type's namespace and prints the JSON when a case fails, instead of
// the raw bytes of the struct.
void PrintTo(const HeaderCase &c, std::ostream *out)
{
    *out << c.json;
}

class CallbackHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// EmptyResponse reads nothing from params, so the key has to be there but may hold null, an array
// or a number.
TEST_P(CallbackHeaderTest, NeedsParamsPresentWhateverItHolds)
{
    const QByteArray json(GetParam().json);
    if (GetParam().decodes)
        EXPECT_NO_THROW(decodeJson<CallbackMessage<EmptyResponse>>(json)) << json.constData();
    else
        EXPECT_THROW(decodeJson<CallbackMessage<EmptyResponse>>(json), DecodingError) << json.constData();
}

// Extra keys and another key order are accepted. The refused rows leave out params or id, or give
// a header number the wrong form: null, 0.5, the string "0", or 2147483648, which is one more than
// a qint32 holds. The last row is an array where an object is needed.
INSTANTIATE_TEST_SUITE_P(Cases, CallbackHeaderTest,
                         ::testing::Values(HeaderCase{R"({"cause":0,"code":0,"id":1,"params":{}})", true},
                                           HeaderCase{R"({"cause":0,"code":0,"id":1,"params":null})", true},
                                           HeaderCase{R"({"cause":0,"code":0,"id":1,"params":[1,2]})", true},
                                           HeaderCase{R"({"cause":0,"code":0,"id":1,"params":7})", true},
                                           HeaderCase{R"({"params":{},"extra":"x","id":1,"code":0,"cause":0})", true},
                                           HeaderCase{R"({"cause":0,"code":0,"id":1})", false},
                                           HeaderCase{R"({"cause":0,"code":0,"params":{}})", false},
                                           HeaderCase{R"({"cause":0,"code":null,"id":1,"params":{}})", false},
                                           HeaderCase{R"({"cause":0,"code":0,"id":2147483648,"params":{}})", false},
                                           HeaderCase{R"({"cause":0.5,"code":0,"id":1,"params":{}})", false},
                                           HeaderCase{R"({"cause":0,"code":"0","id":1,"params":{}})", false},
                                           HeaderCase{R"([0,0,1,{}])", false}));

struct ValidateCase {
    qint32 code;
    qint32 cause;
    bool succeeds;
};

void PrintTo(const ValidateCase &c, std::ostream *out)
{
    *out << "code " << c.code << " cause " << c.cause;
}

class CallbackValidateTest : public ::testing::TestWithParam<ValidateCase> {};

TEST_P(CallbackValidateTest, SucceedsOnlyForOkWithUnknownCause)
{
    const ValidateCase &c = GetParam();
    // The braces around the numbers build enum values directly, so codes without a name can be
    // tested too.
    const CallbackMessage<EmptyResponse> reply{ExitCode{c.code}, ExitCause{c.cause}, 4, {}};
    if (c.succeeds) {
        EXPECT_NO_THROW(reply.validate());
        return;
    }
    try {
        reply.validate();
        // Reached only if validate returned without throwing. An exception of another type isn't
        // caught here and fails the test by itself.
        ADD_FAILURE() << "validated code " << c.code << " cause " << c.cause;
    } catch (const CallbackError &error) {
        EXPECT_EQ(error, CallbackError::serverError(ExitCode{c.code}, ExitCause{c.cause}));
    }
}

// Both numbers count: code 0 with cause 53 is an error just as code 14 with cause 0 is.
INSTANTIATE_TEST_SUITE_P(Cases, CallbackValidateTest,
                         ::testing::Values(ValidateCase{0, 0, true}, ValidateCase{0, 53, false},
                                           ValidateCase{14, 0, false}, ValidateCase{3, 21, false},
                                           ValidateCase{18, 0, false}, ValidateCase{-1, 0, false}));

TEST(CallbackMessageTest, HeaderThenBodyFromOneDocument)
{
    // The text is parsed once and decoded twice, since the body type matters only after the header
    // has proved good.
    const JsonDocument document =
        JsonDocument::parse(R"({"id":9,"params":{"itemList":[{"dbId":4,"name":"bmFtZQ=="}]},"cause":0,"code":0})");
    const auto header = document.decode<CallbackMessage<EmptyResponse>>();
    header.validate();
    EXPECT_EQ(header.id, 9);
    const auto reply = document.decode<CallbackMessage<ItemList>>();
    ASSERT_EQ(reply.body.itemList.size(), 1);
    // The wire text "bmFtZQ==" has become "name", so the nested list went through the item's own
    // coding.
    EXPECT_EQ(reply.body.itemList[0].name, "name");
}

TEST(CallbackMessageTest, AFailedReplyIsReportedWhateverItsParamsHold)
{
    const JsonDocument document = JsonDocument::parse(R"({"id":2,"params":"garbage","cause":0,"code":18})");
    // Decoding the header first lets the server's error come through although params is a string.
    // Going straight to ItemList would give a DecodingError, as the last check shows, and lose
    // code 18.
    const auto header = document.decode<CallbackMessage<EmptyResponse>>();
    EXPECT_THROW(header.validate(), CallbackError);
    // Cause 0 has a name and is printed by it; 18 has none and falls back to its raw value.
    EXPECT_EQ(header.description(), "CallbackMessage(cause: Unknown, code: ExitCode(rawValue: 18), id: 2, body: {})");
    EXPECT_THROW(document.decode<CallbackMessage<ItemList>>(), DecodingError);
}

TEST(CallbackMessageTest, WritesCauseCodeIdParams)
{
    const CallbackMessage<EmptyResponse> reply{ExitCode::InvalidToken, ExitCause::LoginError, 7, {}};
    EXPECT_EQ(encodeJson<CallbackMessage<EmptyResponse>>(reply), R"({"cause":21,"code":3,"id":7,"params":{}})");
    EXPECT_EQ(QString::fromUtf8(CallbackError::serverError(reply.code, reply.cause).what()),
              "serverError(code: InvalidToken, cause: LoginError)");
}

TEST(SignalMessageTest, MetadataReadsUnnamedNumbersAndIgnoresParams)
{
    // Neither an unfamiliar number nor a negative id stops the metadata from being read, so a
    // signal can be identified before its body type is chosen.
    const JsonDocument document = JsonDocument::parse(R"({"num":25,"id":-3,"params":{"itemList":[]}})");
    const SignalMetadata metadata = document.decode<SignalMetadata>();
    EXPECT_EQ(metadata.num, SignalNum{25});
    EXPECT_EQ(metadata.id, -3);
    EXPECT_TRUE(document.decode<SignalMessage<ItemList>>().body.itemList.isEmpty());
    EXPECT_EQ(decodeJson<SignalMetadata>(R"({"num":10,"id":1})").num, SignalNum{10});
    // The same document was enough for SignalMetadata, but a full message insists on params even
    // when its body is empty.
    EXPECT_THROW(decodeJson<SignalMessage<EmptyResponse>>(R"({"num":10,"id":1})"), DecodingError);

    const SignalMessage<ItemList> signal{8, SignalNum::SYNC_ADDED, {{{1, "a"}}}};
    EXPECT_EQ(encodeJson<SignalMessage<ItemList>>(signal),
              R"({"id":8,"num":13,"params":{"itemList":[{"dbId":1,"name":"YQ=="}]}})");
}
