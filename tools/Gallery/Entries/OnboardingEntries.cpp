/*
 * Registers pictures of the sign-in step, of the onboarding container opened on each of its steps,
 * and of the window for adding an account. Each factory creates an OnboardingStepScene, prepares
 * the fakes inside it, builds the real controller on their container and hands it to the scene as
 * its step. Pictures of unfinished work depend on gates left with the scene: its destructor
 * deletes the step first and then resolves them, so the work stays pending while the picture
 * exists. The scene is returned as the widget to draw and owns everything below it.
 */
#include "Lumora/UI/MainWindow/Onboarding/LoginViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/LoginViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingViewController.h"
#include "Lumora/UI/OnboardingWindow/OnboardingWindowController.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/LoginQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "support/UsersTreeValues.h"
#include "tools/Gallery/Entries/OnboardingStepScene.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {

using Lumora::OnboardingStep;

const QSize kOnboardingWindowSize(Lumora::OnboardingWindowController::kWidth,
                                  Lumora::OnboardingWindowController::kHeight);
// The same id is used in the login reply, the cached drives and the signed-in user, so that they
// all describe one person.
constexpr qint32 kOnboardingGalleryUser = 1;

enum class SignInPicture { idle, waiting, loading, alert };

// Builds the sign-in step and then drives its view model into the state asked for. The step is
// handed to the scene before the switch, so the scene owns it whichever case runs.
QWidget *signInStep(SignInPicture picture)
{
    auto *scene = new OnboardingStepScene;
    LumoraTest::OnboardingFakes &world = scene->world();
    auto *step = new Lumora::LoginViewController(scene->coordinator(OnboardingStep::login()), world.container, scene);
    scene->setStep(step);
    const std::shared_ptr<Lumora::LoginViewModel> &model = step->viewModel();
    switch (picture) {
    case SignInPicture::idle:
        break;
    // Login is started but the fake is never told to succeed, so the step keeps waiting for the
    // browser part.
    case SignInPicture::waiting:
        model->startWebAuthenticationLogin(nullptr);
        break;
    case SignInPicture::loading:
        // The engine answers only when the picture is gone: the step stays loading.
        world.engine->reply(Lumora::RequestNum::LOGIN_REQUESTTOKEN, Lumora::LoginResponse{kOnboardingGalleryUser});
        world.engine->replyEmpty(Lumora::RequestNum::SYNC_START_AFTER_LOGIN);
        // The token request must be held before login succeeds, as success is what leads to that
        // request. With the gate closed, the replies prepared above do not arrive while the
        // picture is shown.
        scene->holdUntilTeardown(world.engine->holdNext(Lumora::RequestNum::LOGIN_REQUESTTOKEN));
        model->startWebAuthenticationLogin(nullptr);
        world.login->succeed(QStringLiteral("code"), QStringLiteral("verifier"));
        break;
    // The model's flag is set first and refresh then brings the alert in line with it; only after
    // that is the box passed to showAlert, which moves it into a frame centred on the step.
    case SignInPicture::alert:
        model->setShowingError(true);
        step->errorAlert()->refresh();
        scene->showAlert(step->errorAlert()->alert());
        break;
    }
    return scene;
}

// The container as the main window shows it, opened on that step with a signed-in user.
QWidget *onboardingContainer(const OnboardingStep &step)
{
    auto *scene = new OnboardingStepScene;
    LumoraTest::OnboardingFakes &world = scene->world();
    // Both list requests are answered with empty lists, while drives 11 and 12 are stored straight
    // in the cache. All of this, like the missing permissions below, is in place before the
    // container is built and can ask for it.
    world.engine->reply(Lumora::RequestNum::USER_AVAILABLEDRIVES, Lumora::DriveListResponse{});
    world.engine->reply(Lumora::RequestNum::SYNC_INFOLIST, Lumora::SyncInfoList{});
    world.cache->store(LumoraTest::usersWithDrives(
        kOnboardingGalleryUser,
        {LumoraTest::namedAvailableDrive(11, kOnboardingGalleryUser, QStringLiteral("Studio")),
         LumoraTest::namedAvailableDrive(12, kOnboardingGalleryUser, QStringLiteral("Family photos"))},
        {}));
    world.permissions->missing = {Lumora::MacOSPermission::endpointSecurityExtension,
                                  Lumora::MacOSPermission::fullDiskAccess};
    // The login step opens without a user, as nobody has signed in at that point; the other steps
    // get user 1.
    const std::optional<Lumora::UIUser> user =
        step == OnboardingStep::login()
            ? std::nullopt
            : std::optional<Lumora::UIUser>(Lumora::UIUser(kOnboardingGalleryUser, 1001, QStringLiteral("Ada Lovelace"),
                                                           QStringLiteral("Ada"), QStringLiteral("ada@example.org"),
                                                           std::nullopt, false));
    auto *container = new Lumora::OnboardingViewController(user, std::nullopt, step, {}, world.container, scene);
    if (step == OnboardingStep::synchronization()) {
        // The creation ends only when the picture is gone: the step stays in progress.
        scene->holdUntilTeardown(world.syncCreator->outcomes.waitThen());
        // One synchronisation is supplied for the step to create. The gate is taken first, so a
        // creation that starts from here on finds it closed.
        container->flowCoordinator()->setSynchronizations({Lumora::NewSyncCandidate{
            Lumora::SyncOrigin::storedDrive(LumoraTest::makeDrive(3, 2, kOnboardingGalleryUser)),
            Lumora::SyncRemoteFolder::lumoraRoot(),
            std::nullopt,
            {},
            false}});
    }
    scene->setStep(container);
    return scene;
}

// The window is created without a parent and then handed to the scene.
QWidget *addAccountWindow()
{
    auto *scene = new OnboardingStepScene;
    auto *window = new Lumora::OnboardingWindowController(scene->world().container, nullptr);
    // The Qt::Widget flag turns the window into an ordinary child, so it is drawn inside the scene
    // and not opened as a window of its own.
    window->setParent(scene, Qt::Widget);
    scene->setStep(window);
    return scene;
}

} // namespace

void addOnboardingEntries(GalleryRegistry &registry)
{
    const struct {
        const char *state;
        SignInPicture picture;
    } signIn[] = {{"idle", SignInPicture::idle},
                  {"waiting", SignInPicture::waiting},
                  {"loading", SignInPicture::loading},
                  {"alert", SignInPicture::alert}};
    // The picture value is copied into the factory, because the local table is gone by the time a
    // later call needs it.
    for (const auto &entry : signIn) {
        registry.add({QStringLiteral("login"), QString::fromLatin1(entry.state), kOnboardingStepSize,
                      [picture = entry.picture](WidgetDemoServices &) { return signInStep(picture); }});
    }

    const struct {
        const char *state;
        OnboardingStep step;
    } steps[] = {
        {"login", OnboardingStep::login()},
        {"drives-selection", OnboardingStep::drivesSelection()},
        {"permissions-extension", OnboardingStep::permissions(Lumora::MacOSPermission::endpointSecurityExtension)},
        {"permissions-full-disk", OnboardingStep::permissions(Lumora::MacOSPermission::fullDiskAccess)},
        {"synchronization", OnboardingStep::synchronization()},
        {"app-ready", OnboardingStep::appReady()},
    };
    // The step is copied for the same reason. The entry named login here shows the container
    // opened on sign-in, unlike the bare step registered above under the name login.
    for (const auto &entry : steps) {
        registry.add({QStringLiteral("onboarding"), QString::fromLatin1(entry.state), kOnboardingWindowSize,
                      [step = entry.step](WidgetDemoServices &) { return onboardingContainer(step); }});
    }
    registry.add({QStringLiteral("onboarding-window"), QStringLiteral("add-account"), kOnboardingWindowSize,
                  [](WidgetDemoServices &) { return addAccountWindow(); }});
}

} // namespace Gallery
