/*
 * Fills the common onboarding step page with the closing texts and leaves its primary button as
 * the way on. A press asks the flow coordinator to go to the next step or finish, in a detached
 * coroutine that does not use the page itself.
 */
#include "Lumora/UI/MainWindow/Onboarding/AppReadyViewController.h"

#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "Platform/Async/Spawn.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLabel>

namespace Lumora {

AppReadyViewController::AppReadyViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                               QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : OnboardingStepViewController(MainWindowScreenServices::from(container), parent),
      m_flowCoordinator(std::move(flowCoordinator))
{
    setObjectName(QStringLiteral("AppReadyViewController"));
    titleLabel()->setText(services().texts.onboardingSynchronizationAppReadyTitle());
    descriptionLabel()->setText(services().texts.onboardingSynchronizationAppReadyDescription());
    setButtonTitle(primaryButton(), services().texts.buttonOpenLumora());
    secondaryButton()->hide();
    connect(primaryButton(), &QPushButton::clicked, this, &AppReadyViewController::didTapOpenApp);
}

void AppReadyViewController::didTapOpenApp()
{
    // Each press starts one move; the coordinator ends the onboarding only once.
    Platform::runDetached(
        [](std::shared_ptr<OnboardingFlowCoordinator> coordinator) -> QCoro::Task<> {
            // The coordinator is a parameter, kept in the coroutine's frame, and not a capture:
            // the lambda is a temporary that is gone while the coroutine may still be waiting.
            co_await coordinator->navigateToNextStepOrFinish();
        }(m_flowCoordinator),
        QStringLiteral("AppReadyViewController.didTapOpenApp"));
}

} // namespace Lumora
