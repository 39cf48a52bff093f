#pragma once

#include "Lumora/Routers/MainWindowRouter.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Platform/Async/VirtualClock.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/FakeQuorvantixLogin.h"
#include "support/FakeSettingsCache.h"
#include "support/FakeSyncCreator.h"
#include "support/LogCapture.h"
#include "support/MainWindowFakes.h"
#include "support/RecordingAnalyticsTracker.h"
#include "support/RecordingReporters.h"
#include "support/ScriptedQueryFetcher.h"
#include "support/TemporarySettings.h"

#include <memory>

namespace LumoraTest {

inline const Lumora::OnboardingStep kExtensionStep =
    Lumora::OnboardingStep::permissions(Lumora::MacOSPermission::endpointSecurityExtension);
inline const Lumora::OnboardingStep kFullDiskStep =
    Lumora::OnboardingStep::permissions(Lumora::MacOSPermission::fullDiskAccess);

// A user with these available drives; the drives whose ids are in `synchronized` are also stored,
// each with one synchronisation, under one account.
FakeSynchroCache::Users usersWithDrives(qint32 userDbId, const QList<Lumora::AvailableDrive> &drives,
                                        const QList<qint32> &synchronized);
// An available drive of that user with that name, on "Ada's account".
Lumora::AvailableDrive namedAvailableDrive(qint32 driveId, qint32 userDbId, const QString &name);

// What the onboarding steps take from the container: the main window's fakes (permissions,
// mirror, texts, appearance, animations, opener) with the window router, the synchronisation
// creator, a scripted engine, a virtual clock, the captured log, the service hosts of the settings
// analytics recorded by a tracker, the errors reported and the browser sign-in.
struct OnboardingFakes {
    OnboardingFakes();
    ~OnboardingFakes();
    OnboardingFakes(const OnboardingFakes &) = delete;
    OnboardingFakes &operator=(const OnboardingFakes &) = delete;

    std::shared_ptr<Lumora::OnboardingFlowCoordinator>
    makeCoordinator(std::optional<QList<Lumora::OnboardingStep>> steps,
                    std::optional<Lumora::OnboardingStep> initialStep,
                    Lumora::OnboardingFlowCoordinator::Finish onFinish);

    QuorvantixDI::SimpleResolver container;
    TemporarySettings settings;
    LogCapture logs{container};
    MainWindowFakes fakes;
    std::shared_ptr<ScriptedPermissionHandler> permissions = fakes.permissions;
    std::shared_ptr<FakeSynchroCache> cache = fakes.cache;
    std::shared_ptr<RecordingURLOpener> opener = fakes.opener;
    std::shared_ptr<Lumora::MainWindowRouter> router = std::make_shared<Lumora::MainWindowRouter>();
    std::shared_ptr<FakeSyncCreator> syncCreator = std::make_shared<FakeSyncCreator>();
    std::shared_ptr<ScriptedQueryFetcher> engine = std::make_shared<ScriptedQueryFetcher>();
    std::shared_ptr<Platform::VirtualClock> clock = std::make_shared<Platform::VirtualClock>();
    std::shared_ptr<RecordingAnalyticsTracker> tracker = std::make_shared<RecordingAnalyticsTracker>();
    std::shared_ptr<FakeSettingsCache> settingsCache = std::make_shared<FakeSettingsCache>();
    std::shared_ptr<RecordingErrorReportingClient> errorReporting = std::make_shared<RecordingErrorReportingClient>();
    std::shared_ptr<LoginTesting::FakeQuorvantixLogin> login = std::make_shared<LoginTesting::FakeQuorvantixLogin>();
};

} // namespace LumoraTest
