/*
 * Drives QuorvantixNetworkLogin against a real HTTP server on the loopback address and checks both
 * the bytes it sends and the results it reports. The fixture owns that server and a virtual clock;
 * a test sets the server's answer, builds a client on its port, then waits through
 * TestSupport::await or collects results in a callback. Form bodies are compared whole, so field
 * order and escaping are fixed. Separate tests cover the token address, the mapping from answers
 * to errors without any network, and what happens to a running request when its client is
 * destroyed.
 */
#include "LumoraCore/Utils/Json/DecodingError.h"
#include "Platform/Async/VirtualClock.h"
#include "QuorvantixLogin/Networking/QuorvantixNetworkLogin.h"
#include "QuorvantixLogin/Networking/TokenEndpointError.h"
#include "QuorvantixLogin/QuorvantixLoginError.h"
#include "support/LoginTestDoubles.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTcpServer>

using namespace Quorvantix;

namespace {

// expires_in is 60 here, and the code exchange test relies on it for the expected expiry.
const QByteArray kTokenBody =
    R"({"access_token":"access","refresh_token":"refresh","scope":"all","token_type":"Bearer","user_id":7,"expires_in":60})";

// Content-Length is computed from the body, so a test can change the body without the header
// falling out of step.
QByteArray response(const QByteArray &status, const QByteArray &body)
{
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Passing std::nullopt gives a token that cannot be refreshed. The access token text "access"
// reappears in the expected subject_token and Authorization header.
ApiToken sampleToken(std::optional<QString> refresh = QStringLiteral("refresh"))
{
    ApiToken token;
    token.accessToken = QStringLiteral("access");
    token.refreshToken = std::move(refresh);
    token.scope = QStringLiteral("all");
    token.tokenType = QStringLiteral("Bearer");
    token.userId = 7;
    return token;
}

class NetworkLoginTests : public ::testing::Test {
protected:
    // The root is plain http, which the client accepts only because it points at this machine.
    // Each call builds a new client on the same server and clock, so one test can try several
    // access types.
    QuorvantixNetworkLogin client(std::optional<AccessType> accessType = std::nullopt)
    {
        return QuorvantixNetworkLogin(
            LoginTesting::testConfig(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(server.port())), accessType),
            clock);
    }

    // Waits until a request has arrived before reading the list, and fails the test if more than
    // one is there.
    const TestSupport::LoopbackHttpServer::Request &onlyRequest()
    {
        EXPECT_TRUE(server.waitForRequests(1));
        EXPECT_EQ(server.requests().size(), 1u);
        return server.requests().front();
    }

    TestSupport::LoopbackHttpServer server;
    // Shared with the clients, so the expiry of a received token can be compared exactly with
    // now() plus its lifetime.
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
};

} // namespace

TEST(TokenApiUrlTests, OneSlashBeforeToken)
{
    // The root's path is kept here, with a slash added only where it lacks one: "/base" and
    // "/base/" both lead to "/base/token". The authorize address, in contrast, replaces the path.
    const std::pair<const char *, const char *> cases[] = {
        {"https://login.example.test/", "https://login.example.test/token"},
        {"https://login.example.test", "https://login.example.test/token"},
        {"https://login.example.test/base/", "https://login.example.test/base/token"},
        {"https://login.example.test/base", "https://login.example.test/base/token"},
    };
    for (const auto &[root, expected] : cases) {
        QuorvantixNetworkLogin login(LoginTesting::testConfig(QUrl(QString::fromLatin1(root))));
        EXPECT_EQ(login.tokenApiURL().toString(), QString::fromLatin1(expected)) << root;
        // Qt counts this timeout in milliseconds, so a transfer may stall for one minute.
        EXPECT_EQ(login.baseRequest().transferTimeout(), 60000);
    }
}

TEST_F(NetworkLoginTests, TheCodeExchangeIsAFormInItsOrder)
{
    server.respondWith(response("200 OK", kTokenBody));
    auto login = client();
    // The code contains characters that would split or change a form if sent raw, and the verifier
    // contains two that may stay as they are.
    const ApiToken token =
        TestSupport::await(login.apiTokenUsing(QStringLiteral("a:&=+b"), QStringLiteral("path/with?query")));
    const auto &request = onlyRequest();
    EXPECT_EQ(request.requestLine, "POST /token HTTP/1.1");
    EXPECT_TRUE(request.headers.toLower().contains("content-type: application/x-www-form-urlencoded\r\n"));
    // "a:&=+b" becomes a%3A%26%3D%2Bb, while "/" and "?" in the verifier pass unescaped. The same
    // rule turns the redirect address into lumora%3A//auth-desktop.
    EXPECT_EQ(request.body, "grant_type=authorization_code&client_id=0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6"
                            "&code=a%3A%26%3D%2Bb&code_verifier=path/with?query&redirect_uri=lumora%3A//auth-desktop");
    EXPECT_EQ(token.accessToken, "access");
    EXPECT_EQ(token.userId, 7);
    EXPECT_EQ(token.expirationDate, clock->now().addSecs(60));
}

TEST_F(NetworkLoginTests, DurationInfiniteOnlyWithoutAnAccessType)
{
    // Each operation appears with and without an access type, and the two bodies differ only in
    // the final duration=infinite. The exchange sends the access token as its subject and the text
    // "attest" as the client assertion.
    const struct {
        std::optional<AccessType> accessType;
        bool exchange;
        QByteArray expected;
    } cases[] = {
        {std::nullopt, false,
         "grant_type=refresh_token&client_id=0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6&refresh_token=refresh"
         "&duration=infinite"},
        {AccessType::offline, false,
         "grant_type=refresh_token&client_id=0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6&refresh_token=refresh"},
        {std::nullopt, true,
         "grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Atoken-exchange&subject_token=access"
         "&subject_token_type=urn%3Aietf%3Aparams%3Aoauth%3Atoken-type%3Aaccess_token"
         "&client_assertion_type=urn%3Aietf%3Aparams%3Aoauth%3Aclient-assertion-type%3Ajwt-bearer"
         "&client_assertion=attest&client_id=0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6&duration=infinite"},
        {AccessType::offline, true,
         "grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Atoken-exchange&subject_token=access"
         "&subject_token_type=urn%3Aietf%3Aparams%3Aoauth%3Atoken-type%3Aaccess_token"
         "&client_assertion_type=urn%3Aietf%3Aparams%3Aoauth%3Aclient-assertion-type%3Ajwt-bearer"
         "&client_assertion=attest&client_id=0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6"},
    };
    // Set once before the loop, this answer serves all four requests.
    server.respondWith(response("200 OK", kTokenBody));
    std::size_t sent = 0;
    for (const auto &row : cases) {
        auto login = client(row.accessType);
        if (row.exchange)
            TestSupport::await(login.derivateApiToken(sampleToken(), QStringLiteral("attest")));
        else
            TestSupport::await(login.refreshToken(sampleToken()));
        // The server keeps the earlier requests, so the wait is for a growing total; back() is
        // then the request of this row.
        ASSERT_TRUE(server.waitForRequests(++sent));
        EXPECT_EQ(server.requests().back().body, row.expected);
    }
}

TEST_F(NetworkLoginTests, NoRefreshTokenSendsNothing)
{
    auto login = client();
    std::vector<Result<ApiToken>> received;
    login.refreshToken(sampleToken(std::nullopt), [&](Result<ApiToken> result) { received.push_back(result); });
    // Checked without running the event loop: the callback has already been called when
    // refreshToken returns.
    ASSERT_EQ(received.size(), 1u);
    try {
        std::rethrow_exception(received[0].error());
    } catch (const QuorvantixLoginError &error) {
        EXPECT_EQ(error.kind(), QuorvantixLoginError::Kind::noRefreshToken);
    }
    // Gives a request that was started by mistake the chance to reach the server; without this the
    // empty list would prove little.
    TestSupport::drainEvents();
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(NetworkLoginTests, ARefusalNamesItsErrorAndStatus)
{
    server.respondWith(response("400 Bad Request", R"({"error":"invalid_grant"})"));
    auto login = client();
    try {
        TestSupport::await(login.apiTokenUsing(QStringLiteral("c"), QStringLiteral("v")));
        ADD_FAILURE() << "a refused request succeeded";
    } catch (const TokenEndpointError &error) {
        // The domain comes from the error field of the body and the code from the HTTP status. The
        // decoded LoginApiError is kept in info().
        EXPECT_EQ(error.domain(), "invalid_grant");
        EXPECT_EQ(error.code(), 400);
        EXPECT_EQ(std::get<LoginApiError>(error.info()),
                  (LoginApiError{QStringLiteral("invalid_grant"), std::nullopt}));
    }
}

TEST_F(NetworkLoginTests, AnEmptyAnswerIsAnUnknownNetworkError)
{
    // No answer is set, so the server's default applies. The same default lets the first deletion
    // in DeletionSendsTheBearer succeed, because a deletion needs no body but a token request
    // does.
    auto login = client();
    try {
        TestSupport::await(login.apiTokenUsing(QStringLiteral("c"), QStringLiteral("v")));
        ADD_FAILURE() << "an empty answer succeeded";
    } catch (const QuorvantixLoginError &error) {
        EXPECT_EQ(error.kind(), QuorvantixLoginError::Kind::unknownNetworkError);
    }
}

TEST_F(NetworkLoginTests, DeletionSendsTheBearer)
{
    auto login = client();
    TestSupport::await(login.deleteApiToken(sampleToken()));
    const auto &request = onlyRequest();
    EXPECT_EQ(request.requestLine, "DELETE /token HTTP/1.1");
    EXPECT_TRUE(request.headers.contains("Authorization: Bearer access\r\n"));
    EXPECT_TRUE(request.body.isEmpty());

    // Replaces the default answer for the second deletion. Its info() holds the error text as a
    // QString, where a refused token request holds a LoginApiError, so callers must know which
    // operation failed before reading the variant.
    server.respondWith(response("403 Forbidden", R"({"result":"error","error":"forbidden"})"));
    try {
        TestSupport::await(login.deleteApiToken(sampleToken()));
        ADD_FAILURE() << "a refused deletion succeeded";
    } catch (const TokenEndpointError &error) {
        EXPECT_EQ(error.domain(), "forbidden");
        EXPECT_EQ(error.code(), 403);
        EXPECT_EQ(std::get<QString>(error.info()), "forbidden");
    }
}

TEST(NetworkLoginSecurityTests, NothingTravelsInClearToAnotherMachine)
{
    // The host is not this machine and the scheme is plain http. The error arrives before
    // getApiTokenUsing returns, as the size check without any event processing shows.
    QuorvantixNetworkLogin login(LoginTesting::testConfig(QUrl(QStringLiteral("http://login.example.test/"))));
    std::vector<Result<ApiToken>> received;
    login.getApiTokenUsing(QStringLiteral("c"), QStringLiteral("v"),
                           [&](Result<ApiToken> result) { received.push_back(result); });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(received[0].error()), QuorvantixLoginError);
}

// Feeds the same answers to tokenAnswer and deletionAnswer, which are static and need no server.
// Each row names the outcome expected from either.
TEST(TokenAnswerTests, WhatEachAnswerBecomes)
{
    using Answer = QuorvantixNetworkLogin::HttpAnswer;
    const QDateTime now(QDate(2026, 3, 1), QTime(10, 0), Qt::UTC);
    const auto noRoute = std::make_exception_ptr(TokenTransportError(99, QStringLiteral("no route")));
    enum class Expect { token, transport, unknown, decoding, refusal };
    // An answer holds the HTTP status, the body and the transport failure. Without a status the
    // failure decides, or an unknown network error if there is none. With status 200 a deletion
    // succeeds whatever the body, even a malformed one, while a token request has to decode it. An
    // empty 500 also differs: unknown for a token request, a decoding error for a deletion.
    const struct {
        const char *name;
        Answer answer;
        Expect token;
        Expect deletion;
    } cases[] = {
        {"no HTTP answer, a transport failure", {std::nullopt, {}, noRoute}, Expect::transport, Expect::transport},
        {"no HTTP answer, no failure", {std::nullopt, {}, nullptr}, Expect::unknown, Expect::unknown},
        {"empty 200", {200, {}, nullptr}, Expect::unknown, Expect::token},
        {"token 200", {200, kTokenBody, nullptr}, Expect::token, Expect::token},
        {"malformed 200", {200, "{", nullptr}, Expect::decoding, Expect::token},
        {"empty 500", {500, {}, nullptr}, Expect::unknown, Expect::decoding},
        {"text 500", {500, "oops", nullptr}, Expect::decoding, Expect::decoding},
        {"refusal 401", {401, R"({"error":"e","result":"r"})", nullptr}, Expect::refusal, Expect::refusal},
    };
    // Turns an error into a comparable value; a null pointer means success and counts as token. An
    // exception of any other type leaves the lambda and fails the test.
    const auto kindOf = [](std::exception_ptr error) {
        if (!error)
            return Expect::token;
        try {
            std::rethrow_exception(error);
        } catch (const TokenTransportError &) {
            return Expect::transport;
        } catch (const QuorvantixLoginError &loginError) {
            EXPECT_EQ(loginError.kind(), QuorvantixLoginError::Kind::unknownNetworkError);
            return Expect::unknown;
        } catch (const Lumora::DecodingError &) {
            return Expect::decoding;
        } catch (const TokenEndpointError &refusal) {
            // These values are fixed because the 401 row is the only one expected to end as a
            // refusal.
            EXPECT_EQ(refusal.domain(), "e");
            EXPECT_EQ(refusal.code(), 401);
            return Expect::refusal;
        }
    };
    for (const auto &row : cases) {
        EXPECT_EQ(kindOf(QuorvantixNetworkLogin::tokenAnswer(row.answer, now).error()), row.token) << row.name;
        EXPECT_EQ(kindOf(QuorvantixNetworkLogin::deletionAnswer(row.answer).error()), row.deletion) << row.name;
    }
}

TEST(NetworkLoginLifetimeTests, ARequestStillRunningEndsWithTheClient)
{
    QTcpServer silent; // accepts, never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // Declared outside the inner block, since the callback still writes to it while the client is
    // being destroyed.
    std::vector<Result<ApiToken>> received;
    {
        QuorvantixNetworkLogin login(
            LoginTesting::testConfig(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()))));
        login.getApiTokenUsing(QStringLiteral("c"), QStringLiteral("v"),
                               [&](Result<ApiToken> result) { received.push_back(result); });
        // Lets the request get under way, so that the block's end interrupts a running request.
        // Nothing may have been reported by then.
        TestSupport::drainEvents();
        EXPECT_TRUE(received.empty());
    }
    // Destroying the client reports the request exactly once, as a transport error, so a caller
    // waiting for the callback is not left hanging.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(received[0].error()), TokenTransportError);
}
