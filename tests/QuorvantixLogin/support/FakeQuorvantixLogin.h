#pragma once

#include "QuorvantixLogin/AwaitCompletion.h"
#include "QuorvantixLogin/QuorvantixLoginable.h"
#include "QuorvantixLogin/WebAuth/WebAuthSessionError.h"
#include "support/LoginTestDoubles.h"

#include <optional>

namespace LoginTesting {

// The browser sign-in without a browser: each form starts a pending sign-in that the test ends
// with succeed() or fail(); like the real one, a newer start or cancel() ends the pending one as
// cancelled, and each sign-in ends exactly once.
class FakeQuorvantixLogin final : public Quorvantix::QuorvantixLoginable {
public:
    explicit FakeQuorvantixLogin(Quorvantix::LoginConfig loginConfig = testConfig()) : m_config(std::move(loginConfig))
    {
    }

    const Quorvantix::LoginConfig &config() const override { return m_config; }

    QCoro::Task<Quorvantix::LoginCredentials> asWebAuthenticationLoginFrom(Quorvantix::PresentationContext anchor,
                                                                           bool useEphemeralSession,
                                                                           bool hideCreateAccountButton) override
    {
        return Quorvantix::awaitCompletion<Quorvantix::LoginCredentials>(
            [this, anchor = std::move(anchor), useEphemeralSession, hideCreateAccountButton](Completion done) mutable {
                asWebAuthenticationLoginFrom(std::move(anchor), useEphemeralSession, hideCreateAccountButton,
                                             std::move(done));
            });
    }

    void asWebAuthenticationLoginFrom(Quorvantix::PresentationContext, bool, bool hideCreateAccountButton,
                                      Completion completion) override
    {
        end(Quorvantix::Result<Quorvantix::LoginCredentials>::failure(
            Quorvantix::WebAuthSessionError::canceledLogin()));
        ++starts;
        lastHideCreateAccountButton = hideCreateAccountButton;
        m_pending = std::move(completion);
    }

    void asWebAuthenticationLoginFrom(Quorvantix::PresentationContext anchor, bool useEphemeralSession,
                                      bool hideCreateAccountButton,
                                      std::shared_ptr<Quorvantix::QuorvantixLoginDelegate> delegate) override
    {
        asWebAuthenticationLoginFrom(
            std::move(anchor), useEphemeralSession, hideCreateAccountButton,
            [delegate = std::move(delegate)](Quorvantix::Result<Quorvantix::LoginCredentials> result) {
                if (!delegate)
                    return;
                if (result.isSuccess())
                    delegate->didCompleteLoginWith(result.get().code, result.get().verifier);
                else
                    delegate->didFailLoginWith(result.error());
            });
    }

    void cancel() override
    {
        ++cancels;
        end(Quorvantix::Result<Quorvantix::LoginCredentials>::failure(
            Quorvantix::WebAuthSessionError::canceledLogin()));
    }

    bool isPending() const { return m_pending.has_value(); }
    // End the pending sign-in; false when none is pending.
    bool succeed(QString code, QString verifier)
    {
        return end(Quorvantix::Result<Quorvantix::LoginCredentials>::success({std::move(code), std::move(verifier)}));
    }
    bool fail(std::exception_ptr error)
    {
        return end(Quorvantix::Result<Quorvantix::LoginCredentials>::failure(std::move(error)));
    }

    int starts = 0;
    int cancels = 0;
    bool lastHideCreateAccountButton = false;

private:
    bool end(Quorvantix::Result<Quorvantix::LoginCredentials> result)
    {
        if (!m_pending)
            return false;
        Completion completion = std::move(*m_pending);
        m_pending.reset();
        completion(std::move(result));
        return true;
    }

    Quorvantix::LoginConfig m_config;
    std::optional<Completion> m_pending;
};

} // namespace LoginTesting
