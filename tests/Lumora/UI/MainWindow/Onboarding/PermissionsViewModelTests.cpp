/*
 * Runs a PermissionsViewModel against fakes and checks how it polls for the permission that
 * belongs to the current onboarding step. The tests choose which permissions are missing, build
 * the model over a coordinator placed on a given step, and move a fake clock by hand so that the
 * two-second ticks fall at exact moments. Answers come back through the event loop, so events are
 * drained before the state is read. The fixture keeps the coordinator because some tests navigate
 * it or read its step after the model has acted.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewModel.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::kExtensionStep;
using LumoraTest::kFullDiskStep;

namespace PermissionsViewModelTests {

const QString kAskedExtension = QStringLiteral("endpointSecurityExtension");
const QString kAskedFullDisk = QStringLiteral("fullDiskAccess");

struct PermissionsViewModelFixture : ::testing::Test {
    // Every model gets the same three-step flow and only the starting step differs. The
    // coordinator is stored in the fixture so that a test can navigate the very one the model was
    // given.
    std::shared_ptr<PermissionsViewModel> makeModel(OnboardingStep step)
    {
        coordinator = world.makeCoordinator(
            QList<OnboardingStep>{kExtensionStep, kFullDiskStep, OnboardingStep::appReady()}, step, {});
        return std::make_shared<PermissionsViewModel>(coordinator, world.clock, world.container);
    }

    void advance(std::chrono::milliseconds by)
    {
        // The clock moves first and the events are drained after, so whatever a tick has queued is
        // finished before the next expectation reads the state.
        world.clock->advance(by);
        TestSupport::drainEvents();
    }

    qsizetype installRequests() const
    {
        // Counts by request number, so other traffic to the engine does not affect the result.
        return world.engine->sentNumbers().count(RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT);
    }

    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
};

} // namespace PermissionsViewModelTests

using namespace PermissionsViewModelTests;

TEST_F(PermissionsViewModelFixture, AsksAtOnceThenEveryTwoSecondsWhilePollingIsOn)
{
    // A permission listed in `missing` is answered as not granted and gives the warning state;
    // with an empty list the answer gives done. Before the first answer the state is neutral.
    world.permissions->missing = {MacOSPermission::fullDiskAccess};
    const auto model = makeModel(kFullDiskStep);
    EXPECT_EQ(model->currentState(), MacOSPermissionState::neutral);

    model->startRefreshing();
    TestSupport::drainEvents();
    EXPECT_EQ(world.permissions->asked, QStringList{kAskedFullDisk});
    EXPECT_EQ(model->currentState(), MacOSPermissionState::warning);

    // 1999 ms stops one millisecond short of the tick, so there is still just the opening
    // question. The next single millisecond reaches 2000 and brings the second one, which already
    // sees the permission granted.
    advance(std::chrono::milliseconds(1999));
    EXPECT_EQ(world.permissions->asked.size(), 1);
    world.permissions->missing = {};
    advance(std::chrono::milliseconds(1));
    EXPECT_EQ(world.permissions->asked.size(), 2);
    EXPECT_EQ(model->currentState(), MacOSPermissionState::done);

    // Starting again while on changes nothing; once stopped, nothing is asked.
    model->startRefreshing();
    // One stop has to undo both starts. Ten seconds would hold five ticks, so a timer left over
    // from the second start would push the count above 2.
    model->stopRefreshing();
    advance(std::chrono::seconds(10));
    EXPECT_EQ(world.permissions->asked.size(), 2);
    // Full disk access never asks the engine to install the extension.
    EXPECT_EQ(installRequests(), 0);
}

TEST_F(PermissionsViewModelFixture, OneQuestionAtATimeAndAnAnswerAfterStoppingIsDropped)
{
    world.permissions->missing = {MacOSPermission::fullDiskAccess};
    // Held questions stay open until `release` is called with their index, counted from 0 in the
    // order they were asked.
    world.permissions->holdAnswers = true;
    const auto model = makeModel(kFullDiskStep);
    model->startRefreshing();
    // A tick and an activation while the first question is open start nothing.
    advance(std::chrono::seconds(2));
    model->updatePermissionStatus();
    EXPECT_EQ(world.permissions->heldCount(), 1u);
    world.permissions->release(0);
    TestSupport::drainEvents();
    EXPECT_EQ(model->currentState(), MacOSPermissionState::warning);

    advance(std::chrono::seconds(2));
    ASSERT_EQ(world.permissions->heldCount(), 2u);
    // The second question is still open when polling stops, so its answer reaches a stopped model.
    // The state must stay at the warning that the first answer gave.
    model->stopRefreshing();
    world.permissions->missing = {};
    world.permissions->release(1);
    TestSupport::drainEvents();
    EXPECT_EQ(model->currentState(), MacOSPermissionState::warning);

    // Shown again: an immediate question, not held up by the dropped one.
    model->startRefreshing();
    // Nothing is drained and the clock does not move before this check, so `startRefreshing` has
    // to ask the question itself instead of leaving it to the first tick.
    EXPECT_EQ(world.permissions->heldCount(), 3u);
    world.permissions->release(2);
    TestSupport::drainEvents();
    EXPECT_EQ(model->currentState(), MacOSPermissionState::done);
}

TEST_F(PermissionsViewModelFixture, AnAnswerForAPermissionNoLongerShownIsDroppedAndPollingGoesOn)
{
    world.engine->replyEmpty(RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT);
    world.permissions->holdAnswers = true;
    const auto model = makeModel(kExtensionStep);
    model->startRefreshing();
    TestSupport::drainEvents();
    ASSERT_EQ(world.permissions->heldCount(), 1u);

    // The step changes while the question about the extension is open. The late answer must not be
    // taken for full disk access, so the state stays neutral, yet it still has to close the
    // question: if `isChecking` stayed true, the rule of one question at a time would block the
    // later ticks.
    coordinator->navigate(kFullDiskStep);
    TestSupport::drainEvents();
    EXPECT_EQ(model->currentPermission(), MacOSPermission::fullDiskAccess);
    world.permissions->release(0);
    TestSupport::drainEvents();
    EXPECT_EQ(model->currentState(), MacOSPermissionState::neutral);
    EXPECT_FALSE(model->isChecking());

    // The install's own question comes next, then the ticks ask about full disk access.
    advance(std::chrono::seconds(2));
    // Only a lower bound and the last entry are checked, so the test does not depend on exactly
    // how many questions came before the tick.
    ASSERT_GE(world.permissions->asked.size(), 2);
    EXPECT_EQ(world.permissions->asked.last(), kAskedFullDisk);
}

TEST_F(PermissionsViewModelFixture, TheExtensionIsInstalledOncePerModelAndAFailureIsLoggedThenChecked)
{
    world.engine->refuse(RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT, LMC::ExitCode::SystemError);
    world.permissions->missing = {MacOSPermission::endpointSecurityExtension};
    const auto model = makeModel(kExtensionStep);
    model->startRefreshing();
    // The clock has not moved, so neither question comes from a tick: one is asked on starting and
    // the other follows the refused install.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return world.permissions->asked.size() == 2; }));
    EXPECT_EQ(installRequests(), 1);
    const QStringList failures = world.logs.messagesStartingWith(QString::fromLatin1(kNimbraExtensionInstallFailedLog));
    ASSERT_EQ(failures.size(), 1);
    // The message has to be longer than its fixed prefix, so it must say something about the
    // failure itself.
    EXPECT_GT(failures.first().size(), qsizetype(std::strlen(kNimbraExtensionInstallFailedLog)));
    EXPECT_EQ(world.logs.levelOf(failures.first()), LogLevel::error);
    EXPECT_EQ(model->currentState(), MacOSPermissionState::warning);

    // Hiding and showing the screen three times must not send a second install request. The
    // restarts may ask questions of their own, which is why the polling check below counts from a
    // fresh baseline.
    for (int shown = 0; shown < 3; ++shown) {
        model->stopRefreshing();
        model->startRefreshing();
        TestSupport::drainEvents();
    }
    EXPECT_EQ(installRequests(), 1);
    // Polling goes on after the failure.
    const qsizetype asked = world.permissions->asked.size();
    advance(std::chrono::seconds(2));
    EXPECT_EQ(world.permissions->asked.size(), asked + 1);
}

TEST_F(PermissionsViewModelFixture, ValidatingMovesOnOnlyOnceGrantedAndHelpOpensThePermissionsArticle)
{
    world.permissions->missing = {MacOSPermission::fullDiskAccess};
    const auto model = makeModel(kFullDiskStep);
    model->startRefreshing();
    TestSupport::drainEvents();
    // The same call is made twice in this test. With the state at warning it leaves the step
    // alone; with the state at done it goes on to the next step of the flow, app ready.
    model->navigateIfPossible();
    TestSupport::drainEvents();
    EXPECT_TRUE(coordinator->currentStep() == kFullDiskStep);

    world.permissions->missing = {};
    advance(std::chrono::seconds(2));
    ASSERT_EQ(model->currentState(), MacOSPermissionState::done);
    // Granted does not move the onboarding by itself.
    EXPECT_TRUE(coordinator->currentStep() == kFullDiskStep);
    model->navigateIfPossible();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));

    model->openHelp();
    EXPECT_EQ(world.opener->opened, QList<QUrl>{URLConstants::permissionsFaq(*world.settings.hosts)});
}

TEST_F(PermissionsViewModelFixture, AModelMadeOnAnotherStepShowsTheExtensionAndFollowsNothing)
{
    // App ready is neither of the two permission steps, so the model falls back to the extension.
    // It keeps that even when the coordinator later goes to a step that a model made there would
    // show.
    const auto model = makeModel(OnboardingStep::appReady());
    EXPECT_EQ(model->currentPermission(), MacOSPermission::endpointSecurityExtension);
    coordinator->navigate(kFullDiskStep);
    TestSupport::drainEvents();
    EXPECT_EQ(model->currentPermission(), MacOSPermission::endpointSecurityExtension);
}
