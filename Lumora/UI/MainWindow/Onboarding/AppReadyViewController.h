#pragma once

#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class OnboardingFlowCoordinator;

// The closing page of the onboarding: everything is ready; its one button moves the onboarding
// on, which ends it when this is the last step.
class AppReadyViewController final : public OnboardingStepViewController {
    Q_OBJECT

public:
    AppReadyViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                           QuorvantixDI::SimpleResolvable &container, QWidget *parent);

private:
    void didTapOpenApp();

    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
};

} // namespace Lumora
