#pragma once

#include "Platform/Async/Clock.h"
#include "QuorvantixLogin/WebAuth/AuthCallbackRouter.h"
#include "QuorvantixLogin/WebAuth/BrowserOpener.h"
#include "QuorvantixLogin/WebAuth/WebAuthSession.h"

#include <memory>
#include <optional>

namespace Quorvantix {

// The login page in the system browser; the callback comes back through the router (the
// browser starts the program with the redirect URL, which reaches the running instance).
// A private browsing window cannot be asked of the system browser: that wish is ignored.
class ExternalBrowserWebAuthSession final : public WebAuthSession {
public:
    // A sign-in without a callback for this long ends as cancelled; a later callback is refused.
    static constexpr std::chrono::minutes kPendingLifetime{10};

    ExternalBrowserWebAuthSession(std::shared_ptr<AuthCallbackRouter> router, BrowserOpener opener,
                                  std::shared_ptr<Platform::Clock> clock);
    // A session still pending ends as cancelled, so nobody waits for it for ever.
    ~ExternalBrowserWebAuthSession() override;

    ExternalBrowserWebAuthSession(const ExternalBrowserWebAuthSession &) = delete;
    ExternalBrowserWebAuthSession &operator=(const ExternalBrowserWebAuthSession &) = delete;

    void start(WebAuthRequest request, Completion completion) override;
    void cancel() override;

    bool isPending() const { return m_pending.has_value(); }

private:
    struct Pending {
        quint64 generation;
        quint64 ticket;
        PresentationContext anchor;
        Completion completion;
        Platform::Cancellable expiry;
    };

    void callbackArrived(quint64 generation, const QUrl &callbackUrl);
    void expire(quint64 generation);
    // Ends the pending session, if any, with error.
    void endPending(std::exception_ptr error);

    std::shared_ptr<AuthCallbackRouter> m_router;
    BrowserOpener m_opener;
    std::shared_ptr<Platform::Clock> m_clock;
    std::optional<Pending> m_pending;
    quint64 m_generation = 0;
    // Outlives the session in the router's delivery, which checks it before touching us.
    std::shared_ptr<ExternalBrowserWebAuthSession *> m_self;
};

} // namespace Quorvantix
