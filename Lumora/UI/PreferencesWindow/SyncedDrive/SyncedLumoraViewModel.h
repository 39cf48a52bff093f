#pragma once

#include "Lumora/UI/PreferencesWindow/Shared/Synchro/SynchroModeSwitch.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedDriveIds.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCore/Models/DTOs/Drive.h"
#include "LumoraCore/Services/SyncCreation/SyncCreatorFactory.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <exception>
#include <memory>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

class MatomoUtils;

// The page of one synchronised drive: its main synchronisation (the first of the drive's
// synchronisations, in stored order, that mirrors the drive root), that synchronisation's
// excluded folders and mode, and what the page's buttons do. The first value comes from the
// mirror's snapshot; the drive and the set of converting synchronisations are then followed.
// While the main synchronisation converts, the modes stay as they were. GUI thread only.
class SyncedLumoraViewModel final : public QObject {
    Q_OBJECT

public:
    SyncedLumoraViewModel(QuorvantixDI::SimpleResolvable &container, UIDrive drive, qint64 userDbId,
                          SyncCreatorFactory creatorFactory, QObject *parent);
    ~SyncedLumoraViewModel() override;

    // The first of the drive's synchronisations, in stored order, with no target folder.
    static std::optional<Synchro> mainSynchro(const Drive &drive);

    // Takes the first values and starts following the drive; once.
    void start();

    const UIDrive &drive() const { return m_drive; }
    qint64 userDbId() const { return m_userDbId; }
    const std::optional<UISynchro> &mainSynchro() const { return m_mainSynchro; }
    UISynchroMode mainSynchroMode() const { return m_mainSynchroMode.mode(); }
    UISynchroMode committedMainSynchroMode() const { return m_mainSynchroMode.committedMode(); }
    bool isUpdatingMainSynchroMode() const;
    // None until a load succeeded.
    const std::optional<QSet<QString>> &blacklistNodes() const { return m_blacklistNodes; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    Binding<bool> isShowingGenericErrorBinding();
    bool isShowingSynchronizeDriveView() const { return m_isShowingSynchronizeDriveView; }
    // The synchronisation whose removal is being confirmed.
    const std::optional<UISynchro> &synchroToDelete() const { return m_synchroToDelete; }
    // What Enable offers to the configuration flow.
    SynchroConfiguration configuration() const;

    // The picker writes the confirmed mode here; a mode other than the committed one is sent.
    Binding<UISynchroMode> mainSynchroModeBinding();
    // The picker's alert was answered: recorded as a usage event of the drive's page.
    void mainSynchroModeSwitchAnswered(UISynchroMode pending, bool confirmed);

    void openLocalFolder();
    void openRemoteFolder();
    void navigateToManageSynchro();
    void navigateToAdvancedSynchro();
    void enableMainSynchro();
    void hideSynchronizeDriveView();
    QCoro::Task<> configureMainSynchro(QList<SynchroConfiguration> configurations);
    void askToRemoveMainSynchro();
    void clearSynchroToDelete();
    // The removal sheet's outcome, after it closed.
    void handleSynchroIsDeleted(const std::exception_ptr &failure);

Q_SIGNALS:
    void changed();

private:
    SyncedDriveDbId driveDbId() const { return SyncedDriveDbId{qint32(m_drive.dbId)}; }
    void updateMainSynchro(std::optional<UISynchro> synchro);
    void setMainSynchroMode(UISynchroMode mode);
    void setConvertingSynchroIds(QSet<qint32> ids);
    void fetchBlacklistedNodes();
    void track(const QString &name);

    QCoro::Task<> fetchSynchros(std::optional<Synchro> main);
    QCoro::Task<> fetchBlacklistedNodes(qint32 synchroDbId, Platform::TaskGuard guard);
    static QCoro::Task<> synchronizeDrive(QuorvantixDI::SimpleResolvable &container, SyncedDriveDbId driveDbId,
                                          std::shared_ptr<SyncCreator> creator, SynchroConfiguration configuration);

    QuorvantixDI::SimpleResolvable &m_container;
    UIDrive m_drive;
    qint64 m_userDbId;
    SyncCreatorFactory m_creatorFactory;
    std::shared_ptr<MatomoUtils> m_matomo;
    std::optional<UISynchro> m_mainSynchro;
    SynchroModeSwitch m_mainSynchroMode;
    QSet<qint32> m_convertingSynchroIds;
    std::optional<UISynchro> m_synchroToDelete;
    bool m_isShowingGenericError = false;
    std::optional<QSet<QString>> m_blacklistNodes;
    bool m_isShowingSynchronizeDriveView = false;
    // The key the excluded folders were last loaded for, and the load that may still write them.
    std::optional<qint64> m_blacklistKey;
    Platform::TaskGeneration m_blacklistLoads;
    bool m_started = false;
    bool m_hasLiveDrive = false;
    Platform::Cancellable m_driveSubscription;
    Platform::Cancellable m_conversionSubscription;
};

} // namespace Lumora
