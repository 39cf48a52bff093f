/*
 * Connects the model's publishers to a column of widgets: the user, then either the drive list or
 * the empty state, then two buttons. A click goes from a cell to the toggle callback and into the
 * model's selection, and the tick comes back through the selection publisher. m_content records
 * which layout is up and so decides the titles and actions of the buttons; it stays none until the
 * first drive list arrives. Continuing and editing settings are handed to the model and to a
 * sheet, whose edits are stored back in the model.
 */
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewController.h"

#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/DrivesListView.h"
#include "Lumora/UI/MainWindow/Onboarding/LabeledAvatarView.h"
#include "Lumora/UI/MainWindow/Onboarding/NoDriveAvailableView.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace Lumora {

namespace {

// The two drive types share only the id here, so a drive that was renamed still matches. An empty
// list gives false.
bool isSynchronizedDrive(const QList<UIDrive> &synchronized, qint64 driveId)
{
    return std::ranges::any_of(synchronized, [driveId](const UIDrive &drive) { return drive.driveId == driveId; });
}

} // namespace

// The model receives a copy of flowCoordinator before the pointer is moved into the member. That
// holds because the header declares m_viewModel ahead of m_flowCoordinator; with the two swapped,
// the model would be built on an empty pointer. The alert's binding captures the model by shared
// pointer, not through this.
DriveSelectionViewController::DriveSelectionViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                                           std::shared_ptr<const PlatformFeatures> features,
                                                           QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : OnboardingStepViewController(MainWindowScreenServices::from(container), parent),
      m_viewModel(std::make_shared<DriveSelectionViewModel>(flowCoordinator, container)),
      m_flowCoordinator(std::move(flowCoordinator)), m_container(container),
      m_labeledUserView(new LabeledAvatarView(services(), stackView())),
      m_noDriveAvailableView(new NoDriveAvailableView(services(), stackView())),
      m_drivesListView(new DrivesListView(services(), std::move(features), stackView())),
      m_alert(new GenericErrorAlert(
          Binding<bool>([model = m_viewModel] { return model->isShowingError(); },
                        [model = m_viewModel](const bool &value) { model->setShowingError(value); }),
          services().texts, this))
{
    setObjectName(QStringLiteral("DriveSelectionViewController"));
    m_alert->setTone(AlertBox::Tone::critical);
    m_labeledUserView->setObjectName(QStringLiteral("labeledUserView"));
    m_noDriveAvailableView->setObjectName(QStringLiteral("noDriveAvailableView"));
    m_drivesListView->setObjectName(QStringLiteral("drivesListView"));
    // wasTicked is the state before the click, so true is reported as an unselect. The model
    // toggles by its own selection and does not look at wasTicked.
    m_drivesListView->setToggleDrive([this](const UIAvailableDrive &drive, bool wasTicked) {
        m_viewModel->toggleDriveSelection(drive);
        m_viewModel->track(
            QString::fromLatin1(wasTicked ? DriveSelectionEvents::kUnselectDrive : DriveSelectionEvents::kSelectDrive));
    });
    connect(primaryButton(), &QPushButton::clicked, this, &DriveSelectionViewController::didTapPrimary);
    connect(secondaryButton(), &QPushButton::clicked, this, &DriveSelectionViewController::didTapSecondary);
    setupUI();
    bindViewModel();
}

// Members are destroyed in reverse order of declaration, so m_bindStore goes before the
// coordinator and model pointers. The child widgets go later, in the QWidget base.
DriveSelectionViewController::~DriveSelectionViewController() = default;

// Places the widgets by index in the layout the base class built, where items 1 and 3 must be
// spacers. Both are resized before anything is inserted, because the four inserts at 2, 3, 4 and 5
// push the old item 3 to index 7. Inserting first would make itemAt(3) the new spacing instead.
void DriveSelectionViewController::setupUI()
{
    titleLabel()->setText(services().texts.onboardingDriveSelectionTitle());
    descriptionLabel()->hide();
    // Hidden until the first drive list arrives, as the buttons have no title or action from this
    // class while m_content is none.
    buttonsStack()->hide();
    // Title, 12, the user, 24, the empty state or the list, 24, the buttons.
    stackLayout()->itemAt(1)->spacerItem()->changeSize(0, kTitleSpacing);
    stackLayout()->itemAt(3)->spacerItem()->changeSize(0, kContentSpacing);
    stackLayout()->insertWidget(2, m_labeledUserView);
    stackLayout()->insertSpacing(3, kContentSpacing);
    stackLayout()->insertWidget(4, m_noDriveAvailableView);
    stackLayout()->insertWidget(5, m_drivesListView);
    m_noDriveAvailableView->hide();
    m_drivesListView->hide();
}

// The drive list, the synchronized drives and the selection arrive separately and in no fixed
// order. The button state is therefore worked out from the model's current values on each of them,
// not from the value delivered.
void DriveSelectionViewController::bindViewModel()
{
    // Ended with the screen; each arrives on a later turn.
    m_bindStore.push_back(
        m_flowCoordinator->currentUserPublisher().receiveOnMain().sink([this](const std::optional<UIUser> &user) {
            // Without a user the view keeps the last one it was given.
            if (user)
                m_labeledUserView->setUser(user);
        }));
    m_bindStore.push_back(
        m_viewModel->availableDrivesPublisher().receiveOnMain().sink([this](const QList<UIAvailableDrive> &drives) {
            buttonsStack()->show();
            if (drives.isEmpty())
                showNoDriveAvailableView();
            else
                updateDrivesList(drives);
        }));
    m_bindStore.push_back(
        m_viewModel->synchronizedDrivesPublisher().receiveOnMain().sink([this](const QList<UIDrive> &) {
            // A drive that has just become synchronized must be ticked and locked, and it alone is
            // enough to enable the primary button.
            applyDriveStates();
            updateButtonsEnabledState();
        }));
    m_bindStore.push_back(
        m_viewModel->selectedDrivesPublisher().receiveOnMain().sink([this](const QList<UIAvailableDrive> &selected) {
            updateButtonsEnabledState();
            m_drivesListView->setSelectedDrives(selected);
        }));
    m_bindStore.push_back(m_viewModel->isLoadingPublisher().receiveOnMain().sink(
        [this](bool isLoading) { handleLoadingState(isLoading); }));
    m_bindStore.push_back(m_viewModel->isShowingErrorPublisher().receiveOnMain().sink([this](bool isShowing) {
        if (isShowing)
            m_alert->refresh();
    }));
}

void DriveSelectionViewController::showEvent(QShowEvent *event)
{
    OnboardingStepViewController::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored, and does not reload the drives.
    if (!event->spontaneous())
        m_viewModel->refresh();
}

void DriveSelectionViewController::showNoDriveAvailableView()
{
    m_content = Content::empty;
    m_noDriveAvailableView->show();
    m_drivesListView->hide();
    setButtonTitle(primaryButton(), services().texts.buttonStartForFree());
    setButtonTitle(secondaryButton(), services().texts.buttonShowOffers());
    // Enabled here because updateButtonsEnabledState leaves the buttons alone in the empty state,
    // and an earlier list with nothing ticked may have disabled them.
    primaryButton()->setEnabled(true);
    secondaryButton()->setEnabled(true);
}

// The order matters: m_content leaves empty first, or updateButtonsEnabledState would return
// early, and the list gets its drives before applyDriveStates, which walks the list's own drives
// and cells.
void DriveSelectionViewController::updateDrivesList(const QList<UIAvailableDrive> &drives)
{
    m_content = Content::list;
    m_noDriveAvailableView->hide();
    m_drivesListView->show();
    m_drivesListView->setDrives(drives);
    applyDriveStates();
    setButtonTitle(primaryButton(), services().texts.buttonContinue());
    setButtonTitle(secondaryButton(), services().texts.buttonAdvancedParameters());
    updateButtonsEnabledState();
}

// With drives 1, 2 and 3, drive 1 synchronized and drive 2 selected, cell 1 is ticked and locked,
// cell 2 ticked and clickable, cell 3 unticked and clickable. During loading the loop locks all
// three.
void DriveSelectionViewController::applyDriveStates()
{
    // The cells are kept across lists: each gets its state again from the current values.
    const QList<UIDrive> &synchronized = m_viewModel->synchronizedDrives();
    const QList<UIAvailableDrive> &selected = m_viewModel->selectedDrives();
    const QList<UIAvailableDrive> &drives = m_drivesListView->drives();
    for (const UIAvailableDrive &drive : drives) {
        DriveCellView *cell = m_drivesListView->cell(drive.id());
        if (!cell)
            continue;
        const bool synchronizedDrive = isSynchronizedDrive(synchronized, drive.id());
        const bool ticked = synchronizedDrive || std::ranges::any_of(selected, [&drive](const UIAvailableDrive &d) {
                                return d.id() == drive.id();
                            });
        cell->setTicked(ticked);
        // Set back on each pass, since a cell that was once the single drive had its dimming
        // turned off and is kept when a second drive appears.
        cell->setShowsDisabledAppearance(true);
        cell->setCellEnabled(!synchronizedDrive && !m_viewModel->isLoading());
    }
    // A single drive still to add is the one: ticked, locked, but not dimmed.
    if (drives.size() == 1 && !isSynchronizedDrive(synchronized, drives.constFirst().id())) {
        if (DriveCellView *cell = m_drivesListView->cell(drives.constFirst().id())) {
            cell->setTicked(true);
            cell->setCellEnabled(false);
            cell->setShowsDisabledAppearance(false);
        }
        // The forced tick has to be in the model too, or there would be nothing to continue with.
        // selectDrive adds only once, so repeated passes do not toggle it off.
        m_viewModel->selectDrive(drives.constFirst());
    }
}

// Continuing is possible with a synchronized drive and no selection, but the settings sheet needs
// a selected drive to edit. With one synchronized drive and nothing ticked, primary is enabled and
// secondary is not.
void DriveSelectionViewController::updateButtonsEnabledState()
{
    if (m_content == Content::empty)
        return;
    primaryButton()->setEnabled(!m_viewModel->synchronizedDrives().isEmpty() ||
                                !m_viewModel->selectedDrives().isEmpty());
    secondaryButton()->setEnabled(!m_viewModel->selectedDrives().isEmpty());
}

// A failed preparation ends in false here, which unlocks the cells so the choice can be changed.
void DriveSelectionViewController::handleLoadingState(bool isLoading)
{
    toggleCellsEnabledState(!isLoading);
    if (isLoading)
        showLoadingButtonsLabel(services().texts.onboardingDriveSelectionSyncInProgress());
    else
        hideLoadingButtonsLabel();
}

void DriveSelectionViewController::toggleCellsEnabledState(bool enabled)
{
    const QList<UIAvailableDrive> &drives = m_drivesListView->drives();
    // The single locked drive stays locked.
    const bool single = drives.size() == 1;
    for (const UIAvailableDrive &drive : drives) {
        // Matters when loading ends: without this test, enabling the cells would also unlock a
        // drive that is already synchronized.
        if (isSynchronizedDrive(m_viewModel->synchronizedDrives(), drive.id()) || single)
            continue;
        if (DriveCellView *cell = m_drivesListView->cell(drive.id()))
            cell->setCellEnabled(enabled);
    }
}

void DriveSelectionViewController::didTapPrimary()
{
    if (m_content == Content::empty)
        m_viewModel->openStartFreeWeb();
    else if (m_content == Content::list)
        didTapContinue();
}

void DriveSelectionViewController::didTapSecondary()
{
    if (m_content == Content::empty)
        m_viewModel->openOffersWeb();
    else if (m_content == Content::list)
        didTapAdvancedSettings();
}

// Returns at once, as the work is spawned for a later turn. The outcome shows as a loading change,
// an error or a move to the next step.
void DriveSelectionViewController::didTapContinue()
{
    m_viewModel->track(QString::fromLatin1(DriveSelectionEvents::kConfirm));
    m_viewModel->startSynchronization();
}

void DriveSelectionViewController::didTapAdvancedSettings()
{
    const std::optional<UIUser> user = m_flowCoordinator->currentUser();
    // A tap while the sheet is open is dropped before tracking, so the event counts openings and
    // not taps.
    if (!user || m_sheet->sheet())
        return;
    m_viewModel->track(QString::fromLatin1(DriveSelectionEvents::kOpenAdvancedSettings));
    // The sheet goes with this screen.
    m_sheet->present(QStringLiteral("advancedSettings"), [this, userDbId = user->dbId]() -> QDialog * {
        // The callbacks test this pointer, so one that runs after the screen is gone does nothing.
        QPointer<DriveSelectionViewController> self(this);
        // The sheet works on a list of configurations taken at this moment; changes reach the
        // model only through the update callback.
        return new SynchroConfigurationFlowViewController(
            userDbId, m_viewModel->selectedSynchroConfigurations(),
            [self](QList<SynchroConfiguration> configurations) -> QCoro::Task<> {
                if (self)
                    self->handleUpdateConfigurations(configurations);
                co_return;
            },
            [self] {
                if (self)
                    self->dismissPresentedViewController();
            },
            m_container, this);
    });
}

// Null when no sheet is open, because qobject_cast passes null through, and also when the open
// sheet is of another type.
SynchroConfigurationFlowViewController *DriveSelectionViewController::presentedSheet() const
{
    return qobject_cast<SynchroConfigurationFlowViewController *>(m_sheet->sheet());
}

// Each configuration replaces the stored one with the same drive id. An empty list changes nothing
// and just closes the sheet.
void DriveSelectionViewController::handleUpdateConfigurations(const QList<SynchroConfiguration> &configurations)
{
    for (const SynchroConfiguration &configuration : configurations)
        m_viewModel->storeConfiguration(configuration);
    dismissPresentedViewController();
}

void DriveSelectionViewController::dismissPresentedViewController()
{
    if (auto *sheet = presentedSheet())
        sheet->dismiss();
}

} // namespace Lumora
