/*
 * Connects the permission step's widgets to its view model. A permission from the model rebuilds
 * header, instructions and button titles; a state goes to updateUIForState(), which marks one
 * cell, the major one, and unlocks the primary button. The cells must therefore exist before a
 * state can be shown. Polling runs from showing to hiding, and button presses are handed to the
 * model, which decides whether to move on.
 */
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewController.h"

#include "Lumora/UI/MainWindow/Onboarding/PermissionInstructionCell.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewModel.h"
#include "Lumora/UI/MainWindow/Shared/Permissions/MacOSPermissionInstruction.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Lumora {

PermissionsViewController::PermissionsViewController(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                                                     std::shared_ptr<const PlatformFeatures> features,
                                                     QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : OnboardingStepViewController(MainWindowScreenServices::from(container), parent),
      m_viewModel(std::make_shared<PermissionsViewModel>(std::move(flowCoordinator),
                                                         container.resolve<Platform::Clock>(), container)),
      m_features(std::move(features)), m_instructionsStack(new QWidget(stackView()))
{
    setObjectName(QStringLiteral("PermissionsViewController"));
    m_instructionsStack->setObjectName(QStringLiteral("instructionsStack"));
    auto *instructions = new QVBoxLayout(m_instructionsStack);
    instructions->setContentsMargins(0, 0, 0, 0);
    instructions->setSpacing(0);
    // After the description and its spacing, before the buttons.
    const int beforeButtons = stackLayout()->count() - 1;
    // The buttons are the last item of the base class's layout. With five items the index is 4:
    // the instructions go in at 4, the spacing at 5, and the buttons end up at 6.
    stackLayout()->insertWidget(beforeButtons, m_instructionsStack);
    stackLayout()->insertSpacing(beforeButtons + 1, kInstructionsSpacing);

    connect(primaryButton(), &QPushButton::clicked, this, &PermissionsViewController::didClickValidate);
    connect(secondaryButton(), &QPushButton::clicked, this, &PermissionsViewController::didClickNeedHelp);
    bindValues();
}

PermissionsViewController::~PermissionsViewController()
{
    // The model may outlive the screen in a move it started: it stops asking now.
    m_viewModel->stopRefreshing();
}

void PermissionsViewController::bindValues()
{
    // Ended with the screen; values arrive on a later turn, the permission first.
    m_viewModel->currentPermissionPublisher()
        .receiveOnMain()
        .sink([this](MacOSPermission permission) {
            setupHeader(permission);
            setupInstructions(permission);
            setupButtons(permission);
        })
        .store(m_bindStore);
    // Subscribed after the permission, because a state is written on a cell that
    // setupInstructions() must have built; without that cell updateUIForState() drops it.
    m_viewModel->currentStatePublisher()
        .receiveOnMain()
        .sink([this](MacOSPermissionState state) { updateUIForState(state); })
        .store(m_bindStore);
}

void PermissionsViewController::setupHeader(MacOSPermission permission)
{
    titleLabel()->setText(permissionTitle(permission, services().texts));
    descriptionLabel()->setText(permissionDescription(permission, services().texts));
}

void PermissionsViewController::setupInstructions(MacOSPermission permission)
{
    // Deleted at once and not later: a deleted widget leaves its layout immediately, so the
    // indexes in instructionCell() count only the new cells. findChildren() returns a list of its
    // own, which the deletions do not disturb.
    for (PermissionInstructionCell *cell :
         m_instructionsStack->findChildren<PermissionInstructionCell *>(QString(), Qt::FindDirectChildrenOnly))
        delete cell;
    int step = 0;
    for (const MacOSPermissionInstruction instruction : permissionInstructions(permission)) {
        const MacOSPermissionInstructionParts parts = partsOf(instruction, services().texts, *m_features);
        // Steps count from 1 and layout places from 0, so the cell showing 3 is
        // instructionCell(2).
        auto *cell = new PermissionInstructionCell(++step, attributedString(instruction, services().texts, *m_features),
                                                   services(), m_features, m_instructionsStack);
        // The hint stays hidden for now; updateUIForState() reveals it, on the major cell only and
        // only in the warning state.
        if (parts.hint) {
            cell->setHint(parts.hint);
            services().follow(cell->hintLabel(), QPalette::WindowText, ColorToken::statusStrongWarning);
        }
        m_instructionsStack->layout()->addWidget(cell);
    }
}

void PermissionsViewController::setupButtons(MacOSPermission permission)
{
    primaryButton()->show();
    setButtonTitle(primaryButton(), permission == MacOSPermission::fullDiskAccess
                                        ? services().texts.buttonFinishInstallation()
                                        : services().texts.buttonLumoraIsActivated());
    setButtonTitle(secondaryButton(), services().texts.needHelpSetting());
    // Taken from the model, as the permission may arrive when the state is already done. Whether
    // the primary button is enabled is left to updateUIForState().
    secondaryButton()->setHidden(m_viewModel->currentState() == MacOSPermissionState::done);
}

PermissionInstructionCell *PermissionsViewController::instructionCell(qsizetype index) const
{
    QLayout *layout = m_instructionsStack->layout();
    if (index < 0 || index >= layout->count())
        return nullptr;
    // The layout holds nothing but cells; an item of another kind would give null here, as an
    // index out of range does above.
    return qobject_cast<PermissionInstructionCell *>(layout->itemAt(int(index))->widget());
}

void PermissionsViewController::updateUIForState(MacOSPermissionState state)
{
    // The index comes from the model's permission at this moment, not from the one the cells were
    // built for. Without a cell there the buttons stay as they are, too.
    PermissionInstructionCell *major = instructionCell(majorCellIndex(m_viewModel->currentPermission()));
    if (!major)
        return;
    secondaryButton()->setHidden(state == MacOSPermissionState::done);
    // Neutral leaves the number, no hint and a disabled primary button; warning adds the hint;
    // done brings the check mark, hides hint and help, and enables the primary button.
    major->setState(state);
    major->hintLabel()->setVisible(state == MacOSPermissionState::warning);
    primaryButton()->setEnabled(state == MacOSPermissionState::done);
}

void PermissionsViewController::showEvent(QShowEvent *event)
{
    OnboardingStepViewController::showEvent(event);
    // Spontaneous events come from the window system, as on minimizing and restoring. hideEvent()
    // ignores them as well, so polling runs on through both.
    if (event->spontaneous())
        return;
    // Connected once even if a second show comes without a hide between; two connections would ask
    // twice on each activation.
    if (!m_didBecomeActiveObserver)
        m_didBecomeActiveObserver =
            connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    checkPermission();
            });
    // Asks at once and then on every tick; the call does nothing while polling already runs.
    m_viewModel->startRefreshing();
}

void PermissionsViewController::hideEvent(QHideEvent *event)
{
    OnboardingStepViewController::hideEvent(event);
    if (event->spontaneous())
        return;
    // This also discards the answer to a question still under way, so the state does not change
    // while the screen is hidden.
    m_viewModel->stopRefreshing();
    disconnect(m_didBecomeActiveObserver);
    // An empty handle lets the next showEvent() connect again.
    m_didBecomeActiveObserver = {};
}

void PermissionsViewController::didClickValidate()
{
    // The model moves on only in the done state, so a press in another state has no effect.
    m_viewModel->navigateIfPossible();
}

void PermissionsViewController::didClickNeedHelp()
{
    m_viewModel->openHelp();
}

void PermissionsViewController::checkPermission()
{
    // Spares a user who comes back from the system settings the wait for the next tick. The model
    // ignores the call while a question is under way or polling is stopped.
    m_viewModel->updatePermissionStatus();
}

} // namespace Lumora
