/*
 * Runs one browser sign-in at a time: start() registers with the router, stores the pending state
 * with its expiry timer, then opens the page. A callback, the timeout, cancel(), a refused
 * opening, a newer start or destruction ends it. Each way out empties m_pending before it calls
 * the completion, so no second event can complete the same sign-in. Generations tell a late event
 * of an older sign-in from the current one.
 */
#include "QuorvantixLogin/WebAuth/ExternalBrowserWebAuthSession.h"

#include "Platform/Async/ThreadAffinity.h"
#include "QuorvantixLogin/WebAuth/WebAuthSessionError.h"

#include <QLoggingCategory>

namespace Quorvantix {

namespace {
Q_LOGGING_CATEGORY(lcBrowserSession, "lumora.login.browser")
}

ExternalBrowserWebAuthSession::ExternalBrowserWebAuthSession(std::shared_ptr<AuthCallbackRouter> router,
                                                             BrowserOpener opener,
                                                             std::shared_ptr<Platform::Clock> clock)
    : m_router(std::move(router)), m_opener(std::move(opener)), m_clock(std::move(clock)),
      m_self(std::make_shared<ExternalBrowserWebAuthSession *>(this))
{
}

ExternalBrowserWebAuthSession::~ExternalBrowserWebAuthSession()
{
    *m_self = nullptr;
    // m_self holds null by now, so a closure kept by the router or the clock finds no session,
    // even while this completion runs.
    endPending(std::make_exception_ptr(WebAuthSessionError::canceledLogin()));
}

void ExternalBrowserWebAuthSession::start(WebAuthRequest request, Completion completion)
{
    Platform::assertGuiThread();
    endPending(std::make_exception_ptr(WebAuthSessionError::canceledLogin()));
    if (request.useEphemeralSession)
        qCDebug(lcBrowserSession, "A private browsing session cannot be asked of the system browser; ignored");

    const quint64 generation = ++m_generation;
    std::weak_ptr<ExternalBrowserWebAuthSession *> self = m_self;
    // Expected before the page opens, so that a quick callback is not dropped.
    const quint64 ticket = m_router->expect(request.redirectUri, request.state, [self, generation](const QUrl &url) {
        // lock() fails once the session is gone; *session is null while its destructor is still
        // running.
        if (const auto session = self.lock(); session && *session)
            (*session)->callbackArrived(generation, url);
    });
    m_pending = Pending{generation, ticket, request.anchor, std::move(completion),
                        m_clock->schedule(kPendingLifetime, [self, generation] {
                            if (const auto session = self.lock(); session && *session)
                                (*session)->expire(generation);
                        })};

    qCInfo(lcBrowserSession, "Opening the login page in the browser");
    if (!m_opener(request.authorizeUrl)) {
        qCWarning(lcBrowserSession, "The desktop refused to open the login page");
        // The sign-in may have ended or been replaced while the opener ran; the error belongs only
        // to this generation.
        if (m_pending && m_pending->generation == generation)
            endPending(std::make_exception_ptr(WebAuthSessionError::browserNotOpened()));
    }
}

void ExternalBrowserWebAuthSession::cancel()
{
    Platform::assertGuiThread();
    endPending(std::make_exception_ptr(WebAuthSessionError::canceledLogin()));
}

void ExternalBrowserWebAuthSession::callbackArrived(quint64 generation, const QUrl &callbackUrl)
{
    if (!m_pending || m_pending->generation != generation)
        return;
    // Moved out first, so the completion can call start() without this sign-in being ended again
    // as cancelled. The router has already dropped its expectation, so nothing is withdrawn.
    Pending ended = std::move(*m_pending);
    m_pending.reset();
    ended.anchor.raiseAnchor();
    ended.completion(callbackUrl, nullptr);
}

void ExternalBrowserWebAuthSession::expire(quint64 generation)
{
    if (!m_pending || m_pending->generation != generation)
        return;
    qCInfo(lcBrowserSession, "No login callback came in time; the sign-in ends as cancelled");
    endPending(std::make_exception_ptr(WebAuthSessionError::canceledLogin()));
}

void ExternalBrowserWebAuthSession::endPending(std::exception_ptr error)
{
    if (!m_pending)
        return;
    Pending ended = std::move(*m_pending);
    m_pending.reset();
    m_router->withdraw(ended.ticket);
    ended.completion(std::nullopt, std::move(error));
}

} // namespace Quorvantix
