#pragma once

#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/Widgets/Sheets/SheetSlot.h"
#include "Platform/Reactive/Cancellable.h"

#include <QPointer>

#include <memory>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class DriveSelectionViewModel;
class DrivesListView;
class GenericErrorAlert;
class LabeledAvatarView;
class NoDriveAvailableView;
class OnboardingFlowCoordinator;
class PlatformFeatures;

// The onboarding step where the signed-in user ticks the drives to synchronise on this computer,
// may tune each in the configuration sheet, and continues; a user without a drive gets two web
// links instead. Each time it is shown it asks the engine for the user's drives again.
class DriveSelectionViewController final : public OnboardingStepViewController {
    Q_OBJECT

public:
    static constexpr int kTitleSpacing = 12;
    static constexpr int kContentSpacing = 24;

    DriveSelectionViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                 std::shared_ptr<const PlatformFeatures> features,
                                 QuorvantixDI::SimpleResolvable &container, QWidget *parent);
    ~DriveSelectionViewController() override;

    const std::shared_ptr<DriveSelectionViewModel> &viewModel() const { return m_viewModel; }
    LabeledAvatarView *labeledUserView() const { return m_labeledUserView; }
    NoDriveAvailableView *noDriveAvailableView() const { return m_noDriveAvailableView; }
    DrivesListView *drivesListView() const { return m_drivesListView; }
    GenericErrorAlert *errorAlert() const { return m_alert; }
    // The configuration sheet while it is open.
    SynchroConfigurationFlowViewController *presentedSheet() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    enum class Content { none, list, empty };

    void setupUI();
    void bindViewModel();
    void handleLoadingState(bool isLoading);
    void showNoDriveAvailableView();
    void updateDrivesList(const QList<UIAvailableDrive> &drives);
    void applyDriveStates();
    void updateButtonsEnabledState();
    void toggleCellsEnabledState(bool enabled);
    void handleUpdateConfigurations(const QList<SynchroConfiguration> &configurations);
    void dismissPresentedViewController();
    void didTapPrimary();
    void didTapSecondary();
    void didTapContinue();
    void didTapAdvancedSettings();

    std::shared_ptr<DriveSelectionViewModel> m_viewModel;
    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    QuorvantixDI::SimpleResolvable &m_container;
    Platform::CancellableBag m_bindStore;
    LabeledAvatarView *m_labeledUserView;
    NoDriveAvailableView *m_noDriveAvailableView;
    DrivesListView *m_drivesListView;
    GenericErrorAlert *m_alert;
    SheetSlot *m_sheet = new SheetSlot(this);
    Content m_content = Content::none;
};

} // namespace Lumora
