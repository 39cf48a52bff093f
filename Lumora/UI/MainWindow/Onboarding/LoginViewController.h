#pragma once

#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"
#include "Platform/Reactive/Cancellable.h"

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class BorderlessButton;
class GenericErrorAlert;
class LoginViewModel;
class OnboardingFlowCoordinator;

// The onboarding's sign-in page: Sign in opens the browser sign-in, Create an account the offers
// page. While the browser is out a line says so, with Cancel beside it, since a browser cannot
// tell that its tab was closed; once the code is back the line says the account is loading.
class LoginViewController final : public OnboardingStepViewController {
    Q_OBJECT

public:
    LoginViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                        QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~LoginViewController() override;

    const std::shared_ptr<LoginViewModel> &viewModel() const { return m_viewModel; }
    BorderlessButton *cancelButton() const { return m_cancelButton; }
    GenericErrorAlert *errorAlert() const { return m_alert; }

private:
    void bindViewModel();
    void openLoginWebView();

    std::shared_ptr<LoginViewModel> m_viewModel;
    BorderlessButton *m_cancelButton;
    GenericErrorAlert *m_alert;
    Platform::CancellableBag m_bindStore;
};

} // namespace Lumora
