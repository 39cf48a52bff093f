// The stand-in's sign-in page against the front end's own login pieces: the address the sign-in
// opens, the page's one button, and the token client exchanging the code it gives.
#include "SignInBrowser.h"
#include "StandinFixture.h"

#include "QuorvantixLogin/AuthorizeUrl.h"
#include "QuorvantixLogin/LoginConfig.h"
#include "QuorvantixLogin/Networking/QuorvantixNetworkLogin.h"
#include "QuorvantixLogin/Networking/TokenEndpointError.h"
#include "QuorvantixLogin/Pkce/PkceCodes.h"
#include "tools/EngineStandin/StandinSignIn.h"

#include <QUrlQuery>

namespace EndToEnd {
namespace {

using namespace Quorvantix;

// The user the tests' first-run world signs in.
constexpr qint64 kSignedInUserId = 4242;

class StandinSignInTest : public StandinTest {
protected:
    StandinSignInTest()
        : root(startStandinWithSignInPage(
              {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/FirstRun.json")})),
          config(QStringLiteral("client"), root, QString::fromLatin1(LumoraStandin::StandinSignIn::kCallbackAddress),
                 ResponseType::code, std::nullopt, QStringLiteral("SHA-256"), QString::fromLatin1(PkceCodes::kS256))
    {
    }

    // Signs in on the page as a person would: the callback address the button sends the browser to.
    QUrl signIn(const PkceCodes &pkce)
    {
        const QString state = PkceCodes::randomText(*random, 32);
        const std::optional<QUrl> page = AuthorizeUrl::generate(config, LoginFormConfig(true), pkce, true, state);
        EXPECT_TRUE(page);
        SignInBrowser browser;
        EXPECT_EQ(browser.open(page.value_or(QUrl())).status, 200);
        const SignInBrowser::Answer pressed = browser.pressSignIn();
        EXPECT_EQ(pressed.status, 303);
        EXPECT_EQ(QUrlQuery(pressed.location).queryItemValue(QStringLiteral("state")), state);
        return pressed.location;
    }

    static QString codeOf(const QUrl &callback)
    {
        return QUrlQuery(callback).queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    }

    // The token endpoint's refusal of a code, by its error text; empty when it gave a token.
    QString refusalOf(const QString &code, const QString &verifier)
    {
        try {
            run(tokens.apiTokenUsing(code, verifier));
        } catch (const TokenEndpointError &error) {
            EXPECT_EQ(error.code(), 400);
            return error.domain();
        }
        return {};
    }

    QUrl root;
    LoginConfig config;
    std::shared_ptr<RandomSource> random = systemRandomSource();
    QuorvantixNetworkLogin tokens{config};
};

TEST_F(StandinSignInTest, ThePageGivesACodeItsTokenEndpointExchangesOnce)
{
    // Plain http on the loopback address: the one kind of login root that needs no TLS.
    EXPECT_EQ(root.scheme(), QStringLiteral("http"));
    EXPECT_EQ(root.host(), QStringLiteral("127.0.0.1"));

    const PkceCodes pkce = PkceCodes::generate(*random, QString::fromLatin1(PkceCodes::kS256));
    const QUrl callback = signIn(pkce);
    EXPECT_EQ(callback.scheme(), QStringLiteral("lumora"));
    EXPECT_EQ(callback.host(), QStringLiteral("auth-desktop"));
    const QString code = codeOf(callback);
    ASSERT_FALSE(code.isEmpty());

    const ApiToken token = run(tokens.apiTokenUsing(code, pkce.verifier));
    EXPECT_EQ(token.userId, kSignedInUserId);
    EXPECT_EQ(token.tokenType, QStringLiteral("Bearer"));
    EXPECT_FALSE(token.accessToken.isEmpty());
    EXPECT_TRUE(token.refreshToken && token.expirationDate);
    EXPECT_EQ(refusalOf(code, pkce.verifier), QStringLiteral("invalid_grant")) << "a code is taken once";

    // A code asked for with another sign-in's verifier is refused, and gone.
    const PkceCodes other = PkceCodes::generate(*random, QString::fromLatin1(PkceCodes::kS256));
    const QString otherCode = codeOf(signIn(other));
    EXPECT_EQ(refusalOf(otherCode, pkce.verifier), QStringLiteral("invalid_grant"));
    EXPECT_EQ(refusalOf(otherCode, other.verifier), QStringLiteral("invalid_grant"));

    // The page sends the browser back to the front end only.
    QUrl elsewhere = *AuthorizeUrl::generate(config, LoginFormConfig(true), pkce, true, QStringLiteral("state"));
    QUrlQuery query(elsewhere);
    query.removeQueryItem(QStringLiteral("redirect_uri"));
    query.addQueryItem(QStringLiteral("redirect_uri"), QStringLiteral("https://elsewhere.example/"));
    elsewhere.setQuery(query);
    EXPECT_EQ(SignInBrowser().open(elsewhere).status, 400);
}

} // namespace
} // namespace EndToEnd
