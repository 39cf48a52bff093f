#pragma once

#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"
#include "Platform/Reactive/Cancellable.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class GenericErrorAlert;
class OnboardingFlowCoordinator;
class SynchronizationViewModel;

// The onboarding step that creates the chosen synchronisations: a title and a description, no
// buttons; the creation starts when the screen first shows, and a failure opens the
// unexpected-error alert, which the run waits for before it moves on.
class SynchronizationViewController final : public OnboardingStepViewController {
    Q_OBJECT

public:
    SynchronizationViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                  QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~SynchronizationViewController() override;

    const std::shared_ptr<SynchronizationViewModel> &viewModel() const { return m_viewModel; }
    GenericErrorAlert *errorAlert() const { return m_alert; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::shared_ptr<SynchronizationViewModel> m_viewModel;
    GenericErrorAlert *m_alert;
    Platform::Cancellable m_bindStore;
};

} // namespace Lumora
