/*
 * Registers pictures of single onboarding steps without the container around them: the bare step
 * layout, the permission steps, the synchronisation step and the final ready step. Each helper
 * allocates an OnboardingStepScene, sets up its fakes where the state depends on them, builds a
 * step controller on them and gives it to the scene, which is returned. The order matters for
 * permissions, where the fake's answers must be settled before the controller is built. Alerts go
 * the other way round: the step comes first, then its model is switched to the error state.
 */
#include "Lumora/UI/MainWindow/Onboarding/AppReadyViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewModel.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "support/OnboardingFakes.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/Entries/OnboardingStepScene.h"
#include "tools/Gallery/GalleryRegistry.h"

#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace Gallery {

namespace {

using Lumora::MacOSPermission;
using Lumora::OnboardingStep;

const QSize kStepSize = kOnboardingStepSize;

// Fills the shared step layout by hand, borrowing the full disk access texts so that the title,
// the description and both buttons have realistic lengths. The two pictures differ only in the
// loading label.
QWidget *stepBase(bool loading)
{
    auto *scene = new OnboardingStepScene;
    auto *step = new Lumora::OnboardingStepViewController(
        Lumora::MainWindowScreenServices::from(scene->world().container), scene);
    const Lumora::LumoraLocalizable &texts = Lumora::MainWindowScreenServices::from(scene->world().container).texts;
    step->titleLabel()->setText(texts.onboardingAuthorizationFullDiskTitle());
    step->descriptionLabel()->setText(texts.onboardingAuthorizationFullDiskDescription());
    step->primaryButton()->setText(texts.buttonFinishInstallation());
    step->secondaryButton()->setText(texts.needHelpSetting());
    // Called after both buttons have their texts, so the loading state is applied to a fully
    // filled step.
    if (loading)
        step->showLoadingButtonsLabel(texts.onboardingSynchronizationInProgressTitle());
    scene->setStep(step);
    return scene;
}

// What the fake permission service reports: no reply yet, permission missing, or permission given.
enum class Answer { none, missing, granted };

// Translates the answer into settings of the fake. With none, holdAnswers is true and the question
// stays open; with missing, the permission is listed as absent; with granted, neither applies and
// the fake keeps its default reply.
QWidget *permissionStep(MacOSPermission permission, Answer answer)
{
    auto *scene = new OnboardingStepScene;
    LumoraTest::OnboardingFakes &world = scene->world();
    // Prepares an empty reply to the extension install request, should the step send it.
    world.engine->replyEmpty(Lumora::RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT);
    // No answer yet: the question stays open and the step stays neutral.
    world.permissions->holdAnswers = answer == Answer::none;
    if (answer == Answer::missing)
        world.permissions->missing = {permission};
    // Comes last, since the controller may query the permissions as soon as it exists and must
    // then find the fake already configured.
    scene->setStep(new Lumora::PermissionsViewController(scene->coordinator(OnboardingStep::permissions(permission)),
                                                         std::make_shared<Lumora::SystemPlatformFeatures>(),
                                                         world.container, scene));
    return scene;
}

// Without the alert the step is left as it was built. With it, the model's error flag is raised
// and the resulting box is drawn over the step.
QWidget *synchronizationStep(bool alert)
{
    auto *scene = new OnboardingStepScene;
    auto *step = new Lumora::SynchronizationViewController(scene->coordinator(OnboardingStep::synchronization()),
                                                           scene->world().container, scene);
    scene->setStep(step);
    if (alert) {
        step->viewModel()->setShowingError(true);
        // Refresh has to follow the flag, as it is what makes the alert reflect the model's new
        // state.
        step->errorAlert()->refresh();
        // The frame that showAlert makes is a younger child of the scene than the step, so it is
        // stacked above it.
        scene->showAlert(step->errorAlert()->alert());
    }
    return scene;
}

// Needs no preparation of the fakes: the coordinator is simply opened on the ready step, with no
// user.
QWidget *appReadyStep()
{
    auto *scene = new OnboardingStepScene;
    scene->setStep(new Lumora::AppReadyViewController(scene->coordinator(OnboardingStep::appReady()),
                                                      scene->world().container, scene));
    return scene;
}

} // namespace

void addOnboardingStepEntries(GalleryRegistry &registry)
{
    const QString base = QStringLiteral("onboarding-step");
    registry.add({base, QStringLiteral("buttons"), kStepSize, [](WidgetDemoServices &) { return stepBase(false); }});
    registry.add({base, QStringLiteral("loading"), kStepSize, [](WidgetDemoServices &) { return stepBase(true); }});

    const struct {
        const char *name;
        MacOSPermission permission;
    } permissions[] = {{"extension", MacOSPermission::endpointSecurityExtension},
                       {"full-disk", MacOSPermission::fullDiskAccess}};
    const struct {
        const char *name;
        Answer answer;
    } answers[] = {{"neutral", Answer::none}, {"warning", Answer::missing}, {"done", Answer::granted}};
    // Two permissions and three answers give six entries, whose names join both parts, from
    // extension-neutral to full-disk-done. Both values are copied into the factory, because the
    // tables are local to this function.
    for (const auto &permission : permissions) {
        for (const auto &answer : answers) {
            registry.add({QStringLiteral("permissions"),
                          QString::fromLatin1(permission.name) + QLatin1Char('-') + QString::fromLatin1(answer.name),
                          kStepSize,
                          [permission = permission.permission, answer = answer.answer](WidgetDemoServices &) {
                              return permissionStep(permission, answer);
                          }});
        }
    }

    registry.add({QStringLiteral("synchronization"), QStringLiteral("in-progress"), kStepSize,
                  [](WidgetDemoServices &) { return synchronizationStep(false); }});
    registry.add({QStringLiteral("synchronization"), QStringLiteral("alert"), kStepSize,
                  [](WidgetDemoServices &) { return synchronizationStep(true); }});
    registry.add({QStringLiteral("app-ready"), QStringLiteral("ready"), kStepSize,
                  [](WidgetDemoServices &) { return appReadyStep(); }});
}

} // namespace Gallery
