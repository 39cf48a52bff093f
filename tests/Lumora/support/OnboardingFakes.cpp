/*
 * Sets up what the onboarding flow resolves, and values for its drive lists. The constructor puts
 * the settings, the main window's fakes and the onboarding services into one container, and
 * makeCoordinator then builds flows on that container. The registered lambdas mostly return the
 * shared fakes held as members, so a test can script or inspect what the flow uses. The service
 * hosts and the usage tracker are instead built by their factories from the shared settings.
 */
#include "support/OnboardingFakes.h"

#include "support/UsersTreeValues.h"

#include "LumoraCore/Constants/ServiceHosts.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"

namespace LumoraTest {

FakeSynchroCache::Users usersWithDrives(qint32 userDbId, const QList<Lumora::AvailableDrive> &drives,
                                        const QList<qint32> &synchronized)
{
    Lumora::User user = makeUser(userDbId);
    for (const Lumora::AvailableDrive &drive : drives)
        user.availableDrives.set(drive.driveId, drive);
    // With nothing synchronised, no account is added. The ids are not checked against the
    // available drives, so a test may name a drive that is not on offer.
    if (!synchronized.isEmpty()) {
        constexpr qint32 kAccountDbId = 2;
        Lumora::Account account = makeAccount(kAccountDbId, userDbId);
        // Database ids count up from 50 while the cloud id comes from the list. For ids 7 and 9,
        // drive 50 has cloud id 7 and synchronisation 150, and drive 51 has cloud id 9 and
        // synchronisation 151.
        qint32 dbId = 50;
        for (const qint32 driveId : synchronized) {
            Lumora::Drive drive = makeDrive(dbId, kAccountDbId, userDbId);
            drive.driveId = driveId;
            account.drives.set(dbId, withSynchros(drive, {makeSynchro(dbId + 100, dbId)}));
            ++dbId;
        }
        user.accounts.set(kAccountDbId, account);
    }
    FakeSynchroCache::Users users;
    users.set(userDbId, user);
    return users;
}

Lumora::AvailableDrive namedAvailableDrive(qint32 driveId, qint32 userDbId, const QString &name)
{
    Lumora::AvailableDrive drive = makeAvailableDrive(driveId, userDbId);
    drive.name = name;
    drive.accountName = QStringLiteral("Ada's account");
    return drive;
}

OnboardingFakes::OnboardingFakes()
{
    using QuorvantixDI::Factory;
    settings.registerIn(container);
    // Also creates fakes.texts, which is null before this call.
    fakes.registerIn(container, settings.settings);
    container.store(Factory::of<Lumora::MainWindowRouter>([r = router](const auto &, auto &) { return r; }));
    container.store(Factory::of<Lumora::SyncCreator>([c = syncCreator](const auto &, auto &) { return c; }));
    container.store(Factory::of<Platform::Clock>([c = clock](const auto &, auto &) { return c; }));
    storeScriptedEngine(container, engine);
    container.store(Factory::of<Lumora::ServiceHosts>(
        [s = settings.settings](const auto &, auto &) { return std::make_shared<Lumora::SettingsServiceHosts>(s); }));
    container.store(
        Factory::of<Platform::ErrorReportingClient>([c = errorReporting](const auto &, auto &) { return c; }));
    container.store(
        Factory::of<Lumora::SettingsCacheObservable>([s = settingsCache](const auto &, auto &) { return s; }));
    container.store(Factory::of<Quorvantix::QuorvantixLoginable>([l = login](const auto &, auto &) { return l; }));
    // Wraps the recording tracker, so usage events sent through the resolved object can be read
    // from tracker.
    container.store(Factory::of<Lumora::MatomoUtils>([t = tracker, s = settings.settings](const auto &, auto &c) {
        return std::make_shared<Lumora::MatomoUtils>(t, *s, c);
    }));
}

// Members are destroyed only after this body, in reverse order of declaration, so the container
// goes last.
OnboardingFakes::~OnboardingFakes()
{
    // A question the test left open ends now, while what it reaches is still there.
    permissions->releaseAll();
}

// Each call builds a new coordinator whose first argument is nullopt; steps or a start left empty
// are passed on as empty.
std::shared_ptr<Lumora::OnboardingFlowCoordinator>
OnboardingFakes::makeCoordinator(std::optional<QList<Lumora::OnboardingStep>> steps,
                                 std::optional<Lumora::OnboardingStep> initialStep,
                                 Lumora::OnboardingFlowCoordinator::Finish onFinish)
{
    return std::make_shared<Lumora::OnboardingFlowCoordinator>(std::nullopt, std::move(steps), std::move(initialStep),
                                                               std::move(onFinish), container);
}

} // namespace LumoraTest
