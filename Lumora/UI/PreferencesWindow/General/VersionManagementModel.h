#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UIUpdateState.h"
#include "LumoraCoreUI/DisplayValues/Parameters/UIVersionInfo.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;
class PreferencesRepository;
class UpdaterCacheObservable;
class UpdaterRequesting;

// The update row's state: the updater's state, asked for when the row shows and again whenever
// the stored channel changes, and followed while it shows; and the version offered on the stored
// channel, fetched again on every state but up to date. Only the latest fetch may apply, and
// answers arriving after the row went are dropped. GUI thread only.
class VersionManagementModel final : public QObject {
    Q_OBJECT

public:
    VersionManagementModel(std::shared_ptr<UpdaterRequesting> updater, PreferencesRepository &repository,
                           QuorvantixDI::SimpleResolvable &container, QObject *parent);
    ~VersionManagementModel() override;

    UIUpdateState updateState() const { return m_updateState; }
    const std::optional<UIVersionInfo> &newVersionInfo() const { return m_newVersionInfo; }
    // A version is on offer and known.
    bool showsUpdate() const { return m_updateState.isUpdateAvailable() && m_newVersionInfo.has_value(); }

    void appear();
    void disappear();
    void handleUpdateState(UIUpdateState state);
    // Records the click and asks the engine to start the installer; a refusal is signalled and
    // shows the installer's alert.
    void updateApp();

    bool isShowingInstallerError() const { return m_isShowingInstallerError; }
    Binding<bool> isShowingInstallerErrorBinding();
    void setShowingInstallerError(bool value);

Q_SIGNALS:
    void changed();
    void installerFailed();

private:
    static QCoro::Task<> queryState(QPointer<VersionManagementModel> self);
    static QCoro::Task<> fetchVersion(QPointer<VersionManagementModel> self, quint64 generation);
    static QCoro::Task<> startInstaller(QPointer<VersionManagementModel> self);

    std::shared_ptr<UpdaterRequesting> m_updater;
    QPointer<PreferencesRepository> m_repository;
    QuorvantixDI::SimpleResolvable &m_container;
    UIUpdateState m_updateState = UIUpdateState::upToDate;
    std::optional<UIVersionInfo> m_newVersionInfo;
    quint64 m_versionGeneration = 0;
    bool m_isShowingInstallerError = false;
    Platform::CancellableBag m_whileShown;
};

} // namespace Lumora
