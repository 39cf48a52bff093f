/*
 * Shows the real onboarding widgets over fake services and checks what a user sees and can press.
 * Most tests make a coordinator at one step, hand it to a screen, show that screen and run the
 * pending events before looking at it. Permission answers, clock, engine replies and creation
 * outcomes come from the fakes, so timers and failures happen when a test says so. Pressing a
 * button goes through the screen to the coordinator, whose current step or closing count is then
 * checked. Child widgets are found by object name, so renaming one in a screen breaks these tests.
 */
#include "Lumora/UI/MainWindow/Onboarding/AppReadyViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingAnimationsView.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionInstructionCell.h"
#include "Lumora/UI/MainWindow/Onboarding/PermissionsViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/SynchronizationViewController.h"
#include "LumoraCore/Constants/URLConstants.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedAnimationView.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Images/IconCircleView.h"
#include "LumoraCoreUI/Widgets/Images/StepCircleView.h"
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "LumoraResources/Assets/AppearanceProviding.h"
#include "support/OnboardingFakes.h"
#include "support/ScriptedPlatformFeatures.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::kExtensionStep;
using LumoraTest::kFullDiskStep;

namespace OnboardingStepViewsTests {

// Searches the whole tree below the parent, not just its direct children, and gives null when no
// widget has both the name and the type. Tests that would read on from a missing widget assert the
// pointer first.
template <class T>
T *findNamed(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QString::fromLatin1(name));
}

// Keeps the coordinator beside the fakes so that a test can still read its step after handing it
// to a screen.
struct OnboardingStepViewsFixture : ::testing::Test {
    // The list holds both permission steps, then synchronisation and the closing page, and the
    // given step is only where it starts. The end of the flow raises the fixture's counter instead
    // of routing the window. A further call replaces the coordinator held in the field.
    std::shared_ptr<OnboardingFlowCoordinator> makeCoordinator(OnboardingStep step)
    {
        coordinator =
            world.makeCoordinator(QList<OnboardingStep>{kExtensionStep, kFullDiskStep,
                                                        OnboardingStep::synchronization(), OnboardingStep::appReady()},
                                  step, [this] { ++finished; });
        return coordinator;
    }

    // The fixed size makes geometry comparable before and after a change. Running the events lets
    // the layout and the first answers arrive before the test looks.
    void show(QWidget &screen)
    {
        screen.resize(720, 520);
        screen.show();
        TestSupport::drainEvents();
    }

    // Moves the fake clock, not real time; what the timers set off is then run before returning.
    void advance(std::chrono::milliseconds by)
    {
        world.clock->advance(by);
        TestSupport::drainEvents();
    }

    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
    int finished = 0;
};

} // namespace OnboardingStepViewsTests

using namespace OnboardingStepViewsTests;

// Swapping the buttons for the loading label must not shift the text above them, and must remember
// which buttons were hidden beforehand. The secondary button starts hidden for that reason and has
// to be hidden again at the end.
TEST_F(OnboardingStepViewsFixture, TheLoadingLabelTakesTheButtonsPlaceWithoutMovingAnythingAndHiddenButtonsStayHidden)
{
    OnboardingStepViewController step(MainWindowScreenServices::from(world.container), nullptr);
    step.titleLabel()->setText(QStringLiteral("Title"));
    step.descriptionLabel()->setText(QStringLiteral("A description"));
    step.primaryButton()->setText(QStringLiteral("Go"));
    step.secondaryButton()->hide();
    int pressed = 0;
    QObject::connect(step.primaryButton(), &QPushButton::clicked, [&pressed] { ++pressed; });
    show(step);

    auto *primary = findNamed<QPushButton>(step, "primaryButton");
    auto *secondary = findNamed<QPushButton>(step, "secondaryButton");
    auto *loading = findNamed<LoadingLabelView>(step, "loadingButtonsLabel");
    ASSERT_TRUE(primary && secondary && loading);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(step.stackView()->x(), OnboardingStepViewController::kLeadingMargin);
    EXPECT_GE(step.stackView()->width(), OnboardingStepViewController::kMinimumStackWidth);
    EXPECT_LE(step.stackView()->width(), OnboardingStepViewController::kMaximumStackWidth);
    // The primary button is on the right of the secondary one.
    secondary->show();
    TestSupport::drainEvents();
    EXPECT_GT(primary->x(), secondary->x());
    secondary->hide();
    TestSupport::drainEvents();

    // Taken while the primary button is showing; the same rectangles are expected with the label
    // in its place.
    const QRect title = step.titleLabel()->geometry();
    const QRect description = step.descriptionLabel()->geometry();
    const QRect stack = step.stackView()->geometry();
    step.showLoadingButtonsLabel(QStringLiteral("Working"));
    TestSupport::drainEvents();
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(loading->stringValue(), QStringLiteral("Working"));
    EXPECT_FALSE(primary->isVisible());
    EXPECT_EQ(step.titleLabel()->geometry(), title);
    EXPECT_EQ(step.descriptionLabel()->geometry(), description);
    EXPECT_EQ(step.stackView()->geometry(), stack);
    // Return presses nothing while the buttons are away.
    QTest::keyClick(&step, Qt::Key_Return);
    EXPECT_EQ(pressed, 0);

    step.hideLoadingButtonsLabel();
    TestSupport::drainEvents();
    EXPECT_FALSE(loading->isVisible());
    EXPECT_TRUE(primary->isVisible());
    // isHidden() tells whether the button itself was hidden, which is the state that has to
    // survive the loading.
    EXPECT_TRUE(secondary->isHidden());
    EXPECT_EQ(step.titleLabel()->geometry(), title);
    QTest::keyClick(&step, Qt::Key_Return);
    // Still one press in total: the Return sent during loading was dropped, not kept for later.
    EXPECT_EQ(pressed, 1);
}

// The second cell is the one that carries the state of the permission; the first stays neutral
// with its number throughout. Validation is blocked until the permission is granted, and the help
// button is offered only until then.
TEST_F(OnboardingStepViewsFixture, ThePermissionStepShowsWarningThenDoneOnTheMajorCellAndValidatesOnceGranted)
{
    // Set before the screen exists, because showing it already asks.
    world.permissions->missing = {MacOSPermission::fullDiskAccess};
    PermissionsViewController screen(makeCoordinator(kFullDiskStep), std::make_shared<SystemPlatformFeatures>(),
                                     world.container, nullptr);
    show(screen);
    ASSERT_EQ(screen.objectName(), QStringLiteral("PermissionsViewController"));
    EXPECT_EQ(screen.titleLabel()->text(), QStringLiteral("Authorize access to files"));
    auto *first = findNamed<PermissionInstructionCell>(screen, "PermissionInstructionCell_1");
    auto *major = findNamed<PermissionInstructionCell>(screen, "PermissionInstructionCell_2");
    ASSERT_TRUE(first && major);
    auto *primary = findNamed<QPushButton>(screen, "primaryButton");
    auto *secondary = findNamed<QPushButton>(screen, "secondaryButton");
    EXPECT_EQ(primary->text(), QStringLiteral("Finish installation"));
    EXPECT_EQ(secondary->text(), QStringLiteral("Need help?"));

    // The number circle first, the check mark circle second; exactly one of them is expected to
    // show in a cell.
    const auto circles = [](const PermissionInstructionCell &cell) {
        return std::pair(findNamed<StepCircleView>(cell, "stepCircleView")->isVisible(),
                         findNamed<IconCircleView>(cell, "iconCircleView")->isVisible());
    };
    // The first answer came at once: missing.
    EXPECT_EQ(major->state(), MacOSPermissionState::warning);
    EXPECT_TRUE(findNamed<QLabel>(*major, "hintLabel")->isVisible());
    EXPECT_EQ(findNamed<QLabel>(*major, "hintLabel")->text(),
              QStringLiteral("Lumora must be able to read and write your files before you continue"));
    // A warning keeps the number; only done swaps it for the check mark.
    EXPECT_EQ(circles(*major), std::pair(true, false));
    EXPECT_FALSE(primary->isEnabled());
    EXPECT_TRUE(secondary->isVisible());
    EXPECT_EQ(first->state(), MacOSPermissionState::neutral);
    EXPECT_FALSE(findNamed<QLabel>(*first, "hintLabel")->isVisible());
    EXPECT_EQ(findNamed<StepCircleView>(*first, "stepCircleView")->accessibleName(), QStringLiteral("1"));
    EXPECT_FALSE(findNamed<IconCircleView>(*major, "iconCircleView")->accessibleName().isEmpty());

    // Granted in the settings, then back in the application: asked at once, not at the tick.
    world.permissions->missing = {};
    // Counted right before the signal, so the difference of one belongs to the return to the
    // application.
    const qsizetype asked = world.permissions->asked.size();
    // Emitted by hand to stand for the user coming back from the settings. The fake clock is not
    // moved, so no tick can account for the new question.
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    TestSupport::drainEvents();
    EXPECT_EQ(world.permissions->asked.size(), asked + 1);
    EXPECT_EQ(major->state(), MacOSPermissionState::done);
    EXPECT_FALSE(findNamed<QLabel>(*major, "hintLabel")->isVisible());
    EXPECT_EQ(circles(*major), std::pair(false, true));
    EXPECT_TRUE(primary->isEnabled());
    EXPECT_FALSE(secondary->isVisible());
    EXPECT_EQ(circles(*first), std::pair(true, false));

    QTest::mouseClick(primary, Qt::LeftButton);
    // There are no candidates, so the move passes over synchronisation and lands on the closing
    // page.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));
}

// Both triggers, the timer and the return to the application, have to rest while the screen is
// hidden, and showing it again must start them anew.
TEST_F(OnboardingStepViewsFixture, HiddenThePermissionStepAsksNothingAndShownAgainAsksAtOnce)
{
    world.permissions->missing = {MacOSPermission::fullDiskAccess};
    PermissionsViewController screen(makeCoordinator(kFullDiskStep), std::make_shared<SystemPlatformFeatures>(),
                                     world.container, nullptr);
    show(screen);
    EXPECT_EQ(world.permissions->asked.size(), 1);
    screen.hide();
    TestSupport::drainEvents();
    Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    // Two seconds are enough for a tick, as the end of this test shows, so six would have brought
    // several questions had the timer kept running.
    advance(std::chrono::seconds(6));
    EXPECT_EQ(world.permissions->asked.size(), 1);

    screen.show();
    TestSupport::drainEvents();
    // The question comes with the showing itself, before the clock has moved.
    EXPECT_EQ(world.permissions->asked.size(), 2);
    advance(std::chrono::seconds(2));
    // Exactly one more: the timer runs again, and only once over.
    EXPECT_EQ(world.permissions->asked.size(), 3);
}

// The instructions name no settings pane this desktop lacks, so they hold no link that would do
// nothing, by keyboard or mouse; "Need help?" opens the help page.
TEST_F(OnboardingStepViewsFixture, TheInstructionsHoldNoDeadLinkAndHelpReachesTheOpener)
{
    // Scripted before the screen is shown, so that an install request sent on showing finds its
    // reply ready.
    world.engine->replyEmpty(RequestNum::UTILITY_INSTALL_MAC_NIMBRA_EXT);
    PermissionsViewController screen(makeCoordinator(kExtensionStep),
                                     std::make_shared<ScriptedPlatformFeatures>(true, 15), world.container, nullptr);
    show(screen);
    // Key events for a focused label need its window to be the active one.
    screen.activateWindow();
    auto *cell = findNamed<PermissionInstructionCell>(screen, "PermissionInstructionCell_1");
    ASSERT_NE(cell, nullptr);
    auto *label = findNamed<StyledTextLabel>(*cell, "titleLabel");
    EXPECT_EQ(label->styledText().plainText(),
              QStringLiteral("Enter your password when your system asks to install the Lumora Nimbra helper"));
    EXPECT_TRUE(label->styledText().links().isEmpty());

    // Tab would move on to a link if the label had one and Return would follow it; the click in
    // the middle tries the same with the mouse.
    label->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label, Qt::Key_Tab);
    QTest::keyClick(label, Qt::Key_Return);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, label->height() / 2));
    EXPECT_TRUE(world.opener->opened.isEmpty());

    QTest::mouseClick(findNamed<QPushButton>(screen, "secondaryButton"), Qt::LeftButton);
    // Comparing with a list of one address also confirms that the keys and the click above opened
    // nothing.
    EXPECT_EQ(world.opener->opened, QList<QUrl>{URLConstants::permissionsFaq(*world.settings.hosts)});
    EXPECT_EQ(findNamed<QPushButton>(screen, "primaryButton")->text(), QStringLiteral("I’ve activated Lumora"));
}

// A failed creation does not strand the user: the alert holds the flow on the synchronisation
// step, and dismissing it leads to the closing page.
TEST_F(OnboardingStepViewsFixture, ACreationFailureOpensTheAlertAndTheClosingPageFollowsItsDismissal)
{
    // The outcome, the user and the candidate must all be in place before the screen is shown,
    // since showing it starts the creation.
    world.syncCreator->outcomes.fail();
    makeCoordinator(OnboardingStep::synchronization());
    coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(1)));
    coordinator->setSynchronizations({NewSyncCandidate{SyncOrigin::storedDrive(LumoraTest::makeDrive(3, 2, 1)),
                                                       SyncRemoteFolder::lumoraRoot(),
                                                       std::nullopt,
                                                       {},
                                                       false}});
    SynchronizationViewController screen(coordinator, world.container, nullptr);
    show(screen);
    EXPECT_EQ(screen.titleLabel()->text(), QStringLiteral("Sync in progress…"));
    // Neither button is offered during the run, so the user cannot move on before it has ended.
    EXPECT_TRUE(findNamed<QPushButton>(screen, "primaryButton")->isHidden());
    EXPECT_TRUE(findNamed<QPushButton>(screen, "secondaryButton")->isHidden());

    QMessageBox *alert = nullptr;
    // The alert opens only after the failure has come back, so the lookup is repeated until it
    // finds one; the assignment keeps the pointer for the checks that follow.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return (alert = findNamed<QMessageBox>(screen, "genericErrorAlert")); }));
    EXPECT_EQ(alert->text(), QStringLiteral("An unexpected error occurred"));
    EXPECT_EQ(alert->icon(), QMessageBox::Critical);
    EXPECT_TRUE(alert->informativeText().startsWith(QStringLiteral("Please try again in a few moments.")));
    EXPECT_TRUE(coordinator->currentStep() == OnboardingStep::synchronization());
    // Shown again while the alert is up: no second run.
    screen.hide();
    screen.show();
    TestSupport::drainEvents();
    // One candidate was tried once; a second run on showing again would have made it two.
    EXPECT_EQ(world.syncCreator->outcomes.calls(), 1);

    alert->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return coordinator->currentStep() == OnboardingStep::appReady(); }));
}

// Both clicks are sent before the test runs the pending events, as in a quick double press, and
// the closing action must still run a single time.
TEST_F(OnboardingStepViewsFixture, TheClosingPageEndsTheOnboardingOnceHoweverOftenItsButtonIsPressed)
{
    AppReadyViewController screen(makeCoordinator(OnboardingStep::appReady()), world.container, nullptr);
    show(screen);
    EXPECT_EQ(screen.titleLabel()->text(), QStringLiteral("All set!"));
    auto *open = findNamed<QPushButton>(screen, "primaryButton");
    EXPECT_EQ(open->text(), QStringLiteral("Open Lumora"));
    EXPECT_EQ(open->accessibleName(), QStringLiteral("Open Lumora"));
    EXPECT_TRUE(findNamed<QPushButton>(screen, "secondaryButton")->isHidden());
    QTest::mouseClick(open, Qt::LeftButton);
    QTest::mouseClick(open, Qt::LeftButton);
    TestSupport::drainEvents();
    EXPECT_EQ(finished, 1);
}

// Six steps share four animations: login and the closing page use the loader, choosing drives and
// synchronising use the same file animation. The second half checks that a running column follows
// the coordinator.
TEST_F(OnboardingStepViewsFixture, TheAnimationColumnLoopsTheAnimationOfEachStep)
{
    EXPECT_EQ(OnboardingAnimationsView::animationOf(kExtensionStep), ThemedAnimation::permissionNimbraExtension());
    EXPECT_EQ(OnboardingAnimationsView::animationOf(kFullDiskStep), ThemedAnimation::permissionFullDiskAccess());
    EXPECT_EQ(OnboardingAnimationsView::animationOf(OnboardingStep::login()), ThemedAnimation::LumoraLoader());
    EXPECT_EQ(OnboardingAnimationsView::animationOf(OnboardingStep::drivesSelection()),
              ThemedAnimation::LumoraSynchronizeFiles());
    EXPECT_EQ(OnboardingAnimationsView::animationOf(OnboardingStep::synchronization()),
              ThemedAnimation::LumoraSynchronizeFiles());
    EXPECT_EQ(OnboardingAnimationsView::animationOf(OnboardingStep::appReady()), ThemedAnimation::LumoraLoader());

    OnboardingAnimationsView column(makeCoordinator(kExtensionStep), MainWindowScreenServices::from(world.container),
                                    nullptr);
    ThemedAnimationView *view = column.animationView();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->isAnimationPlaying(); }));
    EXPECT_EQ(view->themedAnimation(), ThemedAnimation::permissionNimbraExtension());
    EXPECT_EQ(view->loopMode(), LottieLoopMode::loop);

    // Two steps in direct succession, with no events run between them by the test: the animation
    // of the first must not end up on top of the second.
    coordinator->navigate(kFullDiskStep);
    coordinator->navigate(OnboardingStep::appReady());
    ASSERT_TRUE(TestSupport::waitUntil([&] { return view->themedAnimation() == ThemedAnimation::LumoraLoader(); }));
    // Gives a late change to the full disk animation the chance to arrive before the final state
    // is checked.
    TestSupport::drainEvents();
    EXPECT_EQ(view->themedAnimation(), ThemedAnimation::LumoraLoader());
    EXPECT_TRUE(view->isAnimationPlaying());
}

TEST_F(OnboardingStepViewsFixture, ACellSwapsItsNumberForTheCheckMarkWhenDoneAndItsHintOnlyChangesText)
{
    const MainWindowScreenServices services = MainWindowScreenServices::from(world.container);
    QWidget host;
    // The host widget is the parent and deletes the cell, so nothing here does.
    auto *cell = new PermissionInstructionCell(3, StyledText().text(QStringLiteral("Activate")), services,
                                               std::make_shared<SystemPlatformFeatures>(), &host);
    host.show();
    TestSupport::drainEvents();
    // A state maps to a colour token, and the token only becomes a colour for a given appearance;
    // resolving it with the cell's own services keeps the expectation valid in light and dark.
    const auto colorOf = [&services](MacOSPermissionState state) {
        return asColor(colorToken(state)).resolved(services.appearance->appearance());
    };
    EXPECT_EQ(cell->objectName(), QStringLiteral("PermissionInstructionCell_3"));
    EXPECT_EQ(cell->stepCircleView()->stepLabel()->text(), QStringLiteral("3"));
    EXPECT_TRUE(cell->stepCircleView()->isVisible());
    EXPECT_FALSE(cell->iconCircleView()->isVisible());
    EXPECT_FALSE(cell->hintLabel()->isVisible());
    // The disc takes the state's colour, darkened where its number would not read on it.
    EXPECT_EQ(cell->stepCircleView()->color(), readableFill(colorOf(MacOSPermissionState::neutral)));
    // Measured on the colour the label really paints with, against the disc behind it.
    EXPECT_GE(contrastRatio(cell->stepCircleView()->stepLabel()->palette().color(QPalette::WindowText),
                            cell->stepCircleView()->color()),
              4.5);

    // Goes back from done to warning and forward again, so the swap of number and check mark is
    // tested in both directions.
    for (const MacOSPermissionState state :
         {MacOSPermissionState::done, MacOSPermissionState::warning, MacOSPermissionState::done}) {
        cell->setState(state);
        const bool done = state == MacOSPermissionState::done;
        EXPECT_EQ(cell->stepCircleView()->isVisible(), !done);
        EXPECT_EQ(cell->iconCircleView()->isVisible(), done);
        EXPECT_EQ(cell->stepCircleView()->color(), readableFill(colorOf(state)));
        // The check mark circle takes the state's colour as it is, whereas the numbered disc takes
        // the readable version.
        EXPECT_EQ(cell->iconCircleView()->color(), colorOf(state));
    }

    cell->setHint(QStringLiteral("Do it first"));
    EXPECT_EQ(cell->hintLabel()->text(), QStringLiteral("Do it first"));
    // The cell was left in the done state; setting a text does not bring the label into view by
    // itself.
    EXPECT_FALSE(cell->hintLabel()->isVisible());
    // No hint clears the label, so an old text cannot reappear with a later warning.
    cell->setHint(std::nullopt);
    EXPECT_TRUE(cell->hintLabel()->text().isEmpty());
}
