/*
 * Runs the browser sign-in from a fresh verifier and state to the one result handed to the caller.
 * The task and delegate forms only adapt their way of reporting and pass on to the completion
 * form, which does the work: it cancels the older sign-in, draws the random texts, builds the
 * login address and starts the web session. The session's answer then goes through
 * checkResponse(), which takes the code out of the callback address. A failure before the session
 * starts is reported through the same completion, so callers have one place to handle errors.
 */
#include "QuorvantixLogin/QuorvantixLogin.h"

#include "Platform/Async/ThreadAffinity.h"
#include "QuorvantixLogin/AuthorizeUrl.h"
#include "QuorvantixLogin/AwaitCompletion.h"
#include "QuorvantixLogin/Networking/QuorvantixNetworkLogin.h"
#include "QuorvantixLogin/Pkce/PkceCodes.h"
#include "QuorvantixLogin/WebAuth/CallbackQuery.h"
#include "QuorvantixLogin/WebAuth/WebAuthSessionError.h"

#include <QLoggingCategory>

namespace Quorvantix {

namespace {
Q_LOGGING_CATEGORY(lcLogin, "lumora.login")
}

QuorvantixLogin::QuorvantixLogin(LoginConfig config, LoginFormConfig loginFormConfig,
                                 std::shared_ptr<WebAuthSession> session, std::shared_ptr<RandomSource> random)
    : m_config(std::move(config)), m_loginFormConfig(loginFormConfig), m_session(std::move(session)),
      m_random(std::move(random))
{
}

// Later calls return the same client, which has its own copy of the configuration. The reference
// is good only while this object lives.
QuorvantixNetworkLoginable &QuorvantixLogin::networkLogin()
{
    // Built on first use: it owns a network manager, which nothing needs before.
    if (!m_networkLogin)
        m_networkLogin = std::make_unique<QuorvantixNetworkLogin>(m_config);
    return *m_networkLogin;
}

QCoro::Task<LoginCredentials> QuorvantixLogin::asWebAuthenticationLoginFrom(PresentationContext anchor,
                                                                            bool useEphemeralSession,
                                                                            bool hideCreateAccountButton)
{
    // This is a plain function returning a task, not a coroutine, so the thread check runs at the
    // call itself and not when the task is awaited.
    Platform::assertGuiThread();
    // The lambda holds a bare this and gives its anchor away by move, so it is good for one start,
    // and this object must still exist when it runs.
    return awaitCompletion<LoginCredentials>([this, anchor = std::move(anchor), useEphemeralSession,
                                              hideCreateAccountButton](Completion done) mutable {
        asWebAuthenticationLoginFrom(std::move(anchor), useEphemeralSession, hideCreateAccountButton, std::move(done));
    });
}

void QuorvantixLogin::asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                                   bool hideCreateAccountButton,
                                                   std::shared_ptr<QuorvantixLoginDelegate> delegate)
{
    // The delegate lives in this sign-in's completion only, and is released with it.
    asWebAuthenticationLoginFrom(std::move(anchor), useEphemeralSession, hideCreateAccountButton,
                                 [delegate = std::move(delegate)](Result<LoginCredentials> result) {
                                     // A null delegate is noticed only here, once the sign-in has
                                     // ended; its outcome is then dropped.
                                     if (!delegate)
                                         return;
                                     if (result.isSuccess())
                                         delegate->didCompleteLoginWith(result.get().code, result.get().verifier);
                                     else
                                         delegate->didFailLoginWith(result.error());
                                 });
}

void QuorvantixLogin::asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                                   bool hideCreateAccountButton, Completion completion)
{
    Platform::assertGuiThread();
    // One sign-in at a time: an older one still waiting ends as cancelled.
    m_session->cancel();
    // Kept for the getter alone; the login address below is built from the argument.
    m_hideCreateAccountButton = hideCreateAccountButton;

    PkceCodes pkce;
    QString state;
    // Both draws share one try, so a failure of either ends the sign-in before any page opens. The
    // state is drawn separately and tells nothing about the verifier; its 32 bytes become 43
    // characters.
    try {
        pkce = PkceCodes::generate(*m_random, m_config.hashModeShort);
        state = PkceCodes::randomText(*m_random, kStateBytes);
    } catch (const RandomSourceError &error) {
        qCWarning(lcLogin, "Sign-in not started: %s", error.what());
        // Passing on the current exception keeps its type, so the caller can still catch a
        // RandomSourceError.
        completion(Result<LoginCredentials>::failure(std::current_exception()));
        return;
    }

    const std::optional<QUrl> authorizeUrl =
        AuthorizeUrl::generate(m_config, m_loginFormConfig, pkce, hideCreateAccountButton, state);
    const QUrl redirectUri(m_config.redirectURI, QUrl::StrictMode);
    // The scheme needs its own test because a relative address can be valid: "login/done" parses
    // without error but has an empty scheme, and no callback could be told apart by it.
    if (!authorizeUrl || !redirectUri.isValid() || redirectUri.scheme().isEmpty()) {
        qCWarning(lcLogin, "Sign-in not started: the login configuration gives no login page or callback address");
        completion(Result<LoginCredentials>::failure(QuorvantixLoginError::invalidUrl()));
        return;
    }

    // The state and redirect address given here are the ones the login page was opened with, so a
    // callback can be matched to this very sign-in.
    WebAuthRequest request{*authorizeUrl, redirectUri, state, useEphemeralSession, std::move(anchor)};
    // The verifier travels inside this closure, next to the completion it belongs to. The closure
    // does not capture this, which works because checkResponse() is static. A callback address
    // takes precedence should an error come with it.
    m_session->start(std::move(request), [verifier = pkce.verifier, completion = std::move(completion)](
                                             std::optional<QUrl> callbackUrl, std::exception_ptr error) {
        if (callbackUrl) {
            // The two lambdas may capture by reference because checkResponse() calls one of them
            // before it returns and stores neither. Its return value adds nothing here.
            checkResponse(
                *callbackUrl,
                [&](const QString &code) {
                    completion(Result<LoginCredentials>::success({code, verifier}));
                },
                [&](const QuorvantixLoginError &denied) { completion(Result<LoginCredentials>::failure(denied)); });
        } else if (error) {
            completion(Result<LoginCredentials>::failure(std::move(error)));
        } else {
            // Nobody is left waiting: a session that ends with nothing counts as cancelled.
            completion(Result<LoginCredentials>::failure(WebAuthSessionError::canceledLogin()));
        }
    });
}

void QuorvantixLogin::cancel()
{
    Platform::assertGuiThread();
    // The session withdraws its expectation from the callback router as it ends.
    m_session->cancel();
}

// Calls exactly one of the two functions, then returns true for onSuccess and false for onFailure.
// The state is not looked at here.
bool QuorvantixLogin::checkResponse(const QUrl &url, const std::function<void(const QString &code)> &onSuccess,
                                    const std::function<void(const QuorvantixLoginError &)> &onFailure)
{
    if (!url.isValid()) {
        onFailure(QuorvantixLoginError::accessDenied());
        return false;
    }
    // The outer optional says whether there is a "code" item, the inner one whether that item has
    // a value. "?code=abc" gives abc, while "?error=denied" has no such item and ends in
    // onFailure.
    const std::optional<std::optional<QString>> code =
        CallbackQuery::first(CallbackQuery::items(url), QStringLiteral("code"));
    if (code && *code) {
        onSuccess(**code);
        return true;
    }
    onFailure(QuorvantixLoginError::accessDenied());
    return false;
}

} // namespace Quorvantix
