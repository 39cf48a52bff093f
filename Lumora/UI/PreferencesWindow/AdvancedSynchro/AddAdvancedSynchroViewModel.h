#pragma once

#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class AddAdvancedSynchroFlowViewModel;

// The add flow's main page: the local folder checked by the engine, and the creation of the
// synchronisation from both choices. Its flags live as long as the page; the choices live in the
// flow.
class AddAdvancedSynchroViewModel final : public QObject {
    Q_OBJECT

public:
    // The report sent when the chosen remote folder carries no path.
    static constexpr char kMissingRemotePathMessage[] = "Advanced Synchro - Missing remote folder path";

    struct Actions {
        // Closes the sheet.
        std::function<void()> dismiss;
        // Runs once, after the sheet closed on a created synchronisation.
        std::function<void()> completion;
    };

    AddAdvancedSynchroViewModel(UIDrive drive, AddAdvancedSynchroFlowViewModel &flow, SyncCreatorFactory creators,
                                Actions actions, QuorvantixDI::SimpleResolvable &container, QObject *parent);

    bool isShowingInvalidFolderError() const { return m_isShowingInvalidFolderError; }
    bool isLoading() const { return m_isLoading; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    Binding<bool> isLoadingBinding();
    Binding<bool> isShowingGenericErrorBinding();

    // The local folder chooser opens.
    void folderChooserOpened();
    // The chooser's answer: a folder, or none when it failed.
    void handleSelectedDirectory(std::optional<QUrl> folder);
    // Ignored while a creation runs: the picker would replace this page.
    void selectRemoteFolder();
    // The confirmation: creates the synchronisation from both choices, one creation at a time.
    QCoro::Task<> addSynchro();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> validateFolder(QUrl folder);
    void setShowingGenericError(bool value);

    UIDrive m_drive;
    QPointer<AddAdvancedSynchroFlowViewModel> m_flow;
    SyncCreatorFactory m_creators;
    Actions m_actions;
    QuorvantixDI::SimpleResolvable &m_container;
    bool m_isShowingInvalidFolderError = false;
    bool m_isLoading = false;
    bool m_isShowingGenericError = false;
    bool m_isCreating = false;
    // Advanced by every folder choice: only the latest one's answer applies.
    Platform::TaskGeneration m_choices;
};

} // namespace Lumora
