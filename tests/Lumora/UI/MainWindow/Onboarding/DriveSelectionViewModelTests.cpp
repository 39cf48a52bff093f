/*
 * Exercises the model behind the onboarding step where drives are picked, with fakes in place of
 * the cache, the engine, the folder proposals, the tracker and the link opener. A test puts a tree
 * of users into the fake cache, and makeModel() then builds a coordinator standing on the drives
 * step and a model on top of it. Results are read from the model, from the coordinator's step and
 * candidates, and from what the fakes recorded. Model work finishes on the event loop, so a test
 * waits for a condition or drains events before it checks an outcome. Store the tree before
 * makeModel() when the drives must be listed at once.
 */
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace DriveSelectionViewModelTests {

// The stored tree and the coordinator's current user have to carry the same id, or the model finds
// no drives to list.
constexpr qint32 kUser = 1;
// Must stay equal to the folder the fake creator proposes, because candidates of drives without a
// configured folder are compared with it.
const QUrl kPreferred = QUrl::fromLocalFile(QStringLiteral("/home/ada/Lumora Drive"));
// Neither equal to kPreferred nor inside it, so both folders can be used in one run without a
// collision.
const QUrl kCustom = QUrl::fromLocalFile(QStringLiteral("/home/ada/Custom"));

AvailableDrive available(qint32 driveId, const QString &name, qint32 userDbId = kUser)
{
    return LumoraTest::namedAvailableDrive(driveId, userDbId, name);
}

struct DriveSelectionViewModelFixture : ::testing::Test {
    // The user with those available drives and, when given, a stored drive with a synchronisation.
    // The user with those available drives and maybe one synchronised, beside another user's drive.
    static LumoraTest::FakeSynchroCache::Users tree(const QList<AvailableDrive> &drives,
                                                    std::optional<qint32> synchronizedDriveId = std::nullopt)
    {
        // The optional id becomes a list of one or no synchronised drives, which is the form the
        // tree builder takes.
        LumoraTest::FakeSynchroCache::Users users = LumoraTest::usersWithDrives(
            kUser, drives, synchronizedDriveId ? QList<qint32>{*synchronizedDriveId} : QList<qint32>());
        // A drive of another user is never listed.
        users.set(9, LumoraTest::usersWithDrives(9, {available(90, QStringLiteral("Other"), 9)}, {}).value(9).value());
        return users;
    }

    // Replaces the fixture's coordinator as well, so later checks on it concern the newest model
    // only. The route has login in front to fall back to, and two steps behind because Continue
    // can end on either of them. The user is set before the model is built, which lets the model
    // list its drives straight from the cache.
    std::shared_ptr<DriveSelectionViewModel> makeModel(bool withUser = true)
    {
        coordinator =
            world.makeCoordinator(QList<OnboardingStep>{OnboardingStep::login(), OnboardingStep::drivesSelection(),
                                                        OnboardingStep::synchronization(), OnboardingStep::appReady()},
                                  OnboardingStep::drivesSelection(), {});
        if (withUser)
            coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(kUser)));
        return std::make_shared<DriveSelectionViewModel>(coordinator, world.container);
    }

    static QStringList names(const QList<UIAvailableDrive> &drives)
    {
        QStringList result;
        for (const UIAvailableDrive &drive : drives)
            result.append(drive.name);
        return result;
    }

    // Looks the drive up by id in the current list, so a test gets the value with its latest name.
    static UIAvailableDrive listed(const DriveSelectionViewModel &model, qint64 driveId)
    {
        for (const UIAvailableDrive &drive : model.availableDrives()) {
            if (drive.id() == driveId)
                return drive;
        }
        // The ASSERT macros return without a value and cannot be used in a function that returns a
        // drive. The failure is recorded and an empty drive goes back, so the test carries on but
        // is marked as failed.
        ADD_FAILURE() << "drive " << driveId << " not listed";
        return {};
    }

    // Continue, then the move or the alert.
    void continueAndWait(DriveSelectionViewModel &model)
    {
        // The wait ends as soon as an alert is up or the step has changed, even if that was
        // already so before the call. Start from the drives step with the alert lowered, or
        // nothing is really waited for. A timeout leaves only this helper, and the calling test
        // goes on.
        model.startSynchronization();
        ASSERT_TRUE(TestSupport::waitUntil(
            [&] { return model.isShowingError() || coordinator->currentStep() != OnboardingStep::drivesSelection(); }));
    }

    QList<std::optional<QUrl>> candidateFolders() const
    {
        // An empty entry is a candidate that reached the coordinator without a folder, which is
        // different from no candidate at all.
        QList<std::optional<QUrl>> folders;
        for (const NewSyncCandidate &candidate : coordinator->synchronizations())
            folders.append(candidate.localFolder);
        return folders;
    }

    // Declared first and so destroyed last, which keeps the fakes alive while the coordinator goes
    // away.
    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
};

} // namespace DriveSelectionViewModelTests

using namespace DriveSelectionViewModelTests;

TEST_F(DriveSelectionViewModelFixture, TheSnapshotsDrivesComeFirstSortedByNameIgnoringCaseEqualNamesInTheMirrorsOrder)
{
    // The stored order is 3, 1, 2. Ignoring case, "alpha" and "Alpha" are equal, so drive 1 stays
    // ahead of drive 2 as in the tree, and "beta" moves from first to last.
    world.cache->store(tree({available(3, QStringLiteral("beta")), available(1, QStringLiteral("alpha")),
                             available(2, QStringLiteral("Alpha"))},
                            4));
    const auto model = makeModel();

    // Before any publication.
    EXPECT_EQ(names(model->availableDrives()), (QStringList{"alpha", "Alpha", "beta"}));
    // Drive 4 appears here only: it is not among the available drives and gets no default
    // configuration, hence three entries below and not four.
    ASSERT_EQ(model->synchronizedDrives().size(), 1);
    EXPECT_EQ(model->synchronizedDrives().constFirst().driveId, 4);
    // One default configuration per drive: no folder yet, nothing left out, on-demand on.
    ASSERT_EQ(model->synchroConfigurations().size(), 3);
    ASSERT_TRUE(model->synchroConfigurations().contains(3));
    const SynchroConfiguration &beta = *model->synchroConfigurations().constFind(3);
    EXPECT_EQ(beta.drive.name(), "beta");
    EXPECT_EQ(beta.localFolder, SynchroConfiguration::LocalFolder());
    EXPECT_TRUE(beta.blackList.isEmpty());
    EXPECT_TRUE(beta.useNimbra);

    // Then the publications.
    world.cache->publish(tree({available(5, QStringLiteral("Gamma")), available(1, QStringLiteral("alpha"))}));
    // A publication reaches the model through the event loop. The list shrinks from three drives
    // to two, so its size tells when the new one is in.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model->availableDrives().size() == 2; }));
    EXPECT_EQ(names(model->availableDrives()), (QStringList{"alpha", "Gamma"}));
    EXPECT_TRUE(model->synchronizedDrives().isEmpty());
    // Entries are never removed.
    EXPECT_EQ(model->synchroConfigurations().size(), 4);
}

// The cache does hold a drive here, so the empty list comes from the missing user. A reload then
// sends no request and raises no alert: the step back to login is its whole effect.
TEST_F(DriveSelectionViewModelFixture, WithoutAUserNothingIsListedAndLoadingGoesBackToSignIn)
{
    world.cache->store(tree({available(1, QStringLiteral("alpha"))}));
    const auto model = makeModel(false);
    EXPECT_TRUE(model->availableDrives().isEmpty());

    model->refresh();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::login(); }));
    EXPECT_TRUE(world.engine->sent().isEmpty());
    EXPECT_FALSE(model->isShowingError());
}

TEST_F(DriveSelectionViewModelFixture, LoadingAsksForTheDrivesThenTheSynchronisationsAndAFailureRaisesTheAlert)
{
    const auto model = makeModel();
    world.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
    world.engine->reply(RequestNum::SYNC_INFOLIST, SyncInfoList{});
    model->refresh();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return world.engine->sent().size() == 2; }));
    // The order matters as well as the count: the drives are asked for first, the synchronisations
    // second.
    EXPECT_EQ(world.engine->sentNumbers(),
              (QList<RequestNum>{RequestNum::USER_AVAILABLEDRIVES, RequestNum::SYNC_INFOLIST}));
    // Gives a late failure of the second request time to raise the alert before its absence is
    // checked.
    TestSupport::drainEvents();
    EXPECT_FALSE(model->isShowingError());

    world.engine->refuse(RequestNum::USER_AVAILABLEDRIVES, LMC::ExitCode::NetworkError);
    model->refresh();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model->isShowingError(); }));
    // Two requests from the first reload plus one from this one: once the drives request is
    // refused, the synchronisations are not asked for.
    EXPECT_EQ(world.engine->sent().size(), 3);
}

TEST_F(DriveSelectionViewModelFixture, TicksAreKeptByDriveIdAndARenamedTickedDriveGivesOneCandidate)
{
    world.cache->store(tree({available(1, QStringLiteral("alpha")), available(2, QStringLiteral("beta"))}));
    const auto model = makeModel();
    model->toggleDriveSelection(listed(*model, 1));
    // Selecting a drive that is already ticked must neither untick it, as a toggle would, nor add
    // it a second time.
    model->selectDrive(listed(*model, 1));
    EXPECT_EQ(names(model->selectedDrives()), (QStringList{"alpha"}));

    world.cache->publish(tree({available(1, QStringLiteral("Alpha renamed")), available(2, QStringLiteral("beta"))}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model->availableDrives().constFirst().name == "Alpha renamed"; }));
    EXPECT_EQ(names(model->selectedDrives()), (QStringList{"Alpha renamed"}));
    // The old value of the drive toggles it off: the identity is the id.
    model->toggleDriveSelection(UIAvailableDrive(available(1, QStringLiteral("alpha"))));
    EXPECT_TRUE(model->selectedDrives().isEmpty());
    model->toggleDriveSelection(listed(*model, 1));

    world.cache->store(tree({available(1, QStringLiteral("Alpha renamed")), available(2, QStringLiteral("beta"))}));
    continueAndWait(*model);
    EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::synchronization());
    // If the old and the new value of drive 1 both counted as ticked, the same drive would be set
    // up twice.
    ASSERT_EQ(coordinator->synchronizations().size(), 1);
    EXPECT_EQ(coordinator->synchronizations().constFirst().origin.availableDrive()->driveId, 1);
}

TEST_F(DriveSelectionViewModelFixture, AnEditSurvivesUntickRetickAndLaterListsAndTheSheetGetsTheTickedByName)
{
    world.cache->store(tree({available(2, QStringLiteral("beta")), available(1, QStringLiteral("Alpha"))}));
    const auto model = makeModel();
    // Ticked in the order beta, Alpha, so that the order by name further down cannot come from the
    // order of the clicks.
    model->toggleDriveSelection(listed(*model, 2));
    model->toggleDriveSelection(listed(*model, 1));
    // Folder, left-out node and on-demand flag all differ from the defaults, so an entry reset on
    // the way would show.
    model->storeConfiguration(SynchroConfiguration(listed(*model, 2), {kCustom, false}, {"node-9"}, false));

    model->toggleDriveSelection(listed(*model, 2));
    world.cache->publish(tree({available(2, QStringLiteral("beta")), available(1, QStringLiteral("Alpha"))}));
    // The published list equals the one already shown, so there is no change to wait for and the
    // events are simply drained.
    TestSupport::drainEvents();
    model->toggleDriveSelection(listed(*model, 2));

    const QList<SynchroConfiguration> configurations = model->selectedSynchroConfigurations();
    ASSERT_EQ(configurations.size(), 2);
    EXPECT_EQ(configurations.at(0).drive.name(), "Alpha");
    EXPECT_EQ(configurations.at(1).localFolder.url, kCustom);
    EXPECT_EQ(configurations.at(1).blackList, QStringList{"node-9"});

    continueAndWait(*model);
    // The configured folder is used as is; the engine proposes the other.
    EXPECT_EQ(candidateFolders(), (QList<std::optional<QUrl>>{kPreferred, kCustom}));
    EXPECT_EQ(world.syncCreator->askedDriveNames, QStringList{"Alpha"});
    EXPECT_FALSE(coordinator->synchronizations().at(1).useNimbra);
    EXPECT_TRUE(coordinator->synchronizations().at(0).useNimbra);
}

TEST_F(DriveSelectionViewModelFixture,
       ContinueWithTheSynchronisedDriveOnlyMovesOnWithoutCandidatesAndWithNothingDoesNothing)
{
    // Drive 1 is given both as available and as synchronised, and nothing is ticked. A
    // synchronised drive is enough for Continue to move on, and with no candidates the route skips
    // the synchronisation step.
    world.cache->store(tree({available(1, QStringLiteral("alpha"))}, 1));
    const auto model = makeModel();
    continueAndWait(*model);
    EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::appReady());
    EXPECT_TRUE(coordinator->synchronizations().isEmpty());

    world.cache->store(tree({available(1, QStringLiteral("alpha"))}));
    // The model does not tick a lone drive by itself, so there is neither a tick nor a
    // synchronised drive to continue with.
    const auto unticked = makeModel();
    // Called directly because continueAndWait() would time out: neither an alert nor a new step is
    // expected.
    unticked->startSynchronization();
    TestSupport::drainEvents();
    EXPECT_FALSE(unticked->isLoading());
    EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::drivesSelection());
}

TEST_F(DriveSelectionViewModelFixture, EqualDefaultFoldersLeaveTheLaterToTheCreationAndACustomCollisionFails)
{
    // Alpha comes first by name and takes the proposed folder. What happens to beta depends on the
    // default flag: the same folder marked as default leaves beta's folder empty for the creation
    // to settle, while as a custom choice it fails the whole preparation. A custom folder nested
    // inside alpha's fails too.
    const struct {
        const char *name;
        std::optional<QUrl> configuredFolder; // of the later drive, "beta"
        bool isDefault;
        bool fails;
        QList<std::optional<QUrl>> folders;
    } cases[] = {
        {"both default", std::nullopt, true, false, {kPreferred, std::nullopt}},
        {"configured as the default", kPreferred, true, false, {kPreferred, std::nullopt}},
        {"custom equal", kPreferred, false, true, {}},
        {"custom nested", QUrl::fromLocalFile(QStringLiteral("/home/ada/Lumora Drive/inner")), false, true, {}},
        {"custom apart", kCustom, false, false, {kPreferred, kCustom}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        world.cache->store(tree({available(1, QStringLiteral("alpha")), available(2, QStringLiteral("beta"))}));
        // A new model and coordinator for each case, so no candidates or alert carry over from the
        // case before.
        const auto model = makeModel();
        model->toggleDriveSelection(listed(*model, 2));
        model->toggleDriveSelection(listed(*model, 1));
        if (c.configuredFolder)
            model->storeConfiguration(
                SynchroConfiguration(listed(*model, 2), {c.configuredFolder, c.isDefault}, {}, true));
        continueAndWait(*model);
        EXPECT_EQ(model->isShowingError(), c.fails);
        // After a success the model keeps loading while the coordinator moves on; only a failure
        // ends it, so that the user can try again.
        EXPECT_EQ(model->isLoading(), !c.fails);
        // A collision leaves no candidates at all, not even alpha's, whose own folder was fine.
        EXPECT_EQ(candidateFolders(), c.folders);
    }
}

TEST_F(DriveSelectionViewModelFixture, AFailedPreparationEndsTheLoadingRaisesTheAlertAndStoresNothing)
{
    world.cache->store(tree({available(1, QStringLiteral("alpha"))}));
    const auto model = makeModel();
    model->selectDrive(listed(*model, 1));
    // Makes one folder question fail; the second Continue below gets the normal answer again.
    world.syncCreator->pathOutcomes.fail();
    QList<bool> loading;
    auto recording = model->isLoadingPublisher().sink([&](bool value) { loading.append(value); });

    continueAndWait(*model);
    EXPECT_TRUE(model->isShowingError());
    // The first false is the value on subscribing, then true when Continue starts and false when
    // the preparation fails.
    EXPECT_EQ(loading, (QList<bool>{false, true, false}));
    EXPECT_TRUE(coordinator->synchronizations().isEmpty());
    EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::drivesSelection());

    // Continue can be pressed again.
    model->setShowingError(false);
    // The alert had to be lowered first, since continueAndWait() returns at once while it is up.
    continueAndWait(*model);
    EXPECT_EQ(coordinator->synchronizations().size(), 1);
}

TEST_F(DriveSelectionViewModelFixture, ClicksAndLinksAreRecordedAndTheLinksUseTheSettingsHosts)
{
    const auto model = makeModel();
    model->track(QString::fromLatin1(DriveSelectionEvents::kConfirm));
    model->openStartFreeWeb();
    model->openOffersWeb();
    // One explicit click and one entry for each link. The link methods record their own click, so
    // a caller must not track it again.
    ASSERT_EQ(world.tracker->tracked.size(), 3u);
    EXPECT_EQ(world.tracker->tracked.at(0).category, "onboardingSyncConfigurationPage");
    EXPECT_EQ(world.tracker->tracked.at(0).action, "click");
    EXPECT_EQ(world.tracker->tracked.at(1).name, "openStartFreeWeb");
    EXPECT_EQ(world.tracker->tracked.at(2).name, "openOffersWeb");
    EXPECT_EQ(world.opener->opened, (QList<QUrl>{QUrl("https://shop.lumora.example/order/select/drive"),
                                                 QUrl("https://www.lumora.example/gtl/mytessaro#prices")}));
}

TEST_F(DriveSelectionViewModelFixture, AModelWhoseScreenWentIsNotKeptAliveByItsTasksAndMovesNothing)
{
    world.cache->store(tree({available(1, QStringLiteral("alpha"))}));
    const struct {
        const char *name;
        bool continues; // Continue pressed, else a reload asked
    } cases[] = {{"continue", true}, {"reload", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto model = makeModel();
        model->selectDrive(listed(*model, 1));
        // The question the task waits on: the folder for Continue, the drives for a reload.
        const Platform::OneShot<> answer = c.continues ? world.syncCreator->pathOutcomes.waitThen()
                                                       : world.engine->holdNext(RequestNum::USER_AVAILABLEDRIVES);
        // Both replies are ready before the held answer is released, so a reload that wrongly went
        // on could send its second request and be noticed.
        world.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
        world.engine->reply(RequestNum::SYNC_INFOLIST, SyncInfoList{});
        // The engine is shared by both cases and keeps its record, so requests are counted from
        // here and not from zero.
        const qsizetype sentBefore = world.engine->sent().size();
        if (c.continues)
            model->startSynchronization();
        else
            model->refresh();
        // The task must really be waiting on its question before the model is dropped, or the test
        // would prove nothing about a pending task.
        ASSERT_TRUE(TestSupport::waitUntil([&] {
            return c.continues ? world.syncCreator->pathOutcomes.calls() > 0
                               : world.engine->sent().size() == sentBefore + 1;
        }));

        const std::weak_ptr<DriveSelectionViewModel> held = model;
        // Drops the test's own reference. If the waiting task held a strong one, the weak pointer
        // would not expire.
        model.reset();
        EXPECT_TRUE(held.expired());
        // The answer arrives after the model has gone, and the task has to end without touching
        // the coordinator.
        answer.resolve();
        TestSupport::drainEvents();
        EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::drivesSelection());
        EXPECT_TRUE(coordinator->synchronizations().isEmpty());
        // The reload's second request belongs to a model that is gone.
        EXPECT_EQ(world.engine->sent().size(), sentBefore + (c.continues ? 0 : 1));
    }
}
