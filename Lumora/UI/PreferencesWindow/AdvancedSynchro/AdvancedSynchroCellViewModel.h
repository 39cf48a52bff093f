#pragma once

#include "Lumora/UI/PreferencesWindow/Shared/Synchro/SynchroModeSwitch.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchro.h"
#include "LumoraCoreUI/DisplayValues/UISynchroMode.h"
#include "LumoraCoreUI/Widgets/Bindings/Binding.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <optional>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// One advanced synchronisation's cell: its mode, switched through the engine; its excluded
// folders, loaded once the cell shows; its folders opened locally and in the browser; the way to
// its folder editor and to its removal. The modes are taken from the synchronisation once.
class AdvancedSynchroCellViewModel final : public QObject {
    Q_OBJECT

public:
    AdvancedSynchroCellViewModel(UISynchro synchro, std::optional<qint64> userDbId, std::optional<qint64> driveId,
                                 std::function<void()> onDelete, QuorvantixDI::SimpleResolvable &container,
                                 QObject *parent);

    const UISynchro &synchro() const { return m_synchro; }
    UISynchroMode synchroMode() const { return m_synchroMode.mode(); }
    UISynchroMode committedSynchroMode() const { return m_synchroMode.committedMode(); }
    const std::optional<QSet<QString>> &blacklistNodes() const { return m_blacklistNodes; }
    bool isConverting() const { return m_isConverting; }
    bool isShowingGenericError() const { return m_isShowingGenericError; }
    bool isModePickerEnabled() const { return m_synchro.supportsVirtualFileSystem && !m_isConverting; }
    Binding<UISynchroMode> synchroModeBinding();
    Binding<bool> isShowingGenericErrorBinding();

    // The cell shows: loads the excluded folders and follows the conversion state.
    void appear();
    // The picker's confirmed mode: sent to the engine unless it is the one in force.
    void setSynchroMode(UISynchroMode mode);
    // The picker's alert was answered: recorded as a usage event of the advanced settings.
    void modeSwitchAnswered(UISynchroMode pending, bool confirmed);
    void openInFinder();
    void openInBrowser();
    void navigateToManageSynchro();
    void remove();

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> fetchBlacklistedNodes(Platform::GuardedOwner<AdvancedSynchroCellViewModel> self);
    static QCoro::Task<> openRemoteFolder(Platform::GuardedOwner<AdvancedSynchroCellViewModel> self);
    void setShowingGenericError(bool value);

    UISynchro m_synchro;
    std::optional<qint64> m_userDbId;
    std::optional<qint64> m_driveId;
    std::function<void()> m_onDelete;
    QuorvantixDI::SimpleResolvable &m_container;
    SynchroModeSwitch m_synchroMode;
    std::optional<QSet<QString>> m_blacklistNodes;
    bool m_isConverting = false;
    bool m_isShowingGenericError = false;
    bool m_hasAppeared = false;
    Platform::Cancellable m_conversionSubscription;
};

} // namespace Lumora
