/*
 * Drives a browser sign-in from start to outcome with no real browser and no real waiting. The
 * fixture wires a login to a session whose opener records the page's URL, a callback router, a
 * clock moved by hand and a queue of fixed random bytes. A test starts a sign-in, reads the state
 * from the recorded URL and gives the router a callback carrying it; the outcome lands in the slot
 * of that start. Because verifier and state come from known bytes, the expected credentials can be
 * computed.
 */
#include "Platform/Async/VirtualClock.h"
#include "QuorvantixLogin/Pkce/PkceCodes.h"
#include "QuorvantixLogin/QuorvantixLogin.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/CallbackQuery.h"
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"
#include "QuorvantixLogin/WebAuth/WebAuthSessionError.h"
#include "support/LoginTestDoubles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

using namespace Quorvantix;
using LoginTesting::filled;

namespace {

using Outcome = Result<LoginCredentials>;

// Rethrows the stored exception to match its type. Another type gives nullopt, which compares
// unequal to an expected kind. The pointer must not be null, as rethrowing a null one is undefined
// behaviour.
std::optional<QuorvantixLoginError::Kind> loginErrorKind(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const QuorvantixLoginError &loginError) {
        return loginError.kind();
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<WebAuthSessionError::Code> sessionErrorCode(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const WebAuthSessionError &sessionError) {
        return sessionError.code();
    } catch (...) {
        return std::nullopt;
    }
}

class BrowserLoginTests : public ::testing::Test {
protected:
    // The initialisers read session and random, which works because login is declared after both
    // and members are built in declaration order.
    BrowserLoginTests() : login(LoginTesting::testConfig(), LoginFormConfig(true), session, random) {}

    // Starts a sign-in with the completion form, whose outcomes land in outcomes[index].
    std::size_t start(bool ephemeral = false)
    {
        // The slot is made before the call because an outcome may arrive inside it, as with a
        // refused browser. The callback keeps an index, not a reference, since a later start can
        // reallocate the vector.
        const std::size_t index = outcomes.size();
        outcomes.emplace_back();
        login.asWebAuthenticationLoginFrom(PresentationContext(&anchor), ephemeral, true,
                                           [this, index](Outcome outcome) { outcomes[index].push_back(outcome); });
        return index;
    }

    // The state of the page opened last.
    QString openedState() const
    {
        // Needs a page opened before, because last() on an empty list is invalid. After a second
        // start this is the newer state, so a test that needs the older one must save it first.
        const auto items = CallbackQuery::items(opener.opened.last());
        return **CallbackQuery::first(items, QStringLiteral("state"));
    }

    QUrl callback(const QString &query) const
    {
        return QUrl(QStringLiteral("lumora://auth-desktop?") + query, QUrl::StrictMode);
    }

    static QString verifierOf(char fill) { return PkceCodes::codeVerifier(filled(fill)); }

    // Outlives the session, which reports a sign-in still pending when it goes.
    std::vector<std::vector<Outcome>> outcomes;
    QWidget anchor;
    LoginTesting::RecordingOpener opener;
    std::shared_ptr<AuthCallbackRouter> router = std::make_shared<AuthCallbackRouter>();
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<ExternalBrowserWebAuthSession> session = std::make_shared<ExternalBrowserWebAuthSession>(
        router,
        [this](const QUrl &url) {
            opener.opened.append(url);
            return opener.accept;
        },
        clock);
    // Verifier, then state, for each start.
    std::shared_ptr<LoginTesting::FixedRandomSource> random = std::make_shared<LoginTesting::FixedRandomSource>(
        std::deque<QByteArray>{filled('v'), filled('s'), filled('w'), filled('t'), filled('x'), filled('u')});
    QuorvantixLogin login;
};

} // namespace

// Runs a table of queries through complete sign-ins. An empty code counts as a code and succeeds,
// while a missing code or a bare name without '=' ends as accessDenied; of two codes the first
// wins.
TEST_F(BrowserLoginTests, TheCallbackDecidesTheOutcome)
{
    const struct {
        const char *query;           // %1 is the state
        std::optional<QString> code; // none: accessDenied
    } cases[] = {
        {"code=abc&state=%1", QStringLiteral("abc")},
        {"state=%1&code=", QString()},
        {"code&state=%1", std::nullopt},
        {"error=access_denied&state=%1", std::nullopt},
        {"code=first&state=%1&code=second", QStringLiteral("first")},
        {"code=a%2Fb+c&state=%1", QStringLiteral("a/b+c")},
    };
    for (const auto &row : cases) {
        // The fixture holds three pairs of blocks and the table has six rows, so each round adds a
        // pair to keep the source from running dry. The queue is first in, first out: rows one to
        // three use v/s, w/t and x/u, and the later rows use the added v/s.
        random->queue(filled('v'));
        random->queue(filled('s'));
        const std::size_t index = start();
        // arg() fills the lowest-numbered marker, %1, so the %2F of the last row survives as an
        // escaped slash and its code comes out as a/b+c. A denial still belongs to this sign-in,
        // hence handle() returns true for it too.
        EXPECT_TRUE(router->handle(callback(QString::fromLatin1(row.query).arg(openedState())))) << row.query;
        ASSERT_EQ(outcomes[index].size(), 1u) << row.query;
        const Outcome &outcome = outcomes[index].front();
        if (row.code) {
            ASSERT_TRUE(outcome.isSuccess()) << row.query;
            EXPECT_EQ(outcome.get().code, *row.code) << row.query;
        } else {
            ASSERT_FALSE(outcome.isSuccess()) << row.query;
            EXPECT_EQ(loginErrorKind(outcome.error()), QuorvantixLoginError::Kind::accessDenied) << row.query;
        }
        EXPECT_FALSE(session->isPending());
        EXPECT_FALSE(router->isExpecting());
    }
}

// Follows one sign-in's bytes through both ends: the page carries the challenge of the verifier
// made from 'v' and the state made from 's', and the credentials bring back that same verifier
// rather than the challenge.
TEST_F(BrowserLoginTests, TheCodeComesWithThisSignInsVerifier)
{
    start();
    ASSERT_EQ(opener.opened.size(), 1);
    const auto items = CallbackQuery::items(opener.opened.front());
    EXPECT_EQ(**CallbackQuery::first(items, QStringLiteral("code_challenge")),
              PkceCodes::codeChallenge(verifierOf('v')));
    EXPECT_EQ(openedState(), PkceCodes::base64Url(filled('s')));

    ASSERT_TRUE(router->handle(callback(QStringLiteral("code=abc&state=") + openedState())));
    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(outcomes[0][0].get(), (LoginCredentials{QStringLiteral("abc"), verifierOf('v')}));
}

TEST_F(BrowserLoginTests, ForeignCallbacksAreIgnoredAndTheSignInWaits)
{
    start();
    const QString state = openedState();
    const QString good = QStringLiteral("?code=abc&state=") + state;
    // Each URL departs from the good one in a single respect: scheme, host, path (even a lone
    // slash), user info, port, a foreign state, a state cut short, no state, a state without a
    // value, the state given twice, or excess length. A state made from 32 bytes takes 43 base64
    // characters, so left(42) cuts it short. The padding alone has kMaximumLength characters,
    // which puts the whole URL above the limit.
    const QString cases[] = {
        QStringLiteral("other://auth-desktop") + good,
        QStringLiteral("lumora://auth-mobile") + good,
        QStringLiteral("lumora://auth-desktop/") + good,
        QStringLiteral("lumora://auth-desktop/elsewhere") + good,
        QStringLiteral("lumora://someone@auth-desktop") + good,
        QStringLiteral("lumora://auth-desktop:4443") + good,
        QStringLiteral("lumora://auth-desktop?code=abc&state=") + PkceCodes::base64Url(filled('z')),
        QStringLiteral("lumora://auth-desktop?code=abc&state=") + state.left(42),
        QStringLiteral("lumora://auth-desktop?code=abc"),
        QStringLiteral("lumora://auth-desktop?code=abc&state"),
        QStringLiteral("lumora://auth-desktop?code=abc&state=") + state + QStringLiteral("&state=") + state,
        QStringLiteral("lumora://auth-desktop?code=abc&state=") + state + QStringLiteral("&pad=") +
            QString(AuthCallbackRouter::kMaximumLength, u'p'),
    };
    for (const QString &url : cases) {
        EXPECT_FALSE(router->handle(QUrl(url))) << url.left(120).toStdString();
        EXPECT_TRUE(outcomes[0].empty());
        EXPECT_TRUE(session->isPending());
    }
    EXPECT_TRUE(router->handle(QUrl(QStringLiteral("lumora://auth-desktop") + good)));
    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_TRUE(outcomes[0][0].isSuccess());
}

// Success consumes the expected state. The third call sends a different code with the same state,
// so the refusal cannot rest on recognising a repeated URL.
TEST_F(BrowserLoginTests, ACallbackIsTakenOnce)
{
    start();
    const QUrl url = callback(QStringLiteral("code=abc&state=") + openedState());
    EXPECT_TRUE(router->handle(url));
    EXPECT_FALSE(router->handle(url));
    EXPECT_FALSE(router->handle(callback(QStringLiteral("code=other&state=") + openedState())));
    EXPECT_EQ(outcomes[0].size(), 1u);
}

TEST_F(BrowserLoginTests, ANewerStartCancelsTheOlder)
{
    start();
    const QString firstState = openedState();
    start();
    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(sessionErrorCode(outcomes[0][0].error()), WebAuthSessionError::Code::canceledLogin);
    EXPECT_EQ(int(WebAuthSessionError::Code::canceledLogin), 1);

    // The older sign-in's callback no longer counts; the newer's pairs with its own verifier.
    EXPECT_FALSE(router->handle(callback(QStringLiteral("code=old&state=") + firstState)));
    EXPECT_TRUE(router->handle(callback(QStringLiteral("code=new&state=") + openedState())));
    EXPECT_EQ(outcomes[0].size(), 1u);
    ASSERT_EQ(outcomes[1].size(), 1u);
    EXPECT_EQ(outcomes[1][0].get(), (LoginCredentials{QStringLiteral("new"), verifierOf('w')}));
}

// Steps to one millisecond before the lifetime, where nothing may happen, then onto the limit
// itself, which is enough to end the sign-in as cancelled.
TEST_F(BrowserLoginTests, ASignInWithoutACallbackForTenMinutesEndsAsCancelled)
{
    start();
    const QString state = openedState();
    clock->advance(ExternalBrowserWebAuthSession::kPendingLifetime - std::chrono::milliseconds(1));
    EXPECT_TRUE(outcomes[0].empty());
    EXPECT_TRUE(session->isPending());

    clock->advance(std::chrono::milliseconds(1));
    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(sessionErrorCode(outcomes[0][0].error()), WebAuthSessionError::Code::canceledLogin);
    EXPECT_FALSE(session->isPending());
    EXPECT_FALSE(router->isExpecting());
    EXPECT_FALSE(router->handle(callback(QStringLiteral("code=late&state=") + state))) << "a later callback is refused";
    EXPECT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(ExternalBrowserWebAuthSession::kPendingLifetime, std::chrono::minutes(10));
}

// Traces two overlapping deadlines. The first sign-in starts at minute 0 and would expire at 10;
// the second starts at 6 and would expire at 16. At minute 12 the first deadline has gone by
// without touching the second sign-in, and at minute 22 its own deadline has gone by without
// adding to the outcome already delivered.
TEST_F(BrowserLoginTests, OnlyThePendingSignInsOwnTimeEndsIt)
{
    // Ended by its callback, by a newer start, or answered late: no old deadline ends a newer sign-in.
    start();
    clock->advance(std::chrono::minutes(6));
    start();
    clock->advance(std::chrono::minutes(6));
    ASSERT_EQ(outcomes[0].size(), 1u) << "cancelled by the newer start";
    EXPECT_TRUE(outcomes[1].empty()) << "six minutes into its own ten";
    EXPECT_TRUE(router->handle(callback(QStringLiteral("code=abc&state=") + openedState())));
    clock->advance(std::chrono::minutes(10));
    ASSERT_EQ(outcomes[1].size(), 1u);
    EXPECT_TRUE(outcomes[1][0].isSuccess());
}

// Cancels at the session itself. The outcome arrives before cancel() returns, and a second cancel
// with nothing pending adds no outcome.
TEST_F(BrowserLoginTests, CancelEndsThePendingSignIn)
{
    start();
    session->cancel();
    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(sessionErrorCode(outcomes[0][0].error()), WebAuthSessionError::Code::canceledLogin);
    EXPECT_FALSE(router->isExpecting());
    session->cancel();
    EXPECT_EQ(outcomes[0].size(), 1u);
}

// Cancels through the login, which has to reach the session and the router behind it: both stop
// waiting, and a callback that would have succeeded a moment earlier is refused.
TEST_F(BrowserLoginTests, CancellingTheSignInEndsItAndRefusesItsLateCallback)
{
    start();
    const QUrl late = callback(QStringLiteral("code=abc&state=") + openedState());
    QuorvantixLoginable &signIn = login;

    signIn.cancel();

    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(sessionErrorCode(outcomes[0][0].error()), WebAuthSessionError::Code::canceledLogin);
    EXPECT_FALSE(session->isPending());
    EXPECT_FALSE(router->isExpecting());
    EXPECT_FALSE(router->handle(late));
    signIn.cancel();
    EXPECT_EQ(outcomes[0].size(), 1u);
}

// When the opener returns false no callback can be expected, so the failure is reported during the
// start and the router stops expecting one.
TEST_F(BrowserLoginTests, ARefusedBrowserFailsTheSignIn)
{
    opener.accept = false;
    start();
    ASSERT_EQ(outcomes[0].size(), 1u);
    EXPECT_EQ(sessionErrorCode(outcomes[0][0].error()), WebAuthSessionError::Code::browserNotOpened);
    EXPECT_FALSE(session->isPending());
    EXPECT_FALSE(router->isExpecting());
}

TEST_F(BrowserLoginTests, AnEphemeralWishStillOpensThePage)
{
    start(true);
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(session->isPending());
}

// An empty queue makes the random source throw. The error must reach the caller through the
// completion with its type intact, and no page may open.
TEST_F(BrowserLoginTests, AFailingRandomSourceFailsTheStart)
{
    auto failing = std::make_shared<LoginTesting::FixedRandomSource>();
    QuorvantixLogin broken(LoginTesting::testConfig(), LoginFormConfig(true), session, failing);
    std::vector<Outcome> received;
    broken.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true,
                                        [&](Outcome outcome) { received.push_back(outcome); });
    ASSERT_EQ(received.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(received[0].error()), RandomSourceError);
    EXPECT_TRUE(opener.opened.isEmpty());
}

// The task does its first steps on creation, so the page is open before anything awaits it. The
// callback can therefore come first, and await() then picks up a finished result.
TEST_F(BrowserLoginTests, TheTaskFormReturnsTheCredentials)
{
    auto task = login.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true);
    ASSERT_EQ(opener.opened.size(), 1);
    ASSERT_TRUE(router->handle(callback(QStringLiteral("code=abc&state=") + openedState())));
    EXPECT_EQ(TestSupport::await(std::move(task)), (LoginCredentials{QStringLiteral("abc"), verifierOf('v')}));
}

// Starts twice with different delegates, so that the first hears the cancellation and the second
// the success. The ownership checks guard against a login that keeps a delegate after its call has
// ended.
TEST_F(BrowserLoginTests, TheDelegateOfTheCallHearsAndIsReleasedAfterwards)
{
    auto first = std::make_shared<LoginTesting::RecordingDelegate>();
    auto second = std::make_shared<LoginTesting::RecordingDelegate>();
    std::weak_ptr<LoginTesting::RecordingDelegate> firstHeld = first;
    login.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true, first);
    login.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true, second);
    ASSERT_EQ(first->failed.size(), 1);
    EXPECT_EQ(sessionErrorCode(first->failed[0]), WebAuthSessionError::Code::canceledLogin);
    first.reset();
    EXPECT_TRUE(firstHeld.expired());

    ASSERT_TRUE(router->handle(callback(QStringLiteral("code=abc&state=") + openedState())));
    ASSERT_EQ(second->completed.size(), 1);
    EXPECT_EQ(second->completed[0], std::make_pair(QStringLiteral("abc"), verifierOf('w')));
    EXPECT_TRUE(second->failed.isEmpty());
    EXPECT_EQ(second.use_count(), 1);
}

TEST_F(BrowserLoginTests, WithoutADelegateThePageStillOpens)
{
    login.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true,
                                       std::shared_ptr<QuorvantixLoginDelegate>());
    EXPECT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(router->handle(callback(QStringLiteral("code=abc&state=") + openedState())));
}

// Uses a session that completes inside start() with neither a URL nor an error. The awaiting
// caller must get a WebAuthSessionError out of that, not a result.
TEST_F(BrowserLoginTests, ASessionEndingWithNothingCountsAsCancelled)
{
    struct SilentSession final : WebAuthSession {
        void start(WebAuthRequest, Completion completion) override { completion(std::nullopt, nullptr); }
        void cancel() override {}
    };
    QuorvantixLogin silent(LoginTesting::testConfig(), LoginFormConfig(true), std::make_shared<SilentSession>(),
                           random);
    EXPECT_THROW(TestSupport::await(silent.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true)),
                 WebAuthSessionError);
}

namespace {

// Configurations from which no login page or callback address can be made.
const struct {
    const char *name;
    LoginConfig config;
} kUnusableConfigs[] = {
    {"no login URL", LoginTesting::testConfig(QUrl())},
    {"plain http", LoginTesting::testConfig(QUrl(QStringLiteral("http://login.example.test/")))},
    {"challenge method not S256", LoginTesting::testConfig(QUrl(QStringLiteral("https://login.example.test/")),
                                                           std::nullopt, QStringLiteral("plain"))},
    {"redirect without a scheme", LoginConfig(QStringLiteral("id"), QUrl(QStringLiteral("https://login.example.test/")),
                                              QStringLiteral("auth-desktop"), ResponseType::code, std::nullopt,
                                              QStringLiteral("SHA-256"), QStringLiteral("S256"))},
};

} // namespace

// Tries the completion, task and delegate forms against each bad configuration; the three must
// report the same invalidUrl by their own route.
TEST_F(BrowserLoginTests, AnUnusableConfigurationEndsEveryFormWithInvalidUrl)
{
    for (const auto &row : kUnusableConfigs) {
        // Three forms with two blocks each need up to six blocks a row. Queuing them keeps an
        // exhausted source from raising RandomSourceError in place of the invalidUrl under test.
        random->queue(filled('v'));
        random->queue(filled('s'));
        random->queue(filled('v'));
        random->queue(filled('s'));
        random->queue(filled('v'));
        random->queue(filled('s'));
        QuorvantixLogin unusable(row.config, LoginFormConfig(true), session, random);

        std::vector<Outcome> received;
        unusable.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true,
                                              [&](Outcome outcome) { received.push_back(outcome); });
        ASSERT_EQ(received.size(), 1u) << row.name;
        EXPECT_EQ(loginErrorKind(received[0].error()), QuorvantixLoginError::Kind::invalidUrl) << row.name;

        try {
            TestSupport::await(unusable.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true));
            ADD_FAILURE() << row.name << ": the task form returned";
        } catch (const QuorvantixLoginError &error) {
            EXPECT_EQ(error.kind(), QuorvantixLoginError::Kind::invalidUrl) << row.name;
            EXPECT_EQ(error.errorDescription(), "Invalid url");
        }

        auto delegate = std::make_shared<LoginTesting::RecordingDelegate>();
        unusable.asWebAuthenticationLoginFrom(PresentationContext(&anchor), false, true, delegate);
        ASSERT_EQ(delegate->failed.size(), 1) << row.name;
        EXPECT_EQ(loginErrorKind(delegate->failed[0]), QuorvantixLoginError::Kind::invalidUrl) << row.name;
        EXPECT_TRUE(opener.opened.isEmpty()) << row.name;
    }
}

// Checks that errorDescription() and what() give the same fixed text. The token handed to
// invalidAccessToken does not appear in its expected text, so putting it into the message would
// fail here.
TEST(QuorvantixLoginErrorTests, Descriptions)
{
    const std::pair<QuorvantixLoginError, const char *> cases[] = {
        {QuorvantixLoginError::navigationFailed(nullptr), "Navigation failed"},
        {QuorvantixLoginError::navigationCancelled(3, std::nullopt), "Navigation cancelled"},
        {QuorvantixLoginError::invalidAccessToken(QStringLiteral("secret")), "Invalid access token"},
        {QuorvantixLoginError::accessDenied(), "Access denied"},
        {QuorvantixLoginError::invalidUrl(), "Invalid url"},
        {QuorvantixLoginError::noRefreshToken(), "No refresh token"},
        {QuorvantixLoginError::unknownNetworkError(), "Unknown network error"},
    };
    for (const auto &[error, text] : cases) {
        EXPECT_EQ(error.errorDescription(), QString::fromLatin1(text));
        EXPECT_STREQ(error.what(), text);
    }
}

// Needs real window activation, which the window system grants asynchronously, hence the waits
// instead of direct checks.
TEST_F(BrowserLoginTests, TheCallbackBringsTheAnchorWindowBack)
{
    anchor.show();
    QWidget other;
    other.show();
    other.activateWindow();
    // The anchor must have lost the focus first, or the final check would pass without the
    // callback doing anything.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return QApplication::activeWindow() == &other; }));

    start();
    ASSERT_TRUE(router->handle(callback(QStringLiteral("code=abc&state=") + openedState())));
    EXPECT_TRUE(TestSupport::waitUntil([&] { return QApplication::activeWindow() == &anchor; }));
}

// Builds the session directly, without a login, to test its destructor: it must call the pending
// completion once with a cancellation and take its expectation out of the router, which lives on.
TEST(ExternalBrowserWebAuthSessionTests, ASessionGoneWhilePendingReportsTheCancellation)
{
    std::vector<std::exception_ptr> errors;
    auto router = std::make_shared<AuthCallbackRouter>();
    QWidget anchor;
    {
        ExternalBrowserWebAuthSession session(
            router, [](const QUrl &) { return true; }, std::make_shared<Platform::VirtualClock>());
        session.start(WebAuthRequest{QUrl(QStringLiteral("https://login.example.test/authorize")),
                                     QUrl(QStringLiteral("lumora://auth-desktop")), QStringLiteral("state"), false,
                                     PresentationContext(&anchor)},
                      [&](std::optional<QUrl> url, std::exception_ptr error) {
                          EXPECT_FALSE(url);
                          errors.push_back(error);
                      });
        EXPECT_TRUE(router->isExpecting());
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(sessionErrorCode(errors[0]), WebAuthSessionError::Code::canceledLogin);
    EXPECT_FALSE(router->isExpecting());
    EXPECT_FALSE(router->handle(QUrl(QStringLiteral("lumora://auth-desktop?code=a&state=state"))));
}
