/*
 * Checks how SynchronizationViewModel creates the chosen synchronizations one after another and
 * when the onboarding moves on. The candidates are placed on the coordinator, the model passes
 * them to a scripted creator, and the outcome is read from the log lines, the number of creator
 * calls and the coordinator's step. A run without a failure moves to app ready by itself, while a
 * failed one waits until its alert is dismissed. Creation is asynchronous, so the tests wait for a
 * condition after starting it.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewModel.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace SynchronizationViewModelTests {

// The drive id is the only part that varies, so the `driveDbId` in a log line tells which
// candidate it is about.
NewSyncCandidate candidateOfDrive(qint32 driveDbId)
{
    return NewSyncCandidate{SyncOrigin::storedDrive(LumoraTest::makeDrive(driveDbId, 2, 1)),
                            SyncRemoteFolder::lumoraRoot(),
                            std::nullopt,
                            {},
                            false};
}

struct SynchronizationViewModelFixture : ::testing::Test {
    std::shared_ptr<SynchronizationViewModel> makeModel(int candidates)
    {
        // The user and the candidates are on the coordinator before the model is built. Drive ids
        // count up from 11, so three candidates get 11, 12 and 13.
        coordinator = world.makeCoordinator(std::nullopt, OnboardingStep::synchronization(), {});
        coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(1)));
        QList<NewSyncCandidate> chosen;
        for (int index = 0; index < candidates; ++index)
            chosen.append(candidateOfDrive(11 + index));
        coordinator->setSynchronizations(chosen);
        return std::make_shared<SynchronizationViewModel>(coordinator, world.container);
    }

    QStringList onboardingLines() const
    {
        // Filtering by prefix lets the tests compare whole lists of lines without being disturbed
        // by unrelated logging.
        return world.logs.messagesStartingWith(QStringLiteral("[LM] Onboarding sync"));
    }

    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
};

} // namespace SynchronizationViewModelTests

using namespace SynchronizationViewModelTests;

TEST_F(SynchronizationViewModelFixture, TheSecondOfThreeFailingStopsTheRunShowsTheAlertAndMovesOnOnceItIsDismissed)
{
    // Outcomes are used up in call order: drive 11 succeeds and drive 12 fails. The third outcome
    // is there to be left over, and the two counted calls show that drive 13 was not tried.
    world.syncCreator->outcomes.succeed();
    world.syncCreator->outcomes.fail();
    world.syncCreator->outcomes.succeed();
    const auto model = makeModel(3);

    model->createSynchronizations();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return model->isShowingError(); }));
    // `remaining` includes the candidate that failed as well as the one not tried: 3 requested
    // minus 1 created gives 2.
    EXPECT_EQ(onboardingLines(),
              (QStringList{"[LM] Onboarding sync creation started requested=3",
                           "[LM] Onboarding sync created syncDbId=1001 driveDbId=11",
                           "[LM] Onboarding sync creation failed created=1 remaining=2 advancing=true"}));
    EXPECT_EQ(world.logs.levelOf(onboardingLines().last()), LogLevel::error);
    EXPECT_EQ(world.syncCreator->outcomes.calls(), 2);

    // The alert is answered on this screen: nothing moves while it is up.
    TestSupport::drainEvents();
    EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::synchronization());

    // Dismissing the alert is what lets the onboarding move. The call count stays at 2, so it
    // neither retries the failed candidate nor resumes with the third.
    model->setShowingError(false);
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));
    EXPECT_EQ(world.syncCreator->outcomes.calls(), 2);
}

TEST_F(SynchronizationViewModelFixture, EveryCandidateCreatedInTurnThenTheCompletedLineAndTheMove)
{
    // No outcome is scripted here, and the fake creator then succeeds, numbering the new
    // synchronizations from 1001.
    const auto model = makeModel(2);
    model->createSynchronizations();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));
    EXPECT_EQ(onboardingLines(), (QStringList{"[LM] Onboarding sync creation started requested=2",
                                              "[LM] Onboarding sync created syncDbId=1001 driveDbId=11",
                                              "[LM] Onboarding sync created syncDbId=1002 driveDbId=12",
                                              "[LM] Onboarding sync creation completed created=2"}));
    EXPECT_FALSE(model->isShowingError());
}

TEST_F(SynchronizationViewModelFixture, AnEmptyListLogsNoneCreatedAndMovesOn)
{
    // An empty list counts as a finished run: both the start and the completed line are logged and
    // the step changes, without a single call to the creator.
    const auto model = makeModel(0);
    model->createSynchronizations();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));
    EXPECT_EQ(onboardingLines(), (QStringList{"[LM] Onboarding sync creation started requested=0",
                                              "[LM] Onboarding sync creation completed created=0"}));
    EXPECT_EQ(world.syncCreator->outcomes.calls(), 0);
}

TEST_F(SynchronizationViewModelFixture, ShowingTheScreenAgainCreatesNothingTwiceAndTheRunOutlivesItsOwner)
{
    // The gate keeps the first creation open, so that the repeated call and the loss of the owner
    // both happen in the middle of a run.
    const Platform::OneShot<> gate = world.syncCreator->outcomes.waitThen();
    auto model = makeModel(1);
    model->createSynchronizations();
    model->createSynchronizations();
    TestSupport::drainEvents();
    // The screen is gone; the run holds on.
    model.reset();
    // The test has given up its pointer to the model, yet the run must still finish and move the
    // coordinator. One creator call and one start line show that the second
    // `createSynchronizations` did not begin another run.
    gate.resolve();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));
    EXPECT_EQ(world.syncCreator->outcomes.calls(), 1);
    EXPECT_EQ(onboardingLines().count(QStringLiteral("[LM] Onboarding sync creation started requested=1")), 1);
}
