/*
 * Shows one screen at a time, chosen by the state of the flow's model. The first show event loads
 * the caller's configurations into the model; after that each stateChanged signal replaces the
 * screen widget with a new one of the matching kind. The screens work on the model directly, so a
 * click in one of them can lead back to showState while that screen's handler is still running.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"

#include "Lumora/UI/SynchroConfiguration/SelectSynchroFoldersView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationPickerView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationView.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "QuorvantixDI/SimpleResolver.h"

#include <QVBoxLayout>

namespace Lumora {

// m_texts is built from *m_lookup, and members are initialised in the order of their declaration,
// so m_lookup must stay declared before m_texts.
SynchroConfigurationFlowView::SynchroConfigurationFlowView(qint64 userDbId, QList<SynchroConfiguration> configurations,
                                                           SynchroConfigurationFlowViewModel::OnConfirm onConfirm,
                                                           SynchroConfigurationFlowViewModel::OnCancel onCancel,
                                                           QuorvantixDI::SimpleResolvable &container, QWidget *parent)
    : QWidget(parent), m_viewModel(new SynchroConfigurationFlowViewModel(std::move(onConfirm), std::move(onCancel),
                                                                         container.resolve<MatomoUtils>(), this)),
      m_userDbId(userDbId), m_configurations(std::move(configurations)), m_container(container),
      m_lookup(container.resolve<LocalizedTextLookup>()), m_texts(*m_lookup)
{
    setObjectName(QStringLiteral("SynchroConfigurationFlowView"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    // Connected before any configuration is loaded, so that a single configuration's change of
    // state builds its form inside setupInitialConfigurations.
    connect(m_viewModel, &SynchroConfigurationFlowViewModel::stateChanged, this,
            &SynchroConfigurationFlowView::showState);
}

SynchroConfigurationFlowView::~SynchroConfigurationFlowView() = default;

void SynchroConfigurationFlowView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A widget gets a show event each time it is shown again. Without this guard a later one would
    // load the caller's original configurations over the user's edits.
    if (m_hasAppeared)
        return;
    m_hasAppeared = true;
    m_viewModel->setupInitialConfigurations(m_configurations);
    // A single configuration has moved the flow to its form; otherwise the picker shows.
    if (!m_screen)
        showState();
}

void SynchroConfigurationFlowView::showState()
{
    // The old screen may be running the handler that changed the state: it goes later.
    if (m_screen) {
        m_screen->hide();
        layout()->removeWidget(m_screen);
        m_screen->deleteLater();
    }
    const SynchroConfigurationFlowState &state = m_viewModel->state();
    switch (state.kind()) {
    // This state and selectFolders are made by factories that require a configuration, so the
    // optional can be dereferenced in both cases.
    case SynchroConfigurationFlowState::Kind::configureSynchro:
        m_screen = new SynchroConfigurationView(*state.configuration(), *m_viewModel, m_texts, m_container, this);
        break;
    case SynchroConfigurationFlowState::Kind::selectFolders:
        m_screen =
            new SelectSynchroFoldersView(m_userDbId, *state.configuration(), *m_viewModel, m_texts, m_container, this);
        break;
    case SynchroConfigurationFlowState::Kind::driveSelector:
        m_screen = new SynchroConfigurationPickerView(*m_viewModel, m_texts, m_container, this);
        break;
    }
    layout()->addWidget(m_screen);
    // Shown at once, not on the next turn, so its sections come on screen with it.
    if (isVisible())
        m_screen->show();
    m_screen->setFocus();
}

} // namespace Lumora
