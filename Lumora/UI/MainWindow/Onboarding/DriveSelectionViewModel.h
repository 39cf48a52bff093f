#pragma once

#include "Lumora/UI/SynchroConfiguration/SynchroConfiguration.h"
#include "LumoraCore/ServerBridge/Cache/CoherentCacheObservable.h"
#include "LumoraCore/ServerBridge/Cache/Observation/UsersObservation.h"
#include "LumoraCore/ServerBridge/Cache/Protocols/CoherentCache.h"
#include "LumoraCore/Services/SyncCreation/SyncCreator.h"
#include "LumoraCoreUI/DisplayValues/UIAvailableDrive.h"
#include "LumoraCoreUI/DisplayValues/UIDrive.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace Lumora {

class OnboardingFlowCoordinator;

// The usage events of the drive selection page.
namespace DriveSelectionEvents {
inline constexpr char kSelectDrive[] = "selectDrive";
inline constexpr char kUnselectDrive[] = "unselectDrive";
inline constexpr char kConfirm[] = "confirm";
inline constexpr char kOpenAdvancedSettings[] = "openAdvancedSettings";
inline constexpr char kOpenStartFreeWeb[] = "openStartFreeWeb";
inline constexpr char kOpenOffersWeb[] = "openOffersWeb";
} // namespace DriveSelectionEvents

// The drives the signed-in user may add on this computer, the ones already synchronised, the
// ticks and one configuration per drive ever listed; Continue turns the ticked drives into the
// candidates the creation step creates. The user is the coordinator's at construction. The
// selection is kept by drive id and follows the listed drives, so a drive renamed while ticked
// stays ticked. Its tasks never keep it alive: one whose screen went stops at its next answer.
// GUI thread only; made with std::make_shared.
class DriveSelectionViewModel final : public std::enable_shared_from_this<DriveSelectionViewModel> {
public:
    DriveSelectionViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                            QuorvantixDI::SimpleResolvable &container);

    // The user's available drives, sorted by name (case-insensitive, stable); none without a user.
    static QList<UIAvailableDrive> availableDrivesOf(const AvailableDriveContexts &contexts,
                                                     std::optional<qint64> userDbId);
    // The user's drives with at least one synchronisation, in the mirror's order.
    static QList<UIDrive> synchronizedDrivesOf(const DriveContexts &contexts, std::optional<qint64> userDbId);

    bool isLoading() const { return m_isLoading.value(); }
    Platform::Publisher<bool> isLoadingPublisher() const { return m_isLoading.publisher(); }
    bool isShowingError() const { return m_isShowingError.value(); }
    void setShowingError(bool value) { m_isShowingError = value; }
    Platform::Publisher<bool> isShowingErrorPublisher() const { return m_isShowingError.publisher(); }

    // The ticked drives, one per drive id, each as currently listed.
    const QList<UIAvailableDrive> &selectedDrives() const { return m_selectedDrives.value(); }
    Platform::Publisher<QList<UIAvailableDrive>> selectedDrivesPublisher() const
    {
        return m_selectedDrives.publisher();
    }
    const QList<UIAvailableDrive> &availableDrives() const { return m_availableDrives.value(); }
    Platform::Publisher<QList<UIAvailableDrive>> availableDrivesPublisher() const
    {
        return m_availableDrives.publisher();
    }
    const QList<UIDrive> &synchronizedDrives() const { return m_synchronizedDrives.value(); }
    Platform::Publisher<QList<UIDrive>> synchronizedDrivesPublisher() const { return m_synchronizedDrives.publisher(); }

    const QHash<qint64, SynchroConfiguration> &synchroConfigurations() const { return m_synchroConfigurations; }
    // Replaces the entry of the configuration's drive.
    void storeConfiguration(SynchroConfiguration configuration);

    // Asks the engine for the user's drives and synchronisations; the mirror brings the answer.
    // Without a current user the flow goes back to sign-in.
    QCoro::Task<> loadAvailableDrives();
    // Starts loadAvailableDrives; a failure raises the error flag.
    void refresh();

    void toggleDriveSelection(const UIAvailableDrive &drive);
    void selectDrive(const UIAvailableDrive &drive);
    // The configurations of the ticked drives, by drive name.
    QList<SynchroConfiguration> selectedSynchroConfigurations() const;

    // Records a click of this page (category onboardingSyncConfigurationPage).
    void track(const QString &eventName) const;
    // The two pages offered to a user without a drive, in the browser.
    void openStartFreeWeb() const;
    void openOffersWeb() const;

    // With anything ticked or synchronised, prepares the candidates and moves the flow on;
    // returns at once.
    void startSynchronization();

private:
    void observeAvailableDrives(const UsersObservation &users, std::optional<qint64> userDbId,
                                const UsersObservation::Users &snapshot);
    void observeSynchronizedDrives(const UsersObservation &users, std::optional<qint64> userDbId,
                                   const UsersObservation::Users &snapshot);
    void setAvailableDrives(QList<UIAvailableDrive> drives);
    void generateConfigurations(const QList<UIAvailableDrive> &drives);
    Platform::TaskGuard guard() const;
    static QCoro::Task<> prepareSynchronizations(Platform::TaskGuard guard, DriveSelectionViewModel *self);
    static QCoro::Task<> load(Platform::TaskGuard guard, DriveSelectionViewModel *self);

    QuorvantixDI::LazyInjectService<SyncCreator> m_syncCreator;
    QuorvantixDI::LazyInjectService<CoherentCache> m_coherentCache;
    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    QuorvantixDI::SimpleResolvable &m_container;
    Platform::CancellableBag m_bindStore;
    Platform::Published<bool> m_isLoading{false};
    Platform::Published<bool> m_isShowingError{false};
    Platform::Published<QList<UIAvailableDrive>> m_selectedDrives;
    Platform::Published<QList<UIAvailableDrive>> m_availableDrives;
    Platform::Published<QList<UIDrive>> m_synchronizedDrives;
    QHash<qint64, SynchroConfiguration> m_synchroConfigurations;
};

} // namespace Lumora
