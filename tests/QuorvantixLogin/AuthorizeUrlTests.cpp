/*
 * Pins the login address that AuthorizeUrl::generate builds from a config, a form config, PKCE
 * codes, a flag and a state text. kPkce goes in as input and kStart is the beginning that the
 * golden addresses share, so the two must change together. The comparisons use the fully encoded
 * text, which makes parameter order and escaping count as much as the values. generate returns an
 * optional, and the last test covers inputs for which it stays empty.
 */
#include "QuorvantixLogin/AuthorizeUrl.h"
#include "support/LoginTestDoubles.h"

#include <gtest/gtest.h>

using Quorvantix::AccessType;
using Quorvantix::AuthorizeUrl;
using Quorvantix::LoginFormConfig;
using Quorvantix::PkceCodes;

namespace {

// The verifier is a mere label that does not hash to this challenge. That does no harm here,
// because generate passes on the challenge and method without comparing them to the verifier.
const PkceCodes kPkce{QStringLiteral("the-verifier"), QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"),
                      QStringLiteral("S256")};
// The redirect address keeps its "://" unescaped here, whereas the token request's form body
// writes the colon as %3A.
const QString kStart = QStringLiteral("https://login.example.test/authorize?response_type=code"
                                      "&client_id=0C7D41A8-92B3-4E6F-8D15-B2C9E07F34A6"
                                      "&redirect_uri=lumora://auth-desktop&code_challenge_method=S256"
                                      "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");

struct UrlCase {
    const char *name;
    const char *root;
    std::optional<AccessType> accessType;
    bool hideCreateAccountButton;
    bool skipAutoRedirect;
    QString expected;
};

} // namespace

TEST(AuthorizeUrlTests, GoldenAddresses)
{
    // Only the root's scheme and host survive: "/base/path/?old=1&x=2" is replaced by /authorize
    // and the new query. Optional parameters keep one order, access_type, hide_create_account,
    // skipAutoRedirect, with state last. hide_create_account is sent with an empty value, and a
    // flag that is false leaves its parameter out instead of sending false.
    const UrlCase cases[] = {
        {"the application's own", "https://login.example.test/", std::nullopt, true, true,
         kStart + "&hide_create_account=&skipAutoRedirect=true&state=S-1"},
        {"root with path and query", "https://login.example.test/base/path/?old=1&x=2", std::nullopt, true, true,
         kStart + "&hide_create_account=&skipAutoRedirect=true&state=S-1"},
        {"root without a path", "https://login.example.test", std::nullopt, false, false, kStart + "&state=S-1"},
        {"offline, nothing else", "https://login.example.test/", AccessType::offline, false, false,
         kStart + "&access_type=offline&state=S-1"},
        {"offline with everything", "https://login.example.test/a", AccessType::offline, true, true,
         kStart + "&access_type=offline&hide_create_account=&skipAutoRedirect=true&state=S-1"},
        {"hide only", "https://login.example.test/", std::nullopt, true, false,
         kStart + "&hide_create_account=&state=S-1"},
        {"skip only", "https://login.example.test/", std::nullopt, false, true,
         kStart + "&skipAutoRedirect=true&state=S-1"},
    };
    for (const UrlCase &row : cases) {
        const auto url = AuthorizeUrl::generate(
            LoginTesting::testConfig(QUrl(QString::fromLatin1(row.root)), row.accessType),
            LoginFormConfig(row.skipAutoRedirect), kPkce, row.hideCreateAccountButton, QStringLiteral("S-1"));
        // An assertion, because the next line dereferences the optional.
        ASSERT_TRUE(url.has_value()) << row.name;
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), row.expected) << row.name;
    }
}

// As the token client: plain http only to this machine, where the stand-in's page runs.
TEST(AuthorizeUrlTests, APlainHttpRootOnThisMachineIsAccepted)
{
    // Cuts kStart at its question mark, so the query stays the same while scheme, host and port
    // come from each root.
    const QString query = kStart.mid(kStart.indexOf(QLatin1Char('?'))) + QStringLiteral("&state=S-1");
    for (const char *root : {"http://127.0.0.1:8123/", "http://localhost:8123/", "http://[::1]:8123/"}) {
        const auto url = AuthorizeUrl::generate(LoginTesting::testConfig(QUrl(QString::fromLatin1(root))),
                                                LoginFormConfig(false), kPkce, false, QStringLiteral("S-1"));
        ASSERT_TRUE(url.has_value()) << root;
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), QString::fromLatin1(root).chopped(1) + "/authorize" + query)
            << root;
    }
}

TEST(AuthorizeUrlTests, ValuesThatWouldBreakTheQueryAreEscaped)
{
    auto config = LoginTesting::testConfig();
    config.clientId = QStringLiteral("a&b=c+d#e f");
    const auto url = AuthorizeUrl::generate(config, LoginFormConfig(false), kPkce, false, QStringLiteral("S"));
    ASSERT_TRUE(url.has_value());
    // The trailing "&" in the expected text shows that the value ends there. Left raw, "&" would
    // start a new parameter, "#" would begin the fragment and "+" could be read as a space.
    EXPECT_TRUE(url->toString(QUrl::FullyEncoded).contains("client_id=a%26b%3Dc%2Bd%23e%20f&"));
}

TEST(AuthorizeUrlTests, NoAddressWhereTheCodeWouldTravelUnprotected)
{
    // A private network address is refused like a public one, since plain http is accepted just
    // for the loopback roots of the test above.
    const struct {
        const char *name;
        Quorvantix::LoginConfig config;
    } cases[] = {
        {"plain http", LoginTesting::testConfig(QUrl(QStringLiteral("http://login.example.test/")))},
        {"plain http to an address of this network",
         LoginTesting::testConfig(QUrl(QStringLiteral("http://192.168.1.20:8080/")))},
        {"relative", LoginTesting::testConfig(QUrl(QStringLiteral("/login/")))},
        {"empty", LoginTesting::testConfig(QUrl())},
        {"no host", LoginTesting::testConfig(QUrl(QStringLiteral("https:///path")))},
    };
    for (const auto &row : cases)
        EXPECT_FALSE(AuthorizeUrl::generate(row.config, LoginFormConfig(true), kPkce, true, QStringLiteral("S")))
            << row.name;

    // Same codes with another method and an otherwise accepted config, so the method alone causes
    // the refusal.
    PkceCodes plain = kPkce;
    plain.method = QStringLiteral("plain");
    EXPECT_FALSE(
        AuthorizeUrl::generate(LoginTesting::testConfig(), LoginFormConfig(true), plain, true, QStringLiteral("S")));
}
