#pragma once

#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeItem.h"

#include <QObject>
#include <QUrl>

#include <optional>

namespace Lumora {

// The add flow's page and the two choices, which outlive the pages: made once per opening of the
// sheet, so the next opening starts with no choices.
class AddAdvancedSynchroFlowViewModel final : public QObject {
    Q_OBJECT

public:
    enum class State { main, selectRemoteFolder };

    explicit AddAdvancedSynchroFlowViewModel(QObject *parent) : QObject(parent) {}

    State state() const { return m_state; }
    const std::optional<QUrl> &localFolder() const { return m_localFolder; }
    const std::optional<FileTreeItem> &selectedRemoteFolder() const { return m_selectedRemoteFolder; }
    bool isAdvancedSynchroValid() const { return m_localFolder && m_selectedRemoteFolder; }

    // The only way the pages change the page shown.
    void navigate(State to);
    void setLocalFolder(QUrl folder);
    void setSelectedRemoteFolder(std::optional<FileTreeItem> folder);

Q_SIGNALS:
    void stateChanged();
    void choicesChanged();

private:
    State m_state = State::main;
    std::optional<QUrl> m_localFolder;
    std::optional<FileTreeItem> m_selectedRemoteFolder;
};

} // namespace Lumora
