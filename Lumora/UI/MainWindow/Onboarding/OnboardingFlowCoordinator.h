#pragma once

#include "Lumora/Routers/OnboardingStep.h"
#include "LumoraCore/Services/SyncCreation/NewSyncCandidate.h"
#include "LumoraCoreUI/DisplayValues/UIUser.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Published.h"

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>
#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The state machine of the onboarding: its steps, the one shown, the signed-in user and the
// synchronisations chosen so far. At each move it asks again whether each following step is
// still needed and goes to the first that is; when none is left the onboarding ends, through
// the owner's closure or by routing the main window to its main screen. Shared by the container
// and every step screen; GUI thread only. The permission handler, the mirror and the router are
// resolved at each use.
class OnboardingFlowCoordinator final : public std::enable_shared_from_this<OnboardingFlowCoordinator> {
public:
    using Finish = std::function<void()>;

    // login, drivesSelection, both permissions, synchronization, appReady.
    static QList<OnboardingStep> defaultSteps();

    // The first step is initialStep, else the first of the given steps, else login. Made with
    // std::make_shared; a move stops when the coordinator has gone by its answer.
    OnboardingFlowCoordinator(std::optional<UIUser> user, std::optional<QList<OnboardingStep>> steps,
                              std::optional<OnboardingStep> initialStep, Finish onFinish,
                              QuorvantixDI::SimpleResolvable &container);

    const OnboardingStep &currentStep() const { return m_currentStep.value(); }
    // The current step at once, then every step set, an equal one too.
    Platform::Publisher<OnboardingStep> currentStepPublisher() const { return m_currentStep.publisher(); }

    const std::optional<UIUser> &currentUser() const { return m_currentUser.value(); }
    void setCurrentUser(std::optional<UIUser> user) { m_currentUser = std::move(user); }
    Platform::Publisher<std::optional<UIUser>> currentUserPublisher() const { return m_currentUser.publisher(); }

    const QList<OnboardingStep> &steps() const { return m_steps; }
    const QList<NewSyncCandidate> &synchronizations() const { return m_synchronizations; }
    void setSynchronizations(QList<NewSyncCandidate> candidates) { m_synchronizations = std::move(candidates); }
    bool didFinish() const { return m_didFinish; }

    // Shows the step, with no check.
    void navigate(OnboardingStep to);
    // Moves to the first needed step after the current one, or ends the onboarding. One move at a
    // time: asked again while a move waits for its checks, it does nothing.
    QCoro::Task<> navigateToNextStepOrFinish();
    bool isMoving() const { return m_isMoving; }
    // With a user in the mirror, takes it as the current user and moves on from the sign-in
    // step; returns at once.
    void guessAndNavigateToInitialStep();

    // One permissions step per missing permission, in the order given, then the sign-in steps
    // (login, drives, synchronisation, ready) unless a user is already signed in.
    static QList<OnboardingStep> permissionsFirstSteps(const QList<MacOSPermission> &missingPermissions,
                                                       bool hasLoggedInUser);

private:
    // The first needed step after the first occurrence of `from` in the steps; none when `from`
    // is not among them or nothing after it is needed. Stops asking at the first needed step.
    QCoro::Task<std::optional<OnboardingStep>> nextRequiredStep(OnboardingStep from, Platform::TaskGuard guard);
    QCoro::Task<bool> shouldNavigate(OnboardingStep step);
    void didFinishOnboarding();
    QCoro::Task<> guessInitialStep();
    Platform::TaskGuard guard() const;

    Platform::Published<std::optional<UIUser>> m_currentUser;
    Platform::Published<OnboardingStep> m_currentStep;
    QList<OnboardingStep> m_steps;
    QList<NewSyncCandidate> m_synchronizations;
    Finish m_onFinish;
    QuorvantixDI::SimpleResolvable &m_container;
    // The onboarding ends once: a second press on the closing page's button does nothing.
    bool m_didFinish = false;
    bool m_isMoving = false;
};

} // namespace Lumora
