#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "Platform/Async/TaskGuard.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class SynchroConfigurationFlowViewModel;

// The local folder section's state and requests: the engine's default folder for a new drive, a
// folder the user chose checked by the engine, and the way back to the default. Every accepted
// folder is stored in the flow at once.
//
// A default folder that arrives after a newer decision (an accepted choice, or another default
// asked for since) is dropped, so an explicit choice is never overwritten; and the loading state
// ends only with the latest operation.
class SynchroFolderSelectionModel final : public QObject {
    Q_OBJECT

public:
    SynchroFolderSelectionModel(SynchroConfiguration configuration, SynchroConfigurationFlowViewModel &flow,
                                QuorvantixDI::SimpleResolvable &container, QObject *parent);

    const SynchroConfiguration &configuration() const { return m_configuration; }
    const std::optional<QUrl> &synchroLocation() const { return m_synchroLocation; }
    bool isDefaultLocation() const { return m_isDefaultLocation; }
    bool isLoading() const { return m_isLoading; }
    bool isShowingSynchroLocationError() const { return m_isShowingSynchroLocationError; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    // The alert writes false when it is dismissed.
    void setShowingGenericError(bool value);
    ColorToken driveLocationTipColor() const;

    // The section came on screen: shows the configuration's folder, or asks for the default one.
    void appear();
    // "Change folder" was pressed; the view opens the folder picker.
    void changeFolderPressed();
    // The folder picker's choice. A URL that is no local folder is the picker's failure.
    void handleSelectedDirectory(const QUrl &folder);
    void returnToDefaultFolder();

Q_SIGNALS:
    void changed();
    void genericErrorChanged();

private:
    // The guard's generation says whether the answer still decides the folder; the operation
    // ends either way while the model and the container are there.
    QCoro::Task<> setDefaultFolder(int operation, Platform::TaskGuard guard);
    QCoro::Task<> validateFolder(int operation, Platform::TaskGuard guard, QUrl folder);
    int beginOperation() { return ++m_lastOperation; }
    // A default asked for from now on decides the folder unless something newer does.
    Platform::TaskGuard beginFolderDecision();
    Platform::TaskGuard folderGuard() const;
    void endOperation(int operation);
    void storeFolder(const QUrl &folder, bool isDefault);

    SynchroConfiguration m_configuration;
    QPointer<SynchroConfigurationFlowViewModel> m_flow;
    QuorvantixDI::SimpleResolvable &m_container;
    std::optional<QUrl> m_synchroLocation;
    bool m_isDefaultLocation = false;
    bool m_isLoading = true;
    bool m_isShowingSynchroLocationError = false;
    bool m_isShowingGenericError = false;
    int m_lastOperation = 0;
    Platform::TaskGeneration m_folderDecisions;
};

} // namespace Lumora
