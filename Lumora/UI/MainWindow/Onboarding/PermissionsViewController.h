#pragma once

#include "Lumora/UI/MainWindow/Onboarding/MacOSPermissionState.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"
#include "LumoraCore/Services/Permissions/MacOSPermission.h"
#include "Platform/Reactive/Cancellable.h"

#include <QMetaObject>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class OnboardingFlowCoordinator;
class PermissionInstructionCell;
class PermissionsViewModel;
class PlatformFeatures;

// The onboarding step that explains one missing permission and waits for it: the numbered
// instructions, the last of which shows what the permission service says, a validate button
// usable once it is granted and a help button. While shown it polls the service and asks once
// more whenever the application becomes active.
class PermissionsViewController final : public OnboardingStepViewController {
    Q_OBJECT

public:
    static constexpr int kInstructionsSpacing = 24;

    PermissionsViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                              std::shared_ptr<const PlatformFeatures> features,
                              QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~PermissionsViewController() override;

    const std::shared_ptr<PermissionsViewModel> &viewModel() const { return m_viewModel; }
    QWidget *instructionsStack() const { return m_instructionsStack; }
    // The cell at that place of the instructions, none past the end.
    PermissionInstructionCell *instructionCell(qsizetype index) const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void bindValues();
    void setupHeader(MacOSPermission permission);
    void setupInstructions(MacOSPermission permission);
    void setupButtons(MacOSPermission permission);
    void updateUIForState(MacOSPermissionState state);
    void didClickValidate();
    void didClickNeedHelp();
    void checkPermission();

    std::shared_ptr<PermissionsViewModel> m_viewModel;
    std::shared_ptr<const PlatformFeatures> m_features;
    Platform::CancellableBag m_bindStore;
    QMetaObject::Connection m_didBecomeActiveObserver;
    QWidget *m_instructionsStack;
};

} // namespace Lumora
