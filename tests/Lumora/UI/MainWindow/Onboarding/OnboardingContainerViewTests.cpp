/*
 * Checks the container that swaps onboarding screens, both inside a main window and inside the
 * separate add-account window. Steps are driven through the container's flow coordinator, and the
 * tests then look at which screen sits in the content view, by object name. An explicit initial
 * step is used as given, while a missing one makes the container work out the step from the stored
 * users. Screens change through the event loop, so checks follow drainEvents or a wait.
 */
#include "Lumora/UI/MainWindow/Onboarding/OnboardingAnimationsView.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingStepViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingViewController.h"
#include "Lumora/UI/OnboardingWindow/OnboardingWindowController.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Navigation/SplitView/Toolbar.h"
#include "support/OnboardingFakes.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QMainWindow>
#include <QPointer>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::kExtensionStep;

namespace OnboardingContainerViewTests {

struct OnboardingContainerFixture : ::testing::Test {
    OnboardingContainerFixture()
    {
        // Whatever a step screen asks the engine when it shows.
        world.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
        // Both lists are empty but answered, so a screen that asks for them gets a valid reply
        // rather than none.
        world.engine->reply(RequestNum::SYNC_INFOLIST, SyncInfoList{});
    }

    // The container as the main window shows it.
    OnboardingViewController &showInWindow(std::optional<OnboardingStep> initialStep)
    {
        // Replaces any window from an earlier call, which destroys that window and its container.
        // References and toolbar pointers taken from the first call must not be used after the
        // second.
        window = std::make_unique<QMainWindow>();
        auto *content = new OnboardingViewController(std::nullopt, std::nullopt, std::move(initialStep), {},
                                                     world.container, nullptr);
        // The main window takes ownership of the container here, so the returned reference is
        // valid as long as window holds this instance.
        window->setCentralWidget(content);
        window->resize(900, 600);
        window->show();
        TestSupport::drainEvents();
        return *content;
    }

    static QString shownScreen(const OnboardingViewController &container)
    {
        // Gives an empty string when no screen is installed, so a comparison with an expected name
        // fails cleanly instead of dereferencing null.
        return container.currentContentViewController() ? container.currentContentViewController()->objectName()
                                                        : QString();
    }

    LumoraTest::OnboardingFakes world;
    // Declared after the fakes so that the window and its container are destroyed first.
    std::unique_ptr<QMainWindow> window;
};

} // namespace OnboardingContainerViewTests

using namespace OnboardingContainerViewTests;

TEST_F(OnboardingContainerFixture, EachDeliveredStepGetsAFreshScreenOfItsKindInTheContentView)
{
    world.cache->store(LumoraTest::usersWithDrives(1, {}, {}));
    OnboardingViewController &container = showInWindow(OnboardingStep::login());
    EXPECT_EQ(container.objectName(), QStringLiteral("OnboardingViewController"));
    auto *content = container.findChild<QWidget *>(QStringLiteral("contentView"));
    auto *animations = container.findChild<OnboardingAnimationsView *>(QStringLiteral("animationsView"));
    ASSERT_TRUE(content && animations);
    // The share is rounded to whole pixels, so the expectation has to round in the same way.
    EXPECT_EQ(animations->width(), qRound(container.width() * OnboardingViewController::kAnimationsWidthRatio));
    EXPECT_EQ(animations->geometry().right(), container.rect().right());
    // QRect::right() is the last pixel inside, x + width - 1. Content 500 wide at x 0 ends at 499,
    // so adding 1 gives 500, where the animations must begin: no gap and no overlap.
    EXPECT_EQ(content->geometry().right() + 1, animations->x());
    EXPECT_EQ(shownScreen(container), QStringLiteral("LoginViewController"));

    container.flowCoordinator()->setCurrentUser(UIUser(LumoraTest::makeUser(1)));
    // Login comes last because the container starts there: the first row is then a real change of
    // screen, and the check after the loops finds login showing when it navigates to login again.
    const struct {
        OnboardingStep step;
        const char *screen;
    } table[] = {
        {kExtensionStep, "PermissionsViewController"},
        {OnboardingStep::drivesSelection(), "DriveSelectionViewController"},
        {OnboardingStep::synchronization(), "SynchronizationViewController"},
        {OnboardingStep::appReady(), "AppReadyViewController"},
        {OnboardingStep::login(), "LoginViewController"},
    };
    // The factory is tried on its own for every row. That covers the synchronization step too,
    // which the second loop skips.
    for (const auto &row : table) {
        const std::unique_ptr<OnboardingStepViewController> made = OnboardingViewController::makeStepScreen(
            row.step, container.flowCoordinator(), std::make_shared<SystemPlatformFeatures>(), world.container);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->objectName(), QString::fromLatin1(row.screen));
    }
    // Shown: the creation step without candidates moves on at once, so it is left out here.
    for (const auto &row : table) {
        if (row.step == OnboardingStep::synchronization())
            continue;
        // A QPointer turns null when its widget is destroyed, so it tells a deleted screen from
        // one that is merely hidden or detached.
        QPointer<OnboardingStepViewController> before = container.currentContentViewController();
        container.flowCoordinator()->navigate(row.step);
        TestSupport::drainEvents();
        EXPECT_EQ(shownScreen(container), QString::fromLatin1(row.screen));
        EXPECT_TRUE(before.isNull()) << row.screen << ": the screen before is gone";
        ASSERT_TRUE(container.currentContentViewController());
        EXPECT_EQ(container.currentContentViewController()->parentWidget(), content);
        EXPECT_EQ(container.currentContentViewController()->geometry(), content->rect());
        // Exactly one direct child means that old screens do not pile up behind the new one.
        EXPECT_EQ(content->findChildren<OnboardingStepViewController *>(QString(), Qt::FindDirectChildrenOnly).size(),
                  1);
    }

    // The same step again: a new screen all the same.
    QPointer<OnboardingStepViewController> login = container.currentContentViewController();
    // Navigating to the step already shown is not ignored: the old login screen is destroyed and
    // another takes its place.
    container.flowCoordinator()->navigate(OnboardingStep::login());
    TestSupport::drainEvents();
    EXPECT_TRUE(login.isNull());
    EXPECT_EQ(shownScreen(container), QStringLiteral("LoginViewController"));
}

TEST_F(OnboardingContainerFixture, OnlyAContainerWithoutAnInitialStepGuessesAndItInstallsItsOwnEmptyToolbar)
{
    world.cache->store(LumoraTest::usersWithDrives(1, {}, {}));
    OnboardingViewController &given = showInWindow(OnboardingStep::login());
    // User 1 is in the cache, yet the login step given by the caller wins. The stored user matters
    // only when no step is passed.
    EXPECT_FALSE(given.shouldGuessInitialStep());
    EXPECT_EQ(shownScreen(given), QStringLiteral("LoginViewController"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Welcome to Lumora"));
    // The toolbar belongs to the window, not to the container, so it is looked up there and told
    // apart by its identifier.
    Toolbar *toolbar = Toolbar::installedIn(window.get());
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(toolbar->identifier(), QString::fromLatin1(kOnboardingToolbarIdentifier));
    EXPECT_TRUE(toolbar->actions().isEmpty());
    // Empty, it takes no strip under the menu bar.
    EXPECT_FALSE(toolbar->isVisibleTo(window.get()));

    OnboardingViewController &guessing = showInWindow(std::nullopt);
    EXPECT_TRUE(guessing.shouldGuessInitialStep());
    // The guess finishes asynchronously, so the test waits for the screen. It ends on drive
    // selection because a user is stored, and that user becomes the coordinator's current one.
    ASSERT_TRUE(TestSupport::waitUntil(
        [&] { return shownScreen(guessing) == QStringLiteral("DriveSelectionViewController"); }));
    ASSERT_TRUE(guessing.flowCoordinator()->currentUser().has_value());
    EXPECT_EQ(guessing.flowCoordinator()->currentUser()->dbId, 1);
}

TEST_F(OnboardingContainerFixture, WithoutAUserTheGuessLeavesTheSignInScreen)
{
    // Nothing is stored in the cache here. The login screen is expected to stay, so there is no
    // change to wait for and draining the event loop is enough.
    OnboardingViewController &guessing = showInWindow(std::nullopt);
    TestSupport::drainEvents();
    EXPECT_EQ(shownScreen(guessing), QStringLiteral("LoginViewController"));
    EXPECT_EQ(guessing.flowCoordinator()->currentStep(), OnboardingStep::login());
}

TEST_F(OnboardingContainerFixture, TheAddAccountWindowStartsAtSignInAndEveryCloseRunsOnClose)
{
    // Closed by its onboarding's end: the main window's route stays.
    world.cache->store(LumoraTest::usersWithDrives(1, {}, {}));
    // Taken before any window opens, to be compared after each way of closing.
    const WindowRoute route = world.router->currentRoute();
    // Lives outside the inner block because both windows' callbacks capture it by reference.
    int closes = 0;
    {
        OnboardingWindowController addAccount(world.container, nullptr);
        addAccount.onClose = [&closes] { ++closes; };
        addAccount.show();
        TestSupport::drainEvents();
        EXPECT_EQ(addAccount.objectName(), QStringLiteral("OnboardingWindow"));
        EXPECT_EQ(addAccount.size(), QSize(OnboardingWindowController::kWidth, OnboardingWindowController::kHeight));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        EXPECT_EQ(addAccount.minimumSize(), addAccount.maximumSize());
        EXPECT_FALSE(addAccount.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_EQ(addAccount.windowTitle(), QStringLiteral("Welcome to Lumora"));
        OnboardingViewController *container = addAccount.contentViewController();
        ASSERT_NE(container, nullptr);
        // User 1 is stored, but this window must still begin at login, since its purpose is to
        // sign in another account.
        EXPECT_FALSE(container->shouldGuessInitialStep());
        EXPECT_EQ(shownScreen(*container), QStringLiteral("LoginViewController"));

        container->flowCoordinator()->navigate(OnboardingStep::appReady());
        // appReady is reached directly, and asking for the next step from there finishes the
        // onboarding. The call is asynchronous, so it is awaited before the window is expected to
        // be hidden.
        TestSupport::await(container->flowCoordinator()->navigateToNextStepOrFinish());
        TestSupport::drainEvents();
        EXPECT_FALSE(addAccount.isVisible());
        // One close, one callback. The window is destroyed at the end of this block, and the total
        // of 2 further down shows that destroying a closed window does not run onClose again.
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(world.router->currentRoute() == route);
    }

    // Closed by the person midway.
    OnboardingWindowController addAccount(world.container, nullptr);
    addAccount.onClose = [&closes] { ++closes; };
    addAccount.show();
    TestSupport::drainEvents();
    addAccount.close();
    // Checked without draining events: onClose runs inside close() itself, taking the count from 1
    // to 2.
    EXPECT_EQ(closes, 2);
    EXPECT_TRUE(world.router->currentRoute() == route);
}
