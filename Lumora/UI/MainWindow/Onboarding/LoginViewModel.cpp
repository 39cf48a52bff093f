#include "Lumora/UI/MainWindow/Onboarding/LoginViewModel.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/Sentry/SentryDebug.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Jobs/LoginJob.h"
#include "LumoraCore/ServerBridge/Jobs/SyncJobs.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "LumoraResources/Symbols/SecureWebAddress.h"
#include "Platform/Async/FailureText.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "QuorvantixLogin/WebAuth/WebAuthSessionError.h"

#include <QWindow>

#include <stdexcept>

namespace Lumora {

namespace {

bool isCanceledLogin(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Quorvantix::WebAuthSessionError &sessionError) {
        return sessionError.code() == Quorvantix::WebAuthSessionError::Code::canceledLogin;
    } catch (...) {
        return false;
    }
}

} // namespace

LoginViewModel::LoginViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                               QuorvantixDI::SimpleResolvable &container)
    : m_flowCoordinator(std::move(flowCoordinator)), m_container(container)
{
}

LoginViewModel::~LoginViewModel() = default;

void LoginViewModel::track(const MatomoUtils::EventCategory &category, const char *eventName) const
{
    m_container.resolve<MatomoUtils>()->track(category, MatomoUtils::UserAction::click, QString::fromLatin1(eventName));
}

void LoginViewModel::openLoginWebView(QWindow *anchor)
{
    track(MatomoUtils::EventCategory::onboardingWelcomePage(), LoginEvents::kOpenSignInWeb);
    startWebAuthenticationLogin(anchor);
}

void LoginViewModel::startWebAuthenticationLogin(QWindow *anchor)
{
    m_loginState = LoginState::waitingForWebAuthentication;
    if (!anchor) {
        // Never shown: it only gives the sign-in something to bring back to the front.
        m_fallbackAnchor = std::make_unique<QWindow>();
        anchor = m_fallbackAnchor.get();
    }
    // Resolved at each use, never kept: the service holds this model while its sign-in runs.
    m_container.resolve<Quorvantix::QuorvantixLoginable>()->asWebAuthenticationLoginFrom(
        Quorvantix::PresentationContext(anchor), false, true, shared_from_this());
}

void LoginViewModel::cancelWebAuthenticationLogin()
{
    // The pending sign-in ends as cancelled, which brings the buttons back; should none be
    // pending any more, the buttons come back all the same.
    m_container.resolve<Quorvantix::QuorvantixLoginable>()->cancel();
    if (loginState() == LoginState::waitingForWebAuthentication)
        m_loginState = LoginState::idle;
}

void LoginViewModel::openCreateAccount() const
{
    track(MatomoUtils::EventCategory::onboardingWelcomePage(), LoginEvents::kOpenSignUpWeb);
    const QString address = LumoraLocalizable(*m_container.resolve<LocalizedTextLookup>()).TessaroOfferUrl();
    if (SecureWebAddress::isValid(address))
        m_container.resolve<Platform::URLOpening>()->open(QUrl(address));
}

void LoginViewModel::didDismissError()
{
    track(MatomoUtils::EventCategory::onboardingConnectionFailedPage(), LoginEvents::kReOpenLoginWeb);
    m_isShowingError = false;
}

Platform::TaskGuard LoginViewModel::guard() const
{
    return Platform::TaskGuard(Platform::SharedOwner{weak_from_this()}, m_container.lifetime());
}

void LoginViewModel::didCompleteLoginWith(const QString &code, const QString &verifier)
{
    // The label names no part of the exchange: a failure line must not carry the code.
    Platform::runDetached(exchangeCode(guard(), this, code, verifier),
                          QStringLiteral("LoginViewModel.didCompleteLogin"));
}

void LoginViewModel::didFailLoginWith(std::exception_ptr error)
{
    m_loginState = LoginState::idle;
    if (isCanceledLogin(error))
        return;
    handleLoginFailure(error);
}

QCoro::Task<> LoginViewModel::exchangeCode(Platform::TaskGuard guard, LoginViewModel *self, QString code,
                                           QString verifier)
{
    // What the outcome needs besides the model, taken now: the model may go while the engine
    // answers, the signed-in user and the restart still matter.
    QuorvantixDI::SimpleResolvable &container = self->m_container;
    const std::weak_ptr<OnboardingFlowCoordinator> flowCoordinator = self->m_flowCoordinator;
    self->m_loginState = LoginState::loadingUser;
    std::optional<qint32> userDbId;
    std::exception_ptr failure;
    try {
        userDbId = co_await LoginJob(&container).login(std::move(code), std::move(verifier));
    } catch (...) {
        failure = std::current_exception();
    }
    if (!guard.containerAlive())
        co_return;
    if (failure) {
        if (guard) {
            self->m_loginState = LoginState::idle;
            self->handleLoginFailure(failure);
        }
        co_return;
    }
    if (guard)
        self->observeUser(*userDbId);
    else
        takeKnownUser(flowCoordinator, container, *userDbId);
    co_await restartSyncs(container, *userDbId);
}

void LoginViewModel::takeKnownUser(const std::weak_ptr<OnboardingFlowCoordinator> &flowCoordinator,
                                   QuorvantixDI::SimpleResolvable &container, qint32 userDbId)
{
    // Nobody is left to wait for a user the mirror lacks; an onboarding already past sign-in is
    // not this sign-in's any more.
    const std::shared_ptr<OnboardingFlowCoordinator> coordinator = flowCoordinator.lock();
    if (!coordinator || coordinator->currentStep() != OnboardingStep::login())
        return;
    const std::optional<User> known =
        UsersObservation::user(container.resolve<CoherentCacheObservable>()->usersSnapshot(), userDbId);
    if (!known)
        return;
    coordinator->setCurrentUser(UIUser(*known));
    Platform::runDetached(coordinator->navigateToNextStepOrFinish(), QStringLiteral("LoginViewModel.takeKnownUser"));
}

QCoro::Task<> LoginViewModel::restartSyncs(QuorvantixDI::SimpleResolvable &container, qint32 userDbId)
{
    const Platform::TaskGuard guard(container.lifetime());
    try {
        co_await SyncJobs(&container).syncStartAfterLoginJob(userDbId);
    } catch (...) {
        if (guard)
            Logger(Logger::generalCategory(), container)
                .error(QStringLiteral("Failed to restart synchronizations after login for userDbId=%1: %2")
                           .arg(userDbId)
                           .arg(Platform::failureText(std::current_exception())));
    }
}

void LoginViewModel::observeUser(qint32 userDbId)
{
    const std::shared_ptr<UsersObservation> users = m_container.resolve<UsersObservation>();
    const std::weak_ptr<LoginViewModel> weakSelf = weak_from_this();
    m_bindStore.push_back(
        users->userPublisher(userDbId).receiveOnMain().sink([weakSelf](const std::optional<User> &user) {
            if (const auto self = weakSelf.lock())
                self->handleConnectedUser(user);
        }));
    // The mirror's publisher says nothing until its next change: a user it holds already is
    // taken from its snapshot. A user it lacks is no news, so the wait goes on.
    if (const std::optional<User> known =
            UsersObservation::user(m_container.resolve<CoherentCacheObservable>()->usersSnapshot(), userDbId))
        handleConnectedUser(known);
}

void LoginViewModel::handleConnectedUser(const std::optional<User> &user)
{
    if (!user) {
        m_loginState = LoginState::idle;
        return;
    }
    m_flowCoordinator->setCurrentUser(UIUser(*user));
    Platform::runDetached(moveOn(guard(), this), QStringLiteral("LoginViewModel.handleConnectedUser"));
}

QCoro::Task<> LoginViewModel::moveOn(Platform::TaskGuard guard, LoginViewModel *self)
{
    // Another report of the user, another sign-in's observation or another path may have left
    // the step already.
    if (self->m_isMovingOn || self->m_flowCoordinator->currentStep() != OnboardingStep::login())
        co_return;
    self->m_isMovingOn = true;
    try {
        co_await self->m_flowCoordinator->navigateToNextStepOrFinish();
    } catch (...) {
        if (guard)
            self->m_isMovingOn = false;
        throw;
    }
    if (guard)
        self->m_isMovingOn = false;
}

void LoginViewModel::handleLoginFailure(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &failure) {
        SentryDebug::loginError(failure, m_container);
    } catch (...) {
        SentryDebug::loginError(std::runtime_error("unknown error"), m_container);
    }
    m_isShowingError = true;
}

} // namespace Lumora
