/*
 * Registers the gallery pictures of the onboarding step in which drives are picked. A table pairs
 * each state name with a list of drives, the ids already synchronized and one action, and each row
 * becomes a registry entry that builds its scene only when its callback runs. The builder scripts
 * the fake engine and fills the cache first, then creates the step's controller, and last pushes
 * the controller's view model into the wanted state.
 */
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "tools/Gallery/Entries/OnboardingStepScene.h"
#include "tools/Gallery/GalleryRegistry.h"

namespace Gallery {

namespace {

using Lumora::AvailableDrive;

// The drives, the cached user and the coordinator's current user all carry this id, so they have
// to change together.
constexpr qint32 kUser = 1;

enum class Action { none, tickFirst, prepare, alert };

AvailableDrive colouredDrive(qint32 driveId, const char *name, const char *color)
{
    AvailableDrive drive = LumoraTest::namedAvailableDrive(driveId, kUser, QString::fromUtf8(name));
    // A null colour leaves the drive with whatever the helper gave it, as for "Archive" below.
    if (color)
        drive.color = Lumora::HexColor::fromHex(QString::fromLatin1(color));
    return drive;
}

QWidget *driveSelectionStep(const QList<AvailableDrive> &drives, const QList<qint32> &synchronized, Action action)
{
    auto *scene = new OnboardingStepScene;
    LumoraTest::OnboardingFakes &world = scene->world();
    // The engine answers both lists empty, so the drives and synchronized ids given to this
    // function reach the step through the cache alone.
    world.engine->reply(Lumora::RequestNum::USER_AVAILABLEDRIVES, Lumora::DriveListResponse{});
    world.engine->reply(Lumora::RequestNum::SYNC_INFOLIST, Lumora::SyncInfoList{});
    world.cache->store(LumoraTest::usersWithDrives(kUser, drives, synchronized));
    const auto coordinator = scene->coordinator(Lumora::OnboardingStep::drivesSelection());
    coordinator->setCurrentUser(Lumora::UIUser(kUser, 1001, QStringLiteral("Ada Lovelace"), QStringLiteral("Ada"),
                                               QStringLiteral("ada@example.org"), std::nullopt, false));
    auto *step = new Lumora::DriveSelectionViewController(
        coordinator, std::make_shared<Lumora::SystemPlatformFeatures>(), world.container, scene);
    scene->setStep(step);
    const std::shared_ptr<Lumora::DriveSelectionViewModel> &model = step->viewModel();
    // The first drive still to add is ticked.
    for (const Lumora::UIAvailableDrive &drive : model->availableDrives()) {
        // The prepare and alert actions tick a drive too, not only tickFirst. With 3 synchronized,
        // the first listed drive other than 3 is toggled; the break then leaves the loop before
        // the changed model is read again.
        if (action == Action::none || synchronized.contains(qint32(drive.id())))
            continue;
        model->toggleDriveSelection(drive);
        break;
    }
    if (action == Action::prepare) {
        // The preferred folder comes only when the picture is gone: the step stays loading.
        scene->holdUntilTeardown(world.syncCreator->pathOutcomes.waitThen(true));
        // Starts only once the held path outcome is in place, or the step could move past loading.
        model->startSynchronization();
    }
    if (action == Action::alert) {
        model->setShowingError(true);
        // The refresh sits between setting the flag and reading alert(), so that the alert passed
        // to the scene matches the model.
        step->errorAlert()->refresh();
        scene->showAlert(step->errorAlert()->alert());
    }
    return scene;
}

} // namespace

void addDriveSelectionEntries(GalleryRegistry &registry)
{
    const QString screen = QStringLiteral("drive-selection");
    const QList<AvailableDrive> drives{colouredDrive(1, "Studio", "#1C6DD0"), colouredDrive(2, "Family", "#2E7D32"),
                                       colouredDrive(3, "Archive", nullptr)};
    QList<AvailableDrive> many;
    for (qint32 index = 1; index <= 9; ++index)
        many.append(colouredDrive(index, "Project drive with a rather long name that is cut", "#8E24AA"));
    const struct {
        const char *state;
        QList<AvailableDrive> drives;
        QList<qint32> synchronized;
        Action action;
    } states[] = {
        {"empty", {}, {}, Action::none},
        {"list", drives, {3}, Action::tickFirst},
        {"single-locked", {colouredDrive(1, "Studio", "#1C6DD0")}, {}, Action::none},
        {"many", many, {}, Action::tickFirst},
        {"loading", drives, {3}, Action::prepare},
        {"error", drives, {3}, Action::alert},
    };
    for (const auto &state : states) {
        // The row is copied into the closure because the states array is gone once this function
        // returns.
        registry.add({screen, QString::fromLatin1(state.state), kOnboardingStepSize,
                      [drives = state.drives, synchronized = state.synchronized, action = state.action](
                          WidgetDemoServices &) { return driveSelectionStep(drives, synchronized, action); }});
    }
}

} // namespace Gallery
