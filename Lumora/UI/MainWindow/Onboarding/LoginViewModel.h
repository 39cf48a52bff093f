#pragma once

#include "LumoraCore/Models/DTOs/User.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixLogin/QuorvantixLoginDelegate.h"
#include "QuorvantixLogin/QuorvantixLoginable.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QWindow;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class OnboardingFlowCoordinator;

// The usage events of the sign-in page and of its error alert.
namespace LoginEvents {
inline constexpr char kOpenSignInWeb[] = "openSignInWeb";
inline constexpr char kOpenSignUpWeb[] = "openSignUpWeb";
inline constexpr char kReOpenLoginWeb[] = "reOpenLoginWeb";
} // namespace LoginEvents

// The sign-in step's work: the browser sign-in, the engine's exchange of its code, then the wait
// for the engine's user in the mirror, which becomes the coordinator's user and moves the
// onboarding on while the sign-in step is still the current one. The login service holds the
// model as its delegate while the browser is out; its tasks never keep it, so a sign-in whose
// screen went still hands a user the mirror already holds to an onboarding left at sign-in.
// The code and its verifier go to the engine and nowhere else. GUI thread only; made with
// std::make_shared.
class LoginViewModel final : public Quorvantix::QuorvantixLoginDelegate,
                             public std::enable_shared_from_this<LoginViewModel> {
public:
    enum class LoginState { idle, waitingForWebAuthentication, loadingUser };

    LoginViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                   QuorvantixDI::SimpleResolvable &container);
    ~LoginViewModel() override;

    LoginState loginState() const { return m_loginState.value(); }
    Platform::Publisher<LoginState> loginStatePublisher() const { return m_loginState.publisher(); }
    bool isShowingError() const { return m_isShowingError.value(); }
    void setShowingError(bool value) { m_isShowingError = value; }
    Platform::Publisher<bool> isShowingErrorPublisher() const { return m_isShowingError.publisher(); }

    // Sign in pressed: records it, then starts the browser sign-in.
    void openLoginWebView(QWindow *anchor);
    // Opens the browser sign-in on the anchor, or on a hidden window of its own without one.
    void startWebAuthenticationLogin(QWindow *anchor);
    // The browser cannot say its tab was closed: the person gives up here instead.
    void cancelWebAuthenticationLogin();
    // Create an account pressed: records it and opens the offers page when its address is sound.
    void openCreateAccount() const;
    // The error alert was dismissed.
    void didDismissError();

    void didCompleteLoginWith(const QString &code, const QString &verifier) override;
    void didFailLoginWith(std::exception_ptr error) override;

private:
    void track(const MatomoUtils::EventCategory &category, const char *eventName) const;
    void observeUser(qint32 userDbId);
    void handleConnectedUser(const std::optional<User> &user);
    void handleLoginFailure(const std::exception_ptr &error);
    Platform::TaskGuard guard() const;
    static QCoro::Task<> exchangeCode(Platform::TaskGuard guard, LoginViewModel *self, QString code, QString verifier);
    static void takeKnownUser(const std::weak_ptr<OnboardingFlowCoordinator> &flowCoordinator,
                              QuorvantixDI::SimpleResolvable &container, qint32 userDbId);
    static QCoro::Task<> restartSyncs(QuorvantixDI::SimpleResolvable &container, qint32 userDbId);
    static QCoro::Task<> moveOn(Platform::TaskGuard guard, LoginViewModel *self);

    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    QuorvantixDI::SimpleResolvable &m_container;
    Platform::Published<LoginState> m_loginState{LoginState::idle};
    Platform::Published<bool> m_isShowingError{false};
    Platform::CancellableBag m_bindStore;
    // The anchor of a sign-in started from a screen without a window.
    std::unique_ptr<QWindow> m_fallbackAnchor;
    // One move at a time: a user reported again while the move runs is not a second move.
    bool m_isMovingOn = false;
};

} // namespace Lumora
