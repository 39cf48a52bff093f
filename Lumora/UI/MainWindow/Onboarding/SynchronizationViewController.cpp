#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewController.h"

#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLabel>
#include <QShowEvent>

namespace Lumora {

SynchronizationViewController::SynchronizationViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                                             QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : OnboardingStepViewController(MainWindowScreenServices::from(container), parent),
      m_viewModel(std::make_shared<SynchronizationViewModel>(std::move(flowCoordinator), container))
{
    setObjectName(QStringLiteral("SynchronizationViewController"));
    titleLabel()->setText(services().texts.onboardingSynchronizationInProgressTitle());
    descriptionLabel()->setText(services().texts.onboardingSynchronizationInProgressDescription());
    primaryButton()->hide();
    secondaryButton()->hide();

    // The flag lives in the model, which the run keeps: the alert reads and writes it there.
    m_alert = new GenericErrorAlert(
        Binding<bool>([model = m_viewModel] { return model->isShowingError(); },
                      [model = m_viewModel](const bool &value) { model->setShowingError(value); }),
        services().texts, this);
    m_alert->setTone(AlertBox::Tone::critical);
    // Ended with the screen; the flag is read once it is stored.
    m_bindStore = m_viewModel->isShowingErrorPublisher().receiveOnMain().sink([this](bool isShowing) {
        if (isShowing)
            m_alert->refresh();
    });
}

SynchronizationViewController::~SynchronizationViewController()
{
    // The alert goes with the screen: the run waiting for it moves on.
    if (m_viewModel->isShowingError())
        m_viewModel->setShowingError(false);
}

void SynchronizationViewController::showEvent(QShowEvent *event)
{
    OnboardingStepViewController::showEvent(event);
    if (!event->spontaneous())
        m_viewModel->createSynchronizations();
}

} // namespace Lumora
