/*
 * Keeps the configurations under edit by drive id and moves the flow between picker, form and
 * folder selection. Edits go into the store through updateConfiguration, and navigation shows the
 * stored copy rather than the one passed in, so a screen built later has the latest edits. The
 * number of stored configurations decides how a form ends: with exactly one, Confirm and Cancel
 * call the caller's callbacks, otherwise they return to the picker.
 */
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"

#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationEvents.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"

namespace Lumora {

SynchroConfigurationFlowViewModel::SynchroConfigurationFlowViewModel(OnConfirm onConfirm, OnCancel onCancel,
                                                                     std::shared_ptr<MatomoUtils> matomo,
                                                                     QObject *parent)
    : QObject(parent), m_onConfirm(std::move(onConfirm)), m_onCancel(std::move(onCancel)), m_matomo(std::move(matomo))
{
}

void SynchroConfigurationFlowViewModel::folderToggled(bool selected)
{
    if (m_matomo)
        m_matomo->track(MatomoUtils::EventCategory::exclusionSelector(), MatomoUtils::UserAction::click,
                        selected ? QStringLiteral("selectDir") : QStringLiteral("unselectDir"));
}

QList<SynchroConfiguration> SynchroConfigurationFlowViewModel::configurationList() const
{
    QList<SynchroConfiguration> list;
    for (const auto &[id, configuration] : m_configurations)
        list.append(configuration);
    return list;
}

void SynchroConfigurationFlowViewModel::setupInitialConfigurations(const QList<SynchroConfiguration> &configurations)
{
    for (const SynchroConfiguration &configuration : configurations)
        m_configurations.set(configuration.id(), configuration);
    Q_EMIT configurationsChanged();
    // The stored entries count, not the list given: two configurations with drive id 7 leave one
    // entry, the later one, and its form opens. With none or several no state is set and
    // stateChanged is not emitted.
    if (m_configurations.size() == 1)
        setState(SynchroConfigurationFlowState::configureSynchro(m_configurations.at(0).second));
}

void SynchroConfigurationFlowViewModel::navigate(const SynchroConfigurationFlowState &to)
{
    using Kind = SynchroConfigurationFlowState::Kind;
    // The picker's state carries no configuration, so it must be handled before the dereference
    // below.
    if (to.kind() == Kind::driveSelector) {
        setState(to);
        return;
    }
    const SynchroConfiguration *stored = m_configurations.find(to.configuration()->id());
    if (!stored)
        return;
    setState(to.kind() == Kind::configureSynchro ? SynchroConfigurationFlowState::configureSynchro(*stored)
                                                 : SynchroConfigurationFlowState::selectFolders(*stored));
}

void SynchroConfigurationFlowViewModel::updateConfiguration(
    qint64 driveId, std::optional<SynchroConfiguration::LocalFolder> localFolder, std::optional<QStringList> blackList,
    std::optional<bool> useNimbra)
{
    const SynchroConfiguration *stored = m_configurations.find(driveId);
    if (!stored)
        return;
    // Only nullopt keeps a stored field. An empty blackList is a given value and clears the stored
    // list, while passing just useNimbra leaves folder and list as they were.
    SynchroConfiguration updated(stored->drive, localFolder.value_or(stored->localFolder),
                                 blackList.value_or(stored->blackList), useNimbra.value_or(stored->useNimbra));
    m_configurations.set(updated.id(), std::move(updated));
    // m_state is not touched: its configuration stays as it was before the edit until the next
    // navigate.
    Q_EMIT configurationsChanged();
}

QCoro::Task<> SynchroConfigurationFlowViewModel::saveConfiguration()
{
    if (m_configurations.size() != 1) {
        navigate(SynchroConfigurationFlowState::driveSelector());
        co_return;
    }
    // A copy in this frame: the callback closes the flow, which may delete this model meanwhile.
    const OnConfirm confirm = m_onConfirm;
    if (confirm)
        co_await confirm(configurationList());
}

void SynchroConfigurationFlowViewModel::cancelConfiguration()
{
    // Going back to the picker restores nothing, so edits made in the form stay stored.
    if (m_configurations.size() != 1) {
        navigate(SynchroConfigurationFlowState::driveSelector());
        return;
    }
    // Copied for the same reason as in saveConfiguration: m_onCancel may be destroyed while it
    // runs.
    const OnCancel cancel = m_onCancel;
    if (cancel)
        cancel();
}

void SynchroConfigurationFlowViewModel::openConfiguration(const SynchroConfiguration &configuration)
{
    SynchroConfigurationEvents::track(m_matomo.get(), SynchroConfigurationEvents::kConfigureSync);
    navigate(SynchroConfigurationFlowState::configureSynchro(configuration));
}

void SynchroConfigurationFlowViewModel::openFolderSelection(const SynchroConfiguration &configuration)
{
    SynchroConfigurationEvents::track(m_matomo.get(), SynchroConfigurationEvents::kChangeSyncExclusions);
    navigate(SynchroConfigurationFlowState::selectFolders(configuration));
}

QCoro::Task<> SynchroConfigurationFlowViewModel::confirmAll()
{
    // Copies in this frame: the callback closes the flow, which may delete this model meanwhile.
    const std::shared_ptr<MatomoUtils> matomo = m_matomo;
    const OnConfirm confirm = m_onConfirm;
    if (confirm)
        co_await confirm(configurationList());
    // Uses only the local copy after the await. The event is recorded once the caller's callback
    // has finished, and not if that callback throws.
    SynchroConfigurationEvents::track(matomo.get(), SynchroConfigurationEvents::kConfirm);
}

void SynchroConfigurationFlowViewModel::cancelAll()
{
    const std::shared_ptr<MatomoUtils> matomo = m_matomo;
    const OnCancel cancel = m_onCancel;
    if (cancel)
        cancel();
    SynchroConfigurationEvents::track(matomo.get(), SynchroConfigurationEvents::kCancel);
}

// The new state is in place before the signal, because listeners read it through state() while the
// signal is delivered.
void SynchroConfigurationFlowViewModel::setState(SynchroConfigurationFlowState state)
{
    m_state = std::move(state);
    Q_EMIT stateChanged();
}

} // namespace Lumora
