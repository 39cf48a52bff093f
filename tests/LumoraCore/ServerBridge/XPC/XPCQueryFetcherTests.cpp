/*
 * Drives XPCQueryFetcher against a scripted transport and checks what goes out, what the caller
 * gets back and what is logged at which level. A test first sets the reply or the failure on the
 * transport, then awaits a query; the fetcher encodes the request, hands the bytes to the
 * transport and decodes the answer into a CallbackMessage, header first and body second. The
 * fixture's log capture and the fetcher are built on the same container, so the fetcher's lines
 * can be read back after the query has ended.
 */
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/CallbackMessage.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/EmptyQuery.h"
#include "LumoraCore/ServerBridge/XPC/DTOs/Messages/RequestMessage.h"
#include "LumoraCore/ServerBridge/XPC/QueryError.h"
#include "LumoraCore/ServerBridge/XPC/XPCError.h"
#include "LumoraCore/ServerBridge/XPC/XPCLogMessages.h"
#include "LumoraCore/ServerBridge/XPC/XPCQueryFetcher.h"
#include "LumoraCore/Utils/Json/EncodingError.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>

#include <QRegularExpression>

#include <cmath>

using namespace Lumora;
using namespace LumoraTest;

namespace {

// A reply body with one field, so a body that does not match can be told from one that does.
struct CountBody {
    qint32 count = 0;
    static CountBody decode(const JsonReader &json) { return {json.read<qint32>("count")}; }
    void encode(JsonWriter &json) const { json.write("count", count); }
};

// A request body the encoder refuses: a ratio that is not a number.
struct RatioQuery {
    // JSON has no form for a NaN, so a RatioQuery built from empty braces already fails to encode.
    // The default value is what makes the encoding test work.
    double ratio = std::nan("");
    static RatioQuery decode(const JsonReader &json) { return {json.read<double>("ratio")}; }
    void encode(JsonWriter &json) const { json.write("ratio", ratio); }
};

// A request that does not say its number or id.
struct AnonymousQuery {
    static AnonymousQuery decode(const JsonReader &) { return {}; }
    // The one field makes the sent bytes recognisable: the test can see that this query travels
    // bare, without the id, num and params envelope that RequestMessage adds.
    void encode(JsonWriter &json) const { json.write("anonymous", true); }
};

// The transport: answers every request with the scripted reply, or throws the scripted error.
class ScriptedTransport final : public XPCConnectionProvider {
public:
    QByteArray reply;
    // When set, it wins over the reply and stays in force for later calls.
    std::exception_ptr failure;
    // Filled before a failure is raised, so it also holds requests that then failed. It is empty
    // only if nothing reached the transport.
    std::vector<QByteArray> sent;

    // Being a coroutine, it does not throw at the call: the error is kept in the task and comes
    // out where the task is awaited.
    QCoro::Task<QByteArray> sendQuery(QByteArray data) override
    {
        sent.push_back(data);
        if (failure)
            std::rethrow_exception(failure);
        co_return reply;
    }
    XPCConnectionState guiConnectionState() const override { return XPCConnectionState::connected; }
    Platform::Publisher<XPCConnectionState> guiConnectionStatePublisher() const override { return {}; }
    XPCLoginItemAgentConnectionState loginItemAgentConnectionState() const override
    {
        return XPCLoginItemAgentConnectionState::connected;
    }
    Platform::Publisher<XPCLoginItemAgentConnectionState> loginItemAgentConnectionStatePublisher() const override
    {
        return {};
    }
    QCoro::Task<> reconnectToLoginAgent() override { co_return; }
    void setEngineLinkListener(std::weak_ptr<EngineLinkListener>) override {}
};

class XPCQueryFetcherTest : public ::testing::Test {
protected:
    // The request has id 7, while the table's replies have id 41. The two numbers let a log line
    // show whether its id came from the request or from the reply.
    QCoro::Task<CallbackMessage<CountBody>> query()
    {
        return fetcher.query<CallbackMessage<CountBody>>(RequestMessage<EmptyQuery>(7, RequestNum::USER_DBIDLIST, {}));
    }
    // The one line that reports the reply, its elapsed time taken out.
    std::pair<QString, std::optional<LogLevel>> resultLine() const
    {
        // A failed body decode logs a second line with the same beginning, after the result line.
        // Taking the front one therefore gives the result line in that case too.
        const QStringList lines = log.messagesStartingWith(XPCLog::kJobReceived);
        // Without a line the pair is an empty text and no level, so the caller's comparison fails
        // instead of front() being called on an empty list.
        if (lines.isEmpty())
            return {};
        // Matches a tail such as " (12.3ms)", with exactly one decimal and nothing after it. The
        // time varies from run to run, so it must go before a line can be compared as a whole.
        static const QRegularExpression elapsed(QStringLiteral(" \\(\\d+\\.\\dms\\)$"));
        QString line = lines.front();
        EXPECT_TRUE(elapsed.match(line).hasMatch()) << line.toStdString();
        // The level is looked up by the complete logged text. This must come before remove(),
        // which edits the line in place and would leave a text that was never logged.
        const auto level = log.levelOf(line);
        return {line.remove(elapsed), level};
    }

    // Declared before the log and the fetcher, which both take it in their initialisers. Members
    // are destroyed in reverse, so it also outlives them.
    QuorvantixDI::SimpleResolver container;
    LogCapture log{container};
    std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
    XPCQueryFetcher fetcher{transport, &container};
};

struct ReplyCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char *name;
    QByteArray reply;
    QString resultLine; // without its elapsed time
    LogLevel level;
    // The engine error thrown, as code and cause; none for a success.
    std::optional<std::pair<qint32, qint32>> serverError;
};

// GoogleTest finds this overload by argument lookup and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const ReplyCase &value, std::ostream *out)
{
    *out << value.name;
}

class ReplyTableTest : public XPCQueryFetcherTest, public ::testing::WithParamInterface<ReplyCase> {};

} // namespace

// The failing rows carry empty params, which would not decode as a CountBody. That they still end
// in a CallbackError shows that the header is judged before the body is read.
TEST_P(ReplyTableTest, HeaderDecidesTheLevelAndTheError)
{
    const ReplyCase &reply = GetParam();
    transport->reply = reply.reply;
    // One of these two is filled by the query. An exception of another type is not caught here and
    // fails the test.
    std::optional<CallbackMessage<CountBody>> result;
    std::optional<CallbackError> error;
    try {
        result = TestSupport::await(query());
    } catch (const CallbackError &thrown) {
        error = thrown;
    }
    EXPECT_EQ(log.messagesStartingWith(XPCLog::kJobSent), QStringList{"[LM] [Job →] #7 USER_DBIDLIST"});
    EXPECT_EQ(log.levelOf("[LM] [Job →] #7 USER_DBIDLIST"), LogLevel::debug);
    const auto [line, level] = resultLine();
    EXPECT_EQ(line, reply.resultLine);
    EXPECT_EQ(level, reply.level);
    if (reply.serverError) {
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, CallbackError::serverError(LMC::ExitCode(reply.serverError->first),
                                                     LMC::ExitCause(reply.serverError->second)));
    } else {
        ASSERT_TRUE(result);
        EXPECT_EQ(result->body.count, 3);
        EXPECT_EQ(result->id, 41);
    }
}

// Success needs both numbers to be zero: code 0 with cause 5 still throws, as (0, 5), and is
// logged as an error. Codes 11 and 2 give a warning and code 14 only an info line. Numbers without
// a name, 18 and 7, are printed as raw values.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTableTest,
    ::testing::Values(
        ReplyCase{"Success", R"({"cause":0,"code":0,"id":41,"params":{"count":3}})",
                  "[LM] [Job ←] #41 USER_DBIDLIST Ok/Unknown", LogLevel::debug, std::nullopt},
        ReplyCase{"RateLimited", R"({"cause":0,"code":11,"id":41,"params":{}})",
                  "[LM] [Job ←] #41 USER_DBIDLIST RateLimited/Unknown", LogLevel::warning, std::pair{11, 0}},
        ReplyCase{"Cancelled", R"({"cause":0,"code":14,"id":41,"params":{}})",
                  "[LM] [Job ←] #41 USER_DBIDLIST OperationCanceled/Unknown", LogLevel::info, std::pair{14, 0}},
        ReplyCase{"NetworkError", R"({"cause":10,"code":2,"id":41,"params":{}})",
                  "[LM] [Job ←] #41 USER_DBIDLIST NetworkError/HttpErr", LogLevel::warning, std::pair{2, 10}},
        ReplyCase{"OkWithACause", R"({"cause":5,"code":0,"id":41,"params":{}})",
                  "[LM] [Job ←] #41 USER_DBIDLIST Ok/SyncDirDoesntExist", LogLevel::error, std::pair{0, 5}},
        ReplyCase{"UnnamedCodeAndCause", R"({"cause":7,"code":18,"id":41,"params":{}})",
                  "[LM] [Job ←] #41 USER_DBIDLIST ExitCode(rawValue: 18)/ExitCause(rawValue: 7)", LogLevel::error,
                  std::pair{18, 7}}),
    [](const auto &paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(XPCQueryFetcherTest, UnreadableBodyAfterASuccessfulHeaderIsAQueryError)
{
    // The header is complete and reports success, so its line is logged at debug level. Only then
    // does reading "three" as a number fail, which adds a second line at error level.
    transport->reply = R"({"cause":0,"code":0,"id":41,"params":{"count":"three"}})";
    EXPECT_THROW(TestSupport::await(query()), QueryError);
    EXPECT_EQ(resultLine().second, LogLevel::debug);
    const QStringList failures = log.messagesStartingWith("[LM] [Job ←] #41 USER_DBIDLIST decode failed: ");
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(log.levelOf(failures.front()), LogLevel::error);
}

TEST_F(XPCQueryFetcherTest, UnreadableOrEmptyHeaderFailsWithTheDecoderError)
{
    // The second reply has an id but lacks its cause, so the header as a whole is refused. The
    // line falls back to the request's #7, not the reply's 1, and gives the size received: 0
    // bytes, then 29.
    for (const QByteArray &reply : {QByteArray(), QByteArray(R"({"code":0,"id":1,"params":{}})")}) {
        SCOPED_TRACE(reply.toStdString());
        transport->reply = reply;
        EXPECT_THROW(TestSupport::await(query()), DecodingError);
        const QString expected =
            QStringLiteral("[LM] [Job ←] #7 USER_DBIDLIST callback header decoding failed bytes=%1").arg(reply.size());
        EXPECT_EQ(log.levelOf(expected), LogLevel::error);
    }
}

TEST_F(XPCQueryFetcherTest, TransportFailurePassesUnchangedWithItsLine)
{
    transport->failure = std::make_exception_ptr(XPCError(XPCError::Code::serverGUIEndpointWasNil));
    try {
        TestSupport::await(query());
        FAIL() << "the query succeeded";
    } catch (const XPCError &error) {
        EXPECT_EQ(error.code(), XPCError::Code::serverGUIEndpointWasNil);
    }
    const QStringList lines = log.messagesStartingWith(XPCLog::kJobReceived);
    ASSERT_EQ(lines.size(), 1);
    // No reply arrived, so the line can only carry the request's id. The pattern is anchored at
    // both ends, which rules out extra text around the error's name and the time.
    EXPECT_TRUE(QRegularExpression(
                    QStringLiteral("^\\[LM\\] \\[Job ←\\] #7 USER_DBIDLIST no reply data: serverGUIEndpointWasNil "
                                   "\\(\\d+\\.\\dms\\)$"))
                    .match(lines.front())
                    .hasMatch())
        << lines.front().toStdString();
    EXPECT_EQ(log.levelOf(lines.front()), LogLevel::error);
}

TEST_F(XPCQueryFetcherTest, RequestWithoutNumberOrIdIsLoggedAsUnknown)
{
    transport->reply = R"({"cause":0,"code":0,"id":2,"params":{"count":3}})";
    TestSupport::await(fetcher.query<CallbackMessage<CountBody>>(AnonymousQuery{}));
    EXPECT_TRUE(log.contains("[LM] [Job →] #? unknown"));
    // The id comes from the reply's header, but the name comes from the request, so it stays
    // unknown even after a good reply.
    EXPECT_EQ(resultLine().first, "[LM] [Job ←] #2 unknown Ok/Unknown");
    EXPECT_EQ(transport->sent, std::vector<QByteArray>{R"({"anonymous":true})"});
}

TEST_F(XPCQueryFetcherTest, RequestThatCannotBeEncodedNeverLeaves)
{
    EXPECT_THROW(TestSupport::await(fetcher.query<CallbackMessage<CountBody>>(
                     RequestMessage<RatioQuery>(9, RequestNum::PARAMETERS_UPDATE, {}))),
                 EncodingError);
    EXPECT_EQ(log.levelOf("[LM] [Job →] #9 PARAMETERS_UPDATE request encoding failed"), LogLevel::error);
    EXPECT_TRUE(transport->sent.empty());
}

TEST_F(XPCQueryFetcherTest, RequestLeavesAsItsEnvelope)
{
    transport->reply = R"({"cause":0,"code":0,"id":7,"params":{"count":3}})";
    TestSupport::await(query());
    EXPECT_EQ(transport->sent, std::vector<QByteArray>{R"({"id":7,"num":2,"params":{}})"});
    // The arrow is one character, three bytes of UTF-8.
    EXPECT_EQ(QByteArray(XPCLog::kJobSent).size(), 16);
}
