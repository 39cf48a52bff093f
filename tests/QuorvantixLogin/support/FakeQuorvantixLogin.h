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
                                                                           bool hideCreateAccountButton) override;

    void asWebAuthenticationLoginFrom(Quorvantix::PresentationContext, bool, bool hideCreateAccountButton,
                                      Completion completion) override;

    void asWebAuthenticationLoginFrom(Quorvantix::PresentationContext anchor, bool useEphemeralSession,
                                      bool hideCreateAccountButton,
                                      std::shared_ptr<Quorvantix::QuorvantixLoginDelegate> delegate) override;

    void cancel() override;

    bool isPending() const { return m_pending.has_value(); }
    // End the pending sign-in; false when none is pending.
    bool succeed(QString code, QString verifier);
    bool fail(std::exception_ptr error);

    int starts = 0;
    int cancels = 0;
    bool lastHideCreateAccountButton = false;

private:
    bool end(Quorvantix::Result<Quorvantix::LoginCredentials> result);

    Quorvantix::LoginConfig m_config;
    std::optional<Completion> m_pending;
};

} // namespace LoginTesting
