#pragma once

#include "Lumora/Routers/OnboardingStep.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"
#include "LumoraCoreUI/Widgets/Navigation/BaseViewController.h"
#include "Platform/Reactive/Cancellable.h"

#include <QPointer>

#include <memory>
#include <optional>

class QLabel;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class OnboardingAnimationsView;
class PlatformFeatures;

inline constexpr char kOnboardingToolbarIdentifier[] = "OnboardingToolbar";

// The frame of the onboarding: the current step's screen on the left, its animation column on
// the right (a third of the width) and a gradient in the lower-left corner. Every step the
// coordinator delivers, a repeated one too, gets a fresh screen. Made without an initial step,
// it asks the coordinator to guess one each time it is shown.
class OnboardingViewController final : public BaseViewController {
    Q_OBJECT

public:
    static constexpr int kGradientSide = 200;
    static constexpr double kAnimationsWidthRatio = 0.33;

    OnboardingViewController(std::optional<UIUser> user, std::optional<QList<OnboardingStep>> steps,
                             std::optional<OnboardingStep> initialStep, OnboardingFlowCoordinator::Finish onFinish,
                             QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~OnboardingViewController() override;

    // The screen a step shows, on the step table; none for a step without one.
    static std::unique_ptr<OnboardingStepViewController>
    makeStepScreen(const OnboardingStep &step, const std::shared_ptr<OnboardingFlowCoordinator> &flowCoordinator,
                   std::shared_ptr<const PlatformFeatures> features, QuorvantixDI::SimpleResolvable &container);

    const std::shared_ptr<OnboardingFlowCoordinator> &flowCoordinator() const { return m_flowCoordinator; }
    bool shouldGuessInitialStep() const { return m_shouldGuessInitialStep; }
    OnboardingStepViewController *currentContentViewController() const { return m_currentContentViewController; }
    QWidget *contentView() const { return m_contentView; }
    OnboardingAnimationsView *animationsView() const { return m_animationsView; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void show(const OnboardingStep &step);
    void layOut();
    void configureWindow();

    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    QuorvantixDI::SimpleResolvable &m_container;
    std::shared_ptr<const PlatformFeatures> m_features;
    bool m_shouldGuessInitialStep;
    QLabel *m_gradientView;
    QWidget *m_contentView;
    OnboardingAnimationsView *m_animationsView;
    QPointer<OnboardingStepViewController> m_currentContentViewController;
    Platform::CancellableBag m_bindStore;
};

} // namespace Lumora
