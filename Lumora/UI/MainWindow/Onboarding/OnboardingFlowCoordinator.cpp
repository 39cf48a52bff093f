#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"

#include "Lumora/Routers/MainWindowRouter.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandling.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

OnboardingStep firstStep(const std::optional<QList<OnboardingStep>> &steps,
                         const std::optional<OnboardingStep> &initialStep)
{
    if (initialStep)
        return *initialStep;
    if (steps && !steps->isEmpty())
        return steps->first();
    return OnboardingStep::login();
}

} // namespace

QList<OnboardingStep> OnboardingFlowCoordinator::defaultSteps()
{
    return {OnboardingStep::login(),
            OnboardingStep::drivesSelection(),
            OnboardingStep::permissions(MacOSPermission::endpointSecurityExtension),
            OnboardingStep::permissions(MacOSPermission::fullDiskAccess),
            OnboardingStep::synchronization(),
            OnboardingStep::appReady()};
}

OnboardingFlowCoordinator::OnboardingFlowCoordinator(std::optional<UIUser> user,
                                                     std::optional<QList<OnboardingStep>> steps,
                                                     std::optional<OnboardingStep> initialStep, Finish onFinish,
                                                     QuorvantixDI::SimpleResolvable &container)
    : m_currentUser(std::move(user)), m_currentStep(firstStep(steps, initialStep)),
      m_steps(steps ? *steps : defaultSteps()), m_onFinish(std::move(onFinish)), m_container(container)
{
}

void OnboardingFlowCoordinator::navigate(OnboardingStep to)
{
    m_currentStep = to;
}

QCoro::Task<> OnboardingFlowCoordinator::navigateToNextStepOrFinish()
{
    const std::shared_ptr<OnboardingFlowCoordinator> self = shared_from_this();
    const std::optional<OnboardingStep> next = co_await self->nextRequiredStep(self->currentStep());
    if (next)
        self->navigate(*next);
    else
        self->didFinishOnboarding();
}

void OnboardingFlowCoordinator::guessAndNavigateToInitialStep()
{
    Platform::runDetached(guessInitialStep(shared_from_this()),
                          QStringLiteral("OnboardingFlowCoordinator.guessAndNavigateToInitialStep"));
}

QCoro::Task<> OnboardingFlowCoordinator::guessInitialStep(std::shared_ptr<OnboardingFlowCoordinator> self)
{
    const std::optional<User> user = co_await self->m_container.resolve<CoherentCache>()->getFirstAvailableUser();
    // A sign-in finished while the mirror was asked has moved the onboarding on already: the
    // guess would move it a second time.
    if (!user || self->currentStep() != OnboardingStep::login())
        co_return;
    self->setCurrentUser(UIUser(*user));
    co_await self->navigateToNextStepOrFinish();
}

QCoro::Task<std::optional<OnboardingStep>> OnboardingFlowCoordinator::nextRequiredStep(OnboardingStep from)
{
    const qsizetype at = m_steps.indexOf(from);
    if (at < 0)
        co_return std::nullopt;
    // A copy: the list is fixed, but the loop must not depend on this object between waits.
    const QList<OnboardingStep> following = m_steps.mid(at + 1);
    for (const OnboardingStep &step : following) {
        if (co_await shouldNavigate(step))
            co_return step;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> OnboardingFlowCoordinator::shouldNavigate(OnboardingStep step)
{
    switch (step.kind()) {
    case OnboardingStep::Kind::permissions: {
        // Asked anew each time, of a freshly resolved handler.
        const std::shared_ptr<MacOSPermissionHandling> handler = m_container.resolve<MacOSPermissionHandling>();
        co_return !(co_await handler->isAuthorized(step.permission()));
    }
    case OnboardingStep::Kind::login:
        co_return !currentUser().has_value();
    case OnboardingStep::Kind::drivesSelection:
    case OnboardingStep::Kind::appReady:
        co_return true;
    case OnboardingStep::Kind::synchronization:
        co_return !m_synchronizations.isEmpty();
    }
    co_return true;
}

void OnboardingFlowCoordinator::didFinishOnboarding()
{
    if (m_didFinish)
        return;
    m_didFinish = true;
    if (m_onFinish) {
        m_onFinish();
        return;
    }
    m_container.resolve<MainWindowRouter>()->navigate(WindowRoute::mainWindow(std::nullopt));
}

QList<OnboardingStep> OnboardingFlowCoordinator::permissionsFirstSteps(const QList<MacOSPermission> &missingPermissions,
                                                                       bool hasLoggedInUser)
{
    QList<OnboardingStep> steps;
    for (MacOSPermission permission : missingPermissions)
        steps.append(OnboardingStep::permissions(permission));
    if (!hasLoggedInUser)
        steps << OnboardingStep::login() << OnboardingStep::drivesSelection() << OnboardingStep::synchronization()
              << OnboardingStep::appReady();
    return steps;
}

} // namespace Lumora
