/*
 * Puts the sign-in page on screen and ties it to its view model. Clicks go to the model, and the
 * model's published login state and error flag come back through bindViewModel to drive the
 * waiting line, the Cancel button and the alert. The click handlers never change the page
 * themselves, so what it shows follows the model's state.
 */
#include "Lumora/UI/MainWindow/Onboarding/LoginViewController.h"

#include "Lumora/UI/MainWindow/Onboarding/LoginViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"

#include <QLabel>

namespace Lumora {

// The alert's two lambdas copy m_viewModel, so that member has to stay declared before m_alert.
// Each copy shares ownership, so the model lives as long as the binding does. Dismissing reports
// to the model only while its flag is still up, so a repeated false does not record a second
// dismissal.
LoginViewController::LoginViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                         QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : OnboardingStepViewController(MainWindowScreenServices::from(container), parent),
      m_viewModel(std::make_shared<LoginViewModel>(std::move(flowCoordinator), container)),
      m_cancelButton(new BorderlessButton(this)),
      m_alert(new GenericErrorAlert(Binding<bool>([model = m_viewModel] { return model->isShowingError(); },
                                                  [model = m_viewModel](const bool &value) {
                                                      // Written false when the alert goes away.
                                                      if (!value && model->isShowingError())
                                                          model->didDismissError();
                                                  }),
                                    services().texts.onboardingLoginErrorTitle(),
                                    services().texts.onboardingLoginErrorDescription(), this))
{
    setObjectName(QStringLiteral("LoginViewController"));
    m_alert->setTone(AlertBox::Tone::critical);
    m_cancelButton->setObjectName(QStringLiteral("buttonCancel"));
    setButtonTitle(m_cancelButton, services().texts.buttonCancel());
    addLoadingAccessory(m_cancelButton);
    bindViewModel();

    titleLabel()->setText(services().texts.onboardingLoginTitle());
    descriptionLabel()->setText(services().texts.onboardingLoginDescription());
    setButtonTitle(primaryButton(), services().texts.buttonLogin());
    setButtonTitle(secondaryButton(), services().texts.buttonCreateAccount());
    connect(primaryButton(), &QPushButton::clicked, this, &LoginViewController::openLoginWebView);
    connect(secondaryButton(), &QPushButton::clicked, this, [this] { m_viewModel->openCreateAccount(); });
    connect(m_cancelButton, &QPushButton::clicked, this, [this] { m_viewModel->cancelWebAuthenticationLogin(); });
}

LoginViewController::~LoginViewController() = default;

// Turns model state into page state. A refused sign-in, for example, goes from
// waitingForWebAuthentication to idle, which takes the line away, and then raises the error flag,
// which brings the alert; a cancelled one stops at idle.
void LoginViewController::bindViewModel()
{
    // Ended with the screen; each arrives on a later turn.
    m_bindStore.push_back(
        m_viewModel->loginStatePublisher().receiveOnMain().sink([this](LoginViewModel::LoginState state) {
            switch (state) {
            case LoginViewModel::LoginState::idle:
                hideLoadingButtonsLabel();
                break;
            case LoginViewModel::LoginState::waitingForWebAuthentication:
                // Shown again each time, since an earlier attempt that reached loadingUser left it
                // hidden.
                m_cancelButton->show();
                showLoadingButtonsLabel(services().texts.onboardingLoginHintWebAuth());
                break;
            case LoginViewModel::LoginState::loadingUser:
                // The code is back: there is nothing left to cancel in the browser.
                m_cancelButton->hide();
                showLoadingButtonsLabel(services().texts.onboardingLoginHintLoading());
                break;
            }
        }));
    m_bindStore.push_back(m_viewModel->isShowingErrorPublisher().receiveOnMain().sink([this](bool isShowing) {
        if (isShowing)
            m_alert->refresh();
    }));
}

// Passes null when the window is not visible or has no native handle yet; the model then anchors
// the sign-in on a hidden window of its own.
void LoginViewController::openLoginWebView()
{
    // The window the screen is shown in; none while it is in no shown window.
    QWidget *top = window();
    m_viewModel->openLoginWebView(top && top->isVisible() ? top->windowHandle() : nullptr);
}

} // namespace Lumora
