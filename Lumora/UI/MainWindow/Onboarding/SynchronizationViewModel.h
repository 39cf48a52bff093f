#pragma once

#include "LumoraCore/Services/SyncCreation/SyncCreator.h"
#include "Platform/Async/OneShot.h"
#include "Platform/Reactive/Published.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <memory>
#include <optional>

namespace Lumora {

class OnboardingFlowCoordinator;

inline constexpr char kOnboardingSyncCreationStartedLog[] = "[LM] Onboarding sync creation started requested=%1";
inline constexpr char kOnboardingSyncCreatedLog[] = "[LM] Onboarding sync created syncDbId=%1 driveDbId=%2";
inline constexpr char kOnboardingSyncCreationFailedLog[] =
    "[LM] Onboarding sync creation failed created=%1 remaining=%2 advancing=true";
inline constexpr char kOnboardingSyncCreationCompletedLog[] = "[LM] Onboarding sync creation completed created=%1";

// Creates the synchronisations chosen during the onboarding, one after the other, then moves the
// onboarding on. The first failure stops the run and raises the error flag; the run waits until
// the alert is dismissed before it moves on, so the alert is answered on this screen. The run
// holds the model, so it ends even when its screen is gone; it starts once per model. GUI thread
// only; made with std::make_shared.
class SynchronizationViewModel final : public std::enable_shared_from_this<SynchronizationViewModel> {
public:
    // The creator is resolved at the first creation.
    SynchronizationViewModel(std::shared_ptr<OnboardingFlowCoordinator> flowCoordinator,
                             QuorvantixDI::SimpleResolvable &container);

    bool isShowingError() const { return m_isShowingError.value(); }
    // The alert writes false when it is dismissed, which lets the run move on.
    void setShowingError(bool value);
    Platform::Publisher<bool> isShowingErrorPublisher() const { return m_isShowingError.publisher(); }

    // Starts the run and returns at once; a later call does nothing, so showing the screen
    // again creates nothing twice.
    void createSynchronizations();

private:
    QCoro::Task<> run();
    static QCoro::Task<> resolve(Platform::OneShot<> dismissed);

    QuorvantixDI::LazyInjectService<SyncCreator> m_syncCreator;
    Platform::Published<bool> m_isShowingError{false};
    std::shared_ptr<OnboardingFlowCoordinator> m_flowCoordinator;
    QuorvantixDI::SimpleResolvable &m_container;
    bool m_didStartCreation = false;
    // Resolved when the error flag goes back to false.
    std::optional<Platform::OneShot<>> m_errorDismissed;
};

} // namespace Lumora
