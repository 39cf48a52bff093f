/*
 * Puts the onboarding coordinator on top of fakes and checks which step it shows, when it asks
 * about permissions and how it ends. A table of step lists, starting steps, missing permissions
 * and candidates runs through one walk helper, which moves until the flow finishes and records
 * each step by a short name. The later tests pin what a walk cannot show: overlapping moves,
 * repeated or foreign steps, the closing action, the publishers and the first guess of the user.
 * Coordinators made in one test share its fakes, so a fake's answer has to be set before the move
 * that asks for it.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::kExtensionStep;
using LumoraTest::kFullDiskStep;

namespace OnboardingFlowCoordinatorTests {

const OnboardingStep kLogin = OnboardingStep::login();
const OnboardingStep kDrives = OnboardingStep::drivesSelection();
const OnboardingStep kSync = OnboardingStep::synchronization();
const OnboardingStep kReady = OnboardingStep::appReady();
// Equals permissionsFirstSteps for no missing permission and nobody signed in, and is also the
// tail behind the permission steps while nobody is signed in.
const QList<OnboardingStep> kSignInSteps{kLogin, kDrives, kSync, kReady};

// A permission step is named after its permission, so the two permission screens can be told apart
// in a walk; a permission other than full disk access reads as "extension". The switch has no
// default, which lets a compiler that warns about unhandled enumerators point at a newly added
// kind.
QString nameOf(const OnboardingStep &step)
{
    switch (step.kind()) {
    case OnboardingStep::Kind::permissions:
        return step.permission() == MacOSPermission::fullDiskAccess ? QStringLiteral("fullDisk")
                                                                    : QStringLiteral("extension");
    case OnboardingStep::Kind::login:
        return QStringLiteral("login");
    case OnboardingStep::Kind::drivesSelection:
        return QStringLiteral("drives");
    case OnboardingStep::Kind::synchronization:
        return QStringLiteral("sync");
    case OnboardingStep::Kind::appReady:
        return QStringLiteral("ready");
    }
    // Reached only by a kind outside the cases above; no expected list holds an empty name, so the
    // comparison then fails.
    return {};
}

// The flow tests care about how many candidates there are, not what is in them: with one the
// synchronisation step is shown, with none it is passed over.
NewSyncCandidate candidate()
{
    return NewSyncCandidate{SyncOrigin::storedDrive(LumoraTest::makeDrive(3, 2, 1)),
                            SyncRemoteFolder::lumoraRoot(),
                            std::nullopt,
                            {},
                            false};
}

// GoogleTest builds a new fixture for each test, so each starts with its own world, while
// coordinators made within one test share it.
struct OnboardingFlowCoordinatorFixture : ::testing::Test {
    // The steps shown from the first until the onboarding ends, each move made as its screen
    // makes it; "end" once it ended.
    QStringList walk(OnboardingFlowCoordinator &coordinator)
    {
        // Recorded before any move, so the starting step is part of the result even when the first
        // move ends the flow.
        QStringList shown{nameOf(coordinator.currentStep())};
        // The longest expected walk takes six moves; the limit of ten turns a flow that never
        // finishes into a failed comparison instead of a hang.
        for (int move = 0; move < 10 && !coordinator.didFinish(); ++move) {
            TestSupport::await(coordinator.navigateToNextStepOrFinish());
            // The finished flag is looked at first because currentStep() keeps the last screen
            // after the end, which would otherwise be listed twice.
            shown << (coordinator.didFinish() ? QStringLiteral("end") : nameOf(coordinator.currentStep()));
        }
        return shown;
    }

    LumoraTest::OnboardingFakes world;
};

} // namespace OnboardingFlowCoordinatorTests

using namespace OnboardingFlowCoordinatorTests;

// Login opens the default walks even in the rows with a signed-in user: setting a user does not
// skip the step already shown. The starting step is likewise shown without a check, so "fullDisk"
// appears in the row where nothing is missing.
TEST_F(OnboardingFlowCoordinatorFixture, EachMoveGoesToTheNextNeededStepUntilNoneIsLeft)
{
    const struct {
        const char *name;
        // No value means the coordinator's default list, which is different from an empty list:
        // the empty one still shows login, and its first move ends the flow.
        std::optional<QList<OnboardingStep>> steps;
        // Without a value the walk starts at the first step of the list. A step that is not in the
        // list is shown too, but nothing can follow it, so extension goes straight to the end.
        std::optional<OnboardingStep> initialStep;
        QSet<MacOSPermission> missing;
        bool signedIn;
        // Zero drops the synchronisation step: the fully granted default row goes from drives
        // directly to ready.
        int candidates;
        QStringList expected;
    } cases[] = {
        {"default list, all missing",
         std::nullopt,
         std::nullopt,
         {MacOSPermission::endpointSecurityExtension, MacOSPermission::fullDiskAccess},
         false,
         2,
         {"login", "drives", "extension", "fullDisk", "sync", "ready", "end"}},
        {"default list, granted, nothing chosen",
         std::nullopt,
         std::nullopt,
         {},
         true,
         0,
         {"login", "drives", "ready", "end"}},
        {"default list, full disk missing",
         std::nullopt,
         std::nullopt,
         {MacOSPermission::fullDiskAccess},
         true,
         1,
         {"login", "drives", "fullDisk", "sync", "ready", "end"}},
        {"permissions first, signed in",
         OnboardingFlowCoordinator::permissionsFirstSteps({MacOSPermission::fullDiskAccess}, true),
         kFullDiskStep,
         {},
         false,
         0,
         {"fullDisk", "end"}},
        {"permissions first, nobody signed in, nothing chosen",
         kSignInSteps,
         std::nullopt,
         {},
         false,
         0,
         {"login", "drives", "ready", "end"}},
        {"empty list", QList<OnboardingStep>{}, std::nullopt, {}, false, 1, {"login", "end"}},
        {"initial step outside the list", kSignInSteps, kExtensionStep, {}, false, 1, {"extension", "end"}},
    };
    for (const auto &entry : cases) {
        // Names the row in a failure message, since all rows share the same two expectations.
        SCOPED_TRACE(entry.name);
        // Replaced for each row, as the permissions fake outlives the coordinator of the row
        // before.
        world.permissions->missing = entry.missing;
        const auto coordinator = world.makeCoordinator(entry.steps, entry.initialStep, {});
        if (entry.signedIn)
            coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(1)));
        // The same candidate repeated as often as the row says; a count of 0 gives an empty list.
        coordinator->setSynchronizations(QList<NewSyncCandidate>(entry.candidates, candidate()));
        EXPECT_EQ(walk(*coordinator), entry.expected);
        // Walking leaves the list itself untouched, including an empty one, which is not swapped
        // for the defaults.
        EXPECT_EQ(coordinator->steps(), entry.steps.value_or(OnboardingFlowCoordinator::defaultSteps()));
    }
}

TEST_F(OnboardingFlowCoordinatorFixture, PermissionsAreAskedAnewAtEachMoveAndOnlyUntilTheFirstNeededStep)
{
    world.permissions->missing = {MacOSPermission::endpointSecurityExtension};
    // Starting at drives puts both permission steps directly ahead, extension before full disk
    // access.
    const auto coordinator = world.makeCoordinator(std::nullopt, kDrives, {});

    TestSupport::await(coordinator->navigateToNextStepOrFinish());
    EXPECT_TRUE(coordinator->currentStep() == kExtensionStep);
    // The search stopped at the extension, the first needed step, so full disk access has not been
    // asked about yet.
    EXPECT_EQ(world.permissions->asked, QStringList{"endpointSecurityExtension"});

    // The screen shown is left without asking about it again, even though it is still missing.
    world.permissions->missing = {};
    TestSupport::await(coordinator->navigateToNextStepOrFinish());
    EXPECT_TRUE(coordinator->currentStep() == kReady);
    // The second move asks only about full disk access. That is granted now and there are no
    // candidates, so it passes over two steps and lands on ready.
    EXPECT_EQ(world.permissions->asked, (QStringList{"endpointSecurityExtension", "fullDiskAccess"}));
}

// With the permission answers held back, a move can be caught halfway. The second press has to be
// dropped, not queued: queued, it would carry on from sync to ready once the first was done.
TEST_F(OnboardingFlowCoordinatorFixture, OneMoveAtATimeASecondPressWhileTheNextCheckIsOutMovesNothing)
{
    world.permissions->holdAnswers = true;
    const auto coordinator =
        world.makeCoordinator(QList<OnboardingStep>{kExtensionStep, kFullDiskStep, kSync, kReady}, std::nullopt, {});
    coordinator->setSynchronizations({candidate()});
    QStringList heard;
    const Platform::Cancellable listening =
        coordinator->currentStepPublisher().sink([&heard](const OnboardingStep &step) { heard << nameOf(step); });
    // Subscribing delivers the current step at once; that "extension" is dropped so that only
    // moves are counted below.
    heard.clear();

    QCoro::Task<> first = coordinator->navigateToNextStepOrFinish();
    QCoro::Task<> second = coordinator->navigateToNextStepOrFinish();
    // One question is out, the one about full disk access from the first move; the second call did
    // not ask again.
    EXPECT_EQ(world.permissions->heldCount(), 1u);
    world.permissions->releaseAll();
    TestSupport::drainEvents();
    EXPECT_EQ(heard, QStringList{"sync"}) << "one synchronisation screen, so each drive is created once";

    // The move over, the next press moves again.
    TestSupport::await(coordinator->navigateToNextStepOrFinish());
    // No permission step lies between sync and ready, so this move waits for no held answer.
    EXPECT_EQ(heard, (QStringList{"sync", "ready"}));
}

// With no candidates, sync is passed over. From the first drives the search reaches the second
// drives; from the second it would have reached ready.
TEST_F(OnboardingFlowCoordinatorFixture, ARepeatedStepIsSearchedFromItsFirstPlaceAndAStepOutsideTheListEndsTheFlow)
{
    const auto repeated =
        world.makeCoordinator(QList<OnboardingStep>{kDrives, kSync, kDrives, kReady}, std::nullopt, {});
    TestSupport::await(repeated->navigateToNextStepOrFinish());
    EXPECT_TRUE(repeated->currentStep() == kDrives);
    EXPECT_FALSE(repeated->didFinish());

    const auto outside = world.makeCoordinator(kSignInSteps, std::nullopt, {});
    // navigate() shows a step directly, whether or not it is in the list; only the next move finds
    // that it has no successor.
    outside->navigate(kFullDiskStep);
    TestSupport::await(outside->navigateToNextStepOrFinish());
    EXPECT_TRUE(outside->didFinish());
    EXPECT_TRUE(outside->currentStep() == kFullDiskStep);
}

TEST_F(OnboardingFlowCoordinatorFixture, TheEndRunsTheOwnersClosureOnceOrRoutesTheMainWindowOnce)
{
    int finished = 0;
    const auto owned = world.makeCoordinator(QList<OnboardingStep>{kReady}, std::nullopt, [&finished] { ++finished; });
    // The owner's closure replaces the routing, so the router's sequence must stay where it is
    // here.
    const quint64 before = world.router->navigationSequence();
    TestSupport::await(owned->navigateToNextStepOrFinish());
    // A second press on the closing page's button.
    TestSupport::await(owned->navigateToNextStepOrFinish());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(world.router->navigationSequence(), before);

    // The window is put on the onboarding route first, so the change to the main window below is a
    // real one.
    world.router->navigate(WindowRoute::onboarding(std::nullopt, std::nullopt, std::nullopt));
    const auto routed = world.makeCoordinator(QList<OnboardingStep>{kReady}, std::nullopt, {});
    const quint64 onboarding = world.router->navigationSequence();
    TestSupport::await(routed->navigateToNextStepOrFinish());
    TestSupport::await(routed->navigateToNextStepOrFinish());
    EXPECT_TRUE(world.router->currentRoute() == WindowRoute::mainWindow(std::nullopt));
    // Two presses add exactly one navigation.
    EXPECT_EQ(world.router->navigationSequence(), onboarding + 1);
}

TEST_F(OnboardingFlowCoordinatorFixture, EveryStepSetIsAnnouncedAnEqualOneTooAndANewSubscriberGetsTheCurrentFirst)
{
    const auto coordinator = world.makeCoordinator(std::nullopt, std::nullopt, {});
    QStringList heard;
    const Platform::Cancellable listening =
        coordinator->currentStepPublisher().sink([&heard](const OnboardingStep &step) { heard << nameOf(step); });
    coordinator->navigate(kLogin);
    coordinator->navigate(kDrives);
    // The first "login" comes from subscribing, the second from navigating to the step already
    // shown.
    EXPECT_EQ(heard, (QStringList{"login", "login", "drives"}));

    int users = 0;
    const Platform::Cancellable counting =
        coordinator->currentUserPublisher().sink([&users](const std::optional<UIUser> &) { ++users; });
    coordinator->setCurrentUser(std::nullopt);
    // One call on subscribing and one for setting no user again over no user.
    EXPECT_EQ(users, 2);
}

TEST_F(OnboardingFlowCoordinatorFixture, TheGuessTakesTheMirrorsFirstUserAndMovesOnFromTheSignInStep)
{
    // User 7 is listed before 3, so the expected 7 shows that the order in the mirror decides, not
    // the lowest id.
    world.cache->store({{7, LumoraTest::makeUser(7)}, {3, LumoraTest::makeUser(3)}});
    const auto known = world.makeCoordinator(std::nullopt, std::nullopt, {});
    known->guessAndNavigateToInitialStep();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return known->currentStep() == kDrives; }));
    ASSERT_TRUE(known->currentUser().has_value());
    EXPECT_EQ(known->currentUser()->dbId, 7);

    world.cache->store({});
    const auto nobody = world.makeCoordinator(std::nullopt, std::nullopt, {});
    nobody->guessAndNavigateToInitialStep();
    // Nothing is expected to change, so there is no condition to wait for; the pending events are
    // run instead, giving a wrong move the chance to show.
    TestSupport::drainEvents();
    EXPECT_TRUE(nobody->currentStep() == kLogin);
    EXPECT_FALSE(nobody->currentUser().has_value());
}

// The guess reads the mirror asynchronously and may be overtaken by a real sign-in. Its late
// answer must neither replace user 9 with user 7 nor move the flow on from drives.
TEST_F(OnboardingFlowCoordinatorFixture, AGuessAnsweredAfterTheSignInStepMovedOnChangesNothing)
{
    world.cache->store({{7, LumoraTest::makeUser(7)}});
    world.cache->holdAnswers = true;
    const auto coordinator = world.makeCoordinator(std::nullopt, std::nullopt, {});
    coordinator->guessAndNavigateToInitialStep();
    // The sign-in step finished first: its user, its move.
    coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(9)));
    TestSupport::await(coordinator->navigateToNextStepOrFinish());
    ASSERT_TRUE(coordinator->currentStep() == kDrives);

    // Lets the held answer to the guess through, now that the flow has left the sign-in step.
    world.cache->release(0);
    TestSupport::drainEvents();
    EXPECT_TRUE(coordinator->currentStep() == kDrives);
    EXPECT_EQ(coordinator->currentUser()->dbId, 9);
}

// The permissions keep the order they are given in, whatever the default list says. With nothing
// missing and a user signed in, the result is empty.
TEST(OnboardingFlowCoordinatorTest, PermissionStepsComeFirstInTheGivenOrderThenSignInUnlessSignedIn)
{
    const struct {
        QList<MacOSPermission> missing;
        bool signedIn;
        QList<OnboardingStep> expected;
    } cases[] = {
        {{MacOSPermission::fullDiskAccess}, true, {kFullDiskStep}},
        {{MacOSPermission::fullDiskAccess, MacOSPermission::endpointSecurityExtension},
         true,
         {kFullDiskStep, kExtensionStep}},
        {{MacOSPermission::endpointSecurityExtension}, false, QList<OnboardingStep>{kExtensionStep} + kSignInSteps},
        {{}, false, kSignInSteps},
        {{}, true, {}},
    };
    for (const auto &entry : cases) {
        EXPECT_TRUE(OnboardingFlowCoordinator::permissionsFirstSteps(entry.missing, entry.signedIn) == entry.expected);
    }
}
