/*
 * Serves a small OAuth code flow with PKCE out of two bounded queues. A valid page request is
 * remembered under a random key, the button's POST trades that key for a random code and redirects
 * the browser, and the code is then exchanged by token() or redeem(). Each step removes its entry
 * with take() before going on, so neither a key nor a code works twice. The state lives only in
 * memory, in the object that handles all the requests.
 */
#include "tools/EngineStandin/StandinSignIn.h"

#include "LumoraCore/Utils/Json/JsonDocument.h"
#include "QuorvantixLogin/Model/ApiToken.h"
#include "QuorvantixLogin/Model/LoginApiError.h"
#include "QuorvantixLogin/Pkce/PkceCodes.h"

#include <QRandomGenerator>

#include <array>

namespace LumoraStandin {

namespace {

const QByteArray kHtml = QByteArrayLiteral("text/html; charset=utf-8");
const QByteArray kJson = QByteArrayLiteral("application/json");

// Six 32-bit words are 24 bytes, which Base64 turns into exactly 32 characters with no padding.
// The URL alphabet lets the key stand in the HTML attribute without escaping.
QString randomKey()
{
    std::array<quint32, 6> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return Quorvantix::PkceCodes::base64Url(
        QByteArray(reinterpret_cast<const char *>(words.data()), qsizetype(sizeof(words))));
}

// A missing parameter reads as an empty string, the same as one sent empty. Percent sequences are
// decoded, but a plus sign stays a plus.
QString value(const QUrlQuery &query, const char *name)
{
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

StandinSignIn::Response htmlPage(int status, const QByteArray &content)
{
    return {status,
            kHtml,
            QByteArrayLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                              "<title>Lumora stand-in sign-in</title><style>"
                              "body{font-family:sans-serif;text-align:center;margin-top:20vh}"
                              "button{font-size:1.2em;padding:.6em 2.4em}</style></head><body>") +
                content + QByteArrayLiteral("</body></html>\n"),
            {}};
}

// A refusal of the page, in words; nothing the request carried is echoed.
StandinSignIn::Response refusedPage(int status, const char *why)
{
    return htmlPage(status, QByteArrayLiteral("<p>") + why + QByteArrayLiteral("</p>"));
}

StandinSignIn::Response tokenRefusal(const char *error, const char *description)
{
    const Quorvantix::LoginApiError refusal{QString::fromLatin1(error), QString::fromLatin1(description)};
    return {400, kJson, Lumora::encodeJson<Quorvantix::LoginApiError>(refusal), {}};
}

} // namespace

StandinSignIn::Response StandinSignIn::handle(const QByteArray &method, const QByteArray &path, const QUrlQuery &query,
                                              const QByteArray &body)
{
    const QUrlQuery form(QString::fromUtf8(body));
    if (path == "/authorize" && method == "GET")
        return page(query);
    if (path == "/authorize" && method == "POST")
        return approve(form);
    if (path == "/token" && method == "POST")
        return token(form);
    // Known paths get here only when the method did not match above, hence 405 rather than 404.
    if (path == "/authorize" || path == "/token")
        return refusedPage(405, "Not with this method.");
    return refusedPage(404, "Nothing here.");
}

StandinSignIn::Response StandinSignIn::page(const QUrlQuery &query)
{
    // All checks come before keep(), so a refused request cannot push a pending sign-in out of the
    // queue.
    if (value(query, "response_type") != QStringLiteral("code") ||
        value(query, "redirect_uri") != QLatin1String(kCallbackAddress) ||
        value(query, "code_challenge_method") != QLatin1String(Quorvantix::PkceCodes::kS256))
        return refusedPage(400, "This sign-in is not one the stand-in serves.");
    SignIn signIn{randomKey(), value(query, "client_id"), value(query, "code_challenge"), value(query, "state")};
    if (signIn.clientId.isEmpty() || signIn.challenge.isEmpty() || signIn.state.isEmpty())
        return refusedPage(400, "The sign-in lacks its client, challenge or state.");
    // The key is copied first because the next line moves the sign-in away.
    const QByteArray key = signIn.key.toLatin1();
    keep(m_shown, std::move(signIn));
    return htmlPage(200, QByteArrayLiteral("<form method=\"post\" action=\"/authorize\">"
                                           "<input type=\"hidden\" name=\"signIn\" value=\"") +
                             key +
                             QByteArrayLiteral("\"><button type=\"submit\">Sign in</button>"
                                               "</form>"));
}

StandinSignIn::Response StandinSignIn::approve(const QUrlQuery &form)
{
    // The page's key is used up here, so pressing the button again on the same page gets the
    // refusal.
    std::optional<SignIn> shown = take(m_shown, value(form, "signIn"));
    if (!shown)
        return refusedPage(400, "This sign-in has ended; start again from the application.");
    SignIn code = std::move(*shown);
    // Client, challenge and state carry over, while the key is replaced: the one in the page's
    // HTML is never valid as a code.
    code.key = randomKey();
    // The state is the client's own text and must return unchanged, so it is encoded: a&b travels
    // as a%26b. This has to be built before code is moved into the queue.
    QByteArray callback = QByteArray(kCallbackAddress) + "?code=" + QUrl::toPercentEncoding(code.key) +
                          "&state=" + QUrl::toPercentEncoding(code.state);
    keep(m_codes, std::move(code));
    // A 303 makes the browser follow the location with GET, not repeat the POST.
    Response redirect = htmlPage(303, QByteArrayLiteral("<p>Back to the application…</p>"));
    redirect.location = std::move(callback);
    return redirect;
}

StandinSignIn::Response StandinSignIn::token(const QUrlQuery &form)
{
    if (value(form, "grant_type") != QStringLiteral("authorization_code"))
        return tokenRefusal("unsupported_grant_type", "Only codes are exchanged here.");
    // The code is taken before the other fields are compared, so a mismatch uses it up as well. A
    // wrong grant type returns earlier and leaves it in place.
    const std::optional<SignIn> code = take(m_codes, value(form, "code"));
    // The test for a missing code must stay first, since the later ones dereference it. The
    // verifier is hashed again and compared with the challenge from the page request.
    if (!code || code->clientId != value(form, "client_id") ||
        value(form, "redirect_uri") != QLatin1String(kCallbackAddress) ||
        Quorvantix::PkceCodes::codeChallenge(value(form, "code_verifier")) != code->challenge)
        return tokenRefusal("invalid_grant", "The code is unknown, used, or not this client's.");
    Quorvantix::ApiToken answer;
    // The tokens are fresh random keys that this class does not remember.
    answer.accessToken = randomKey();
    answer.refreshToken = randomKey();
    answer.scope = QStringLiteral("drive");
    answer.tokenType = QStringLiteral("Bearer");
    answer.userId = m_userId;
    answer.expiresIn = kTokenLifetimeSeconds;
    return {200, kJson, answer.encoded(), {}};
}

// Draws on the same queue as token(), so a code redeemed here is unknown there afterwards.
bool StandinSignIn::redeem(const QString &code, const QString &verifier)
{
    const std::optional<SignIn> given = take(m_codes, code);
    return given && Quorvantix::PkceCodes::codeChallenge(verifier) == given->challenge;
}

std::optional<StandinSignIn::SignIn> StandinSignIn::take(std::deque<SignIn> &from, const QString &key)
{
    for (auto entry = from.begin(); entry != from.end(); ++entry) {
        // An empty key matches nothing, so a request that lacks the field finds no entry.
        if (!key.isEmpty() && entry->key == key) {
            // The entry is moved out before erase(), which invalidates the iterator.
            SignIn taken = std::move(*entry);
            from.erase(entry);
            return taken;
        }
    }
    return std::nullopt;
}

void StandinSignIn::keep(std::deque<SignIn> &in, SignIn signIn)
{
    in.push_back(std::move(signIn));
    // The oldest entries go first: with 16 kept, showing a seventeenth page ends the first one,
    // and its button is then refused.
    while (in.size() > kKeptSignIns)
        in.pop_front();
}

} // namespace LumoraStandin
