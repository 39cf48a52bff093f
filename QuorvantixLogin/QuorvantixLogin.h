#pragma once

#include "QuorvantixLogin/LoginFormConfig.h"
#include "QuorvantixLogin/Networking/QuorvantixNetworkLoginable.h"
#include "QuorvantixLogin/Pkce/RandomSource.h"
#include "QuorvantixLogin/QuorvantixLoginError.h"
#include "QuorvantixLogin/QuorvantixLoginable.h"
#include "QuorvantixLogin/WebAuth/WebAuthSession.h"

#include <functional>
#include <memory>

namespace Quorvantix {

// The browser sign-in with PKCE: every start makes its own verifier and state, opens the
// login page through the web session and hands back the callback's code with that verifier.
// Nothing of one sign-in is kept in the object, so a late callback cannot pair a code with
// another sign-in's verifier. GUI thread only.
class QuorvantixLogin final : public QuorvantixLoginable {
public:
    using Config = ::Quorvantix::LoginConfig;

    static constexpr qsizetype kStateBytes = 32;

    QuorvantixLogin(LoginConfig config, LoginFormConfig loginFormConfig, std::shared_ptr<WebAuthSession> session,
                    std::shared_ptr<RandomSource> random);

    const LoginConfig &config() const override { return m_config; }
    const LoginFormConfig &loginFormConfig() const { return m_loginFormConfig; }
    // The token client built from the same configuration; the browser flow never calls it.
    QuorvantixNetworkLoginable &networkLogin();
    bool hideCreateAccountButton() const { return m_hideCreateAccountButton; }

    QCoro::Task<LoginCredentials> asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                                               bool hideCreateAccountButton) override;
    void asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                      bool hideCreateAccountButton, Completion completion) override;
    void asWebAuthenticationLoginFrom(PresentationContext anchor, bool useEphemeralSession,
                                      bool hideCreateAccountButton,
                                      std::shared_ptr<QuorvantixLoginDelegate> delegate) override;
    void cancel() override;

    // The first "code" item of the callback, an empty value included; accessDenied otherwise.
    static bool checkResponse(const QUrl &url, const std::function<void(const QString &code)> &onSuccess,
                              const std::function<void(const QuorvantixLoginError &)> &onFailure);

private:
    LoginConfig m_config;
    LoginFormConfig m_loginFormConfig;
    std::shared_ptr<WebAuthSession> m_session;
    std::shared_ptr<RandomSource> m_random;
    std::unique_ptr<QuorvantixNetworkLoginable> m_networkLogin;
    bool m_hideCreateAccountButton = true;
};

} // namespace Quorvantix
