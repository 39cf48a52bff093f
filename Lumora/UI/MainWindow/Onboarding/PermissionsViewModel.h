#pragma once

#include "Lumora/UI/MainWindow/Onboarding/MacOSPermissionState.h"
#include "LumoraCore/Services/Permissions/MacOSPermissionHandling.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <memory>
#include <optional>

namespace Lumora {

class OnboardingFlowCoordinator;
class OnboardingStep;

inline constexpr char kNimbraExtensionInstallFailedLog[] = "Failed to install Nimbra extension: ";

// The permission step's state: which permission it is about (following the coordinator's step
// while it is a permission step) and whether the permission service says it is granted. While
// polling is on it asks at once, then every two seconds on the clock and whenever the screen
// asks (the application became active); one question at a time, and an answer that comes after
// polling stopped or after the permission changed is dropped. For the extension it asks the
// engine once per model to install it. GUI thread only; made with std::make_shared.
class PermissionsViewModel final : public std::enable_shared_from_this<PermissionsViewModel> {
public:
    static constexpr Platform::Duration kRefreshInterval = std::chrono::seconds(2);

    // The permission service and the engine are resolved at first use.
    PermissionsViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                         std::shared_ptr<Platform::Clock> clock, QuorvantixDI::SimpleResolvable &container);

    MacOSPermission currentPermission() const { return m_currentPermission.value(); }
    Platform::Publisher<MacOSPermission> currentPermissionPublisher() const { return m_currentPermission.publisher(); }
    MacOSPermissionState currentState() const { return m_currentState.value(); }
    Platform::Publisher<MacOSPermissionState> currentStatePublisher() const { return m_currentState.publisher(); }

    bool isRefreshing() const { return m_isRefreshing; }
    bool isChecking() const { return m_checkInFlight.has_value(); }

    // Does nothing while polling is on.
    void startRefreshing();
    // Ends polling; the question and the install in flight are forgotten.
    void stopRefreshing();
    // One question, while polling is on and none is in flight.
    void updatePermissionStatus();
    // Moves the onboarding on once the permission is granted.
    void navigateIfPossible();
    // The permissions article of the help pages.
    void openHelp();

private:
    void updateCurrentPermission(const OnboardingStep &step);
    void scheduleTick();
    void installNimbraExtensionIfNeeded();
    // `self` is touched only while the guard holds: neither task keeps the model alive.
    static QCoro::Task<> check(Platform::TaskGuard guard, PermissionsViewModel *self,
                               std::shared_ptr<MacOSPermissionHandling> handler, MacOSPermission permission,
                               quint64 checkId);
    static QCoro::Task<> install(Platform::TaskGuard guard, PermissionsViewModel *self);

    QuorvantixDI::LazyInjectService<MacOSPermissionHandling> m_permissionHandler;
    Platform::Published<MacOSPermission> m_currentPermission;
    Platform::Published<MacOSPermissionState> m_currentState{MacOSPermissionState::neutral};
    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    std::shared_ptr<Platform::Clock> m_clock;
    QuorvantixDI::SimpleResolvable &m_container;
    Platform::Cancellable m_stepSubscription;
    bool m_didRequestExtensionInstall = false;

    bool m_isRefreshing = false;
    // Advanced when polling stops: an install begun before belongs to the past.
    Platform::TaskGeneration m_refreshes;
    Platform::Cancellable m_tick;
    // The question in flight, by its number.
    std::optional<quint64> m_checkInFlight;
    quint64 m_lastCheckId = 0;
};

} // namespace Lumora
