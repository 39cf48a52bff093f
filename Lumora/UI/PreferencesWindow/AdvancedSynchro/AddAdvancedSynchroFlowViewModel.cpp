/*
 * Keeps the add flow's current page and folder choices; each setter stores the value before it
 * signals, so a slot reading it back sees the new one.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"

namespace Lumora {

void AddAdvancedSynchroFlowViewModel::navigate(State to)
{
    m_state = to;
    Q_EMIT stateChanged();
}

void AddAdvancedSynchroFlowViewModel::setLocalFolder(QUrl folder)
{
    m_localFolder = std::move(folder);
    Q_EMIT choicesChanged();
}

void AddAdvancedSynchroFlowViewModel::setSelectedRemoteFolder(std::optional<FileTreeItem> folder)
{
    m_selectedRemoteFolder = std::move(folder);
    Q_EMIT choicesChanged();
}

} // namespace Lumora
