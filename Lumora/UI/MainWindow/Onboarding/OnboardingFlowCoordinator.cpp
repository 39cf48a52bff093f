/*
 * Moves the onboarding along an ordered list of steps, skipping those whose need has gone. A move
 * looks past the current step, puts shouldNavigate's question to the following ones in turn, and
 * either publishes the first needed step or finishes. The initial guess joins the same path once
 * it has stored a user. Where a coroutine returns to this object's state after a wait, it first
 * tests a guard taken before that wait.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"

#include "Lumora/Routers/MainWindowRouter.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandling.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {

// The result need not be in the step list. With an empty list and no initial step it is login, and
// since a move cannot find login in that list, the next move ends the onboarding.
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

// Holds the coordinator weakly, so a pending check does not keep it alive, and is tied to the
// container's lifetime too. It must be taken before the wait it protects.
Platform::TaskGuard OnboardingFlowCoordinator::guard() const
{
    return Platform::TaskGuard(Platform::SharedOwner{weak_from_this()}, m_container.lifetime());
}

QCoro::Task<> OnboardingFlowCoordinator::navigateToNextStepOrFinish()
{
    // A second press while the checks of a move are out would make a second move, and each
    // builds the next screen anew (a synchronisation screen creates every chosen drive).
    if (m_isMoving)
        co_return;
    // Set before the first wait, so a second call made during the checks already sees it.
    m_isMoving = true;
    const Platform::TaskGuard guard = this->guard();
    const std::optional<OnboardingStep> next = co_await nextRequiredStep(currentStep(), guard);
    // nextRequiredStep returns nothing both when no step is left and when the guard has failed.
    // Testing the guard first keeps a vanished coordinator from being taken for a finished
    // onboarding.
    if (!guard)
        co_return;
    // Cleared before the step is published or the finish closure runs, so code reacting to either
    // finds no move in progress.
    m_isMoving = false;
    if (next)
        navigate(*next);
    else
        didFinishOnboarding();
}

void OnboardingFlowCoordinator::guessAndNavigateToInitialStep()
{
    Platform::runDetached(guessInitialStep(),
                          QStringLiteral("OnboardingFlowCoordinator.guessAndNavigateToInitialStep"));
}

QCoro::Task<> OnboardingFlowCoordinator::guessInitialStep()
{
    const Platform::TaskGuard guard = this->guard();
    const std::optional<User> user = co_await m_container.resolve<CoherentCache>()->getFirstAvailableUser();
    // A sign-in finished while the mirror was asked has moved the onboarding on already: the
    // guess would move it a second time.
    if (!guard || !user || currentStep() != OnboardingStep::login())
        co_return;
    // The user is stored before the move, so a screen built for the next step can already read it.
    setCurrentUser(UIUser(*user));
    co_await navigateToNextStepOrFinish();
}

QCoro::Task<std::optional<OnboardingStep>> OnboardingFlowCoordinator::nextRequiredStep(OnboardingStep from,
                                                                                       Platform::TaskGuard guard)
{
    // In the default list, drivesSelection is at 1. With both permissions granted and no
    // synchronisation chosen, 2, 3 and 4 are passed over and appReady at 5 is returned.
    const qsizetype at = m_steps.indexOf(from);
    if (at < 0)
        co_return std::nullopt;
    // A separate list, so the loop does not depend on m_steps while it is suspended.
    const QList<OnboardingStep> following = m_steps.mid(at + 1);
    for (const OnboardingStep &step : following) {
        const bool needed = co_await shouldNavigate(step);
        // The next round calls a method of this object, so the guard has to hold before the loop
        // goes on.
        if (!guard)
            co_return std::nullopt;
        if (needed)
            co_return step;
    }
    co_return std::nullopt;
}

QCoro::Task<bool> OnboardingFlowCoordinator::shouldNavigate(OnboardingStep step)
{
    switch (step.kind()) {
    case OnboardingStep::Kind::permissions: {
        // Asked anew each time, of a freshly resolved handler; nothing of this object is touched
        // after the answer.
        const std::shared_ptr<MacOSPermissionHandling> handler = m_container.resolve<MacOSPermissionHandling>();
        co_return !(co_await handler->isAuthorized(step.permission()));
    }
    case OnboardingStep::Kind::login:
        co_return !currentUser().has_value();
    case OnboardingStep::Kind::drivesSelection:
    case OnboardingStep::Kind::appReady:
        co_return true;
    case OnboardingStep::Kind::synchronization:
        // Depends on the choice made earlier: with no synchronisations set, there is nothing for
        // this step to do and it is skipped.
        co_return !m_synchronizations.isEmpty();
    }
    co_return true;
}

void OnboardingFlowCoordinator::didFinishOnboarding()
{
    if (m_didFinish)
        return;
    // Set before the closure is called, so a call back into this method from there returns at
    // once.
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
    // With one missing permission and no user the list has five steps, the permission first. With
    // a user it has that one alone, and with nothing missing it is empty.
    if (!hasLoggedInUser)
        steps << OnboardingStep::login() << OnboardingStep::drivesSelection() << OnboardingStep::synchronization()
              << OnboardingStep::appReady();
    return steps;
}

} // namespace Lumora
