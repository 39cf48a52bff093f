/*
 * Drives the widgets of the drive-picking step in a real window: the list with its cells, the two
 * buttons, the error alert and the advanced settings sheet. show() seeds the fake cache, builds
 * the coordinator and places the step; cell() and button() search under that step, so they need
 * show() first. A click travels from the cell through the list to the view model, and the tick
 * comes back as a change of the selection. Tests therefore drain events before they compare the
 * widgets with the model and with the recorded event names.
 */
#include "Lumora/UI/MainWindow/Onboarding/DriveCellView.h"
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewController.h"
#include "Lumora/UI/MainWindow/Onboarding/DriveSelectionViewModel.h"
#include "Lumora/UI/MainWindow/Onboarding/DrivesListView.h"
#include "Lumora/UI/MainWindow/Onboarding/LabeledAvatarView.h"
#include "Lumora/UI/MainWindow/Onboarding/NoDriveAvailableView.h"
#include "Lumora/UI/MainWindow/Onboarding/OnboardingFlowCoordinator.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/AvailableDriveResponse.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Images/ResizableImageView.h"
#include "LumoraCoreUI/Widgets/Labels/LoadingLabelView.h"
#include "support/OnboardingFakes.h"
#include "support/PageWindow.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace DriveSelectionViewTests {

constexpr qint32 kUser = 1;

AvailableDrive availableDrive(qint32 driveId, const QString &name)
{
    return LumoraTest::namedAvailableDrive(driveId, kUser, name);
}

// An id may stand in both lists, and its cell is then the synchronised one, as with drive 3 in the
// tests below.
LumoraTest::FakeSynchroCache::Users driveTree(const QList<AvailableDrive> &drives,
                                              const QList<qint32> &synchronized = {})
{
    return LumoraTest::usersWithDrives(kUser, drives, synchronized);
}

struct DriveSelectionViewFixture : ::testing::Test {
    // Empty replies stand ready for both requests of a reload, so one started by the step does not
    // fail and raise the alert. The drives on screen come from the cached tree, not from these
    // replies.
    DriveSelectionViewFixture()
    {
        world.engine->reply(RequestNum::USER_AVAILABLEDRIVES, DriveListResponse{});
        world.engine->reply(RequestNum::SYNC_INFOLIST, SyncInfoList{});
    }

    // Cache, coordinator and user are ready before the step is created, so its first display
    // already has the drives and the user.
    DriveSelectionViewController &show(LumoraTest::FakeSynchroCache::Users tree, bool withUser = true)
    {
        world.cache->store(std::move(tree));
        coordinator =
            world.makeCoordinator(QList<OnboardingStep>{OnboardingStep::login(), OnboardingStep::drivesSelection(),
                                                        OnboardingStep::synchronization(), OnboardingStep::appReady()},
                                  OnboardingStep::drivesSelection(), {});
        if (withUser)
            coordinator->setCurrentUser(UIUser(LumoraTest::makeUser(kUser)));
        step = pageWindow.place(new DriveSelectionViewController(
            coordinator, std::make_shared<SystemPlatformFeatures>(), world.container, nullptr));
        // A fixed size gives layout checks the same room each time; the test of the growing list
        // relies on three drives fitting in it.
        pageWindow.window()->resize(720, 520);
        pageWindow.show();
        TestSupport::drainEvents();
        return *step;
    }

    // Null when there is no such cell. After a list update the widget of a removed drive can still
    // be found here until it is deleted; ask drivesListView()->cell() for what the list itself
    // holds.
    DriveCellView *cell(qint64 driveId) const
    {
        return step->findChild<DriveCellView *>(QStringLiteral("DriveCellView_%1").arg(driveId));
    }
    // Finds a button by its place, not by its text: the same two buttons carry other texts and
    // actions when there are no drives.
    QPushButton *button(const char *name) const { return step->findChild<QPushButton *>(QString::fromLatin1(name)); }

    static void click(DriveCellView &target)
    {
        // On the checkbox: it takes no clicks, the cell does.
        QCheckBox *checkbox = target.findChild<QCheckBox *>(QStringLiteral("checkbox"));
        QTest::mouseClick(&target, Qt::LeftButton, {}, checkbox->geometry().center());
        TestSupport::drainEvents();
    }

    QStringList eventNames() const
    {
        QStringList names;
        for (const auto &event : world.tracker->tracked)
            names.append(event.name);
        return names;
    }

    // Members are destroyed in reverse order, so the window goes before the coordinator and the
    // fakes that its content uses.
    LumoraTest::OnboardingFakes world;
    std::shared_ptr<OnboardingFlowCoordinator> coordinator;
    // The step in a window of its own, as the main window holds it.
    TestSupport::PageWindow pageWindow;
    // A plain pointer into pageWindow: null before show(), and not to be used after
    // pageWindow.remove().
    DriveSelectionViewController *step = nullptr;
};

} // namespace DriveSelectionViewTests

using namespace DriveSelectionViewTests;

TEST_F(DriveSelectionViewFixture, AClickOnAnEnabledCellTicksThroughTheStepAndADisabledCellDoesNothing)
{
    // Drive 3 is available and synchronised at once, which gives one locked cell beside two that
    // can be ticked.
    show(driveTree({availableDrive(1, "alpha"), availableDrive(2, "beta"), availableDrive(3, "gamma")}, {3}));
    ASSERT_NE(step->findChild<DrivesListView *>(QStringLiteral("drivesListView")), nullptr);
    DriveCellView *alpha = cell(1);
    DriveCellView *gamma = cell(3);
    ASSERT_TRUE(alpha && gamma);
    EXPECT_FALSE(alpha->isTicked());
    // Advanced settings works on the ticked drives, so it stays off until there is one.
    EXPECT_FALSE(button("secondaryButton")->isEnabled());

    click(*alpha);
    EXPECT_TRUE(alpha->isTicked());
    // Checked on the model too, because a cell that only ticked itself would look right while
    // nothing was selected.
    EXPECT_EQ(step->viewModel()->selectedDrives().size(), 1);
    EXPECT_TRUE(button("primaryButton")->isEnabled());
    EXPECT_TRUE(button("secondaryButton")->isEnabled());
    click(*alpha);
    EXPECT_FALSE(alpha->isTicked());
    EXPECT_EQ(eventNames(), (QStringList{"selectDrive", "unselectDrive"}));

    // The synchronised drive: ticked, dimmed, explained, deaf to clicks and Space.
    EXPECT_TRUE(gamma->isTicked());
    EXPECT_FALSE(gamma->isCellEnabled());
    EXPECT_EQ(gamma->contentOpacity(), DriveCellView::kDisabledOpacity);
    EXPECT_EQ(gamma->toolTip(), "This Lumora is already configured.\nGo to your settings to modify it.");
    click(*gamma);
    gamma->setFocus();
    QTest::keyClick(gamma, Qt::Key_Space);
    TestSupport::drainEvents();
    EXPECT_TRUE(gamma->isTicked());
    // Still the two events from alpha: neither the click nor Space on the locked cell was
    // recorded.
    EXPECT_EQ(world.tracker->tracked.size(), 2u);
    // With a synchronised drive, Continue is there even with nothing ticked.
    EXPECT_TRUE(button("primaryButton")->isEnabled());
    EXPECT_FALSE(button("secondaryButton")->isEnabled());
}

TEST_F(DriveSelectionViewFixture, SpaceOnAFocusedCellActsAsAClickAndTheCellStaysTheSameAcrossAListUpdate)
{
    show(driveTree({availableDrive(1, "alpha"), availableDrive(2, "beta")}));
    DriveCellView *alpha = cell(1);
    ASSERT_NE(alpha, nullptr);
    alpha->setFocus();
    QTest::keyClick(alpha, Qt::Key_Space);
    TestSupport::drainEvents();
    EXPECT_TRUE(alpha->isTicked());
    EXPECT_EQ(eventNames(), QStringList{"selectDrive"});

    // One update covers three changes: drive 2 goes, drive 1 is renamed, and drive 4 arrives with
    // a name that sorts ahead of it. Alpha's cell therefore has to move from first to second
    // place.
    world.cache->publish(driveTree({availableDrive(4, "Aardvark"), availableDrive(1, "alpha renamed")}));
    ASSERT_TRUE(TestSupport::waitUntil([&] { return cell(4) != nullptr; }));
    // Compares the pointers: a cell built anew for the same drive would lose the keyboard focus.
    EXPECT_EQ(cell(1), alpha);
    EXPECT_TRUE(alpha->hasFocus());
    EXPECT_TRUE(alpha->isTicked());
    EXPECT_EQ(alpha->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), "alpha renamed");
    // The removed drive's cell leaves the list at once; its widget is deleted later.
    EXPECT_EQ(step->drivesListView()->cell(2), nullptr);
    EXPECT_EQ(step->drivesListView()->cells().size(), 2);
}

TEST_F(DriveSelectionViewFixture, ASingleDriveToAddIsTickedLockedNotDimmedAndBothButtonsAreOn)
{
    show(driveTree({availableDrive(1, "alpha")}));
    DriveCellView *alpha = cell(1);
    ASSERT_NE(alpha, nullptr);
    // With a single drive to add there is nothing to choose, so the step ticks it and locks the
    // cell. Unlike a synchronised drive, it is neither dimmed nor given a tooltip.
    EXPECT_TRUE(alpha->isTicked());
    EXPECT_FALSE(alpha->isCellEnabled());
    EXPECT_EQ(alpha->contentOpacity(), 1.0);
    EXPECT_TRUE(alpha->toolTip().isEmpty());
    EXPECT_EQ(step->viewModel()->selectedDrives().size(), 1);
    EXPECT_TRUE(button("primaryButton")->isEnabled());
    EXPECT_TRUE(button("secondaryButton")->isEnabled());
    EXPECT_EQ(button("primaryButton")->text(), "Continue");
    EXPECT_EQ(button("secondaryButton")->text(), "Advanced settings");
    EXPECT_EQ(step->findChild<LabeledAvatarView *>(QStringLiteral("labeledUserView"))->label()->text(), "user 1");
    click(*alpha);
    // Neither the automatic tick nor the click on the locked cell counts as a user's choice, so
    // nothing is recorded.
    EXPECT_TRUE(world.tracker->tracked.empty());
}

// Without a picture the user is the name alone, from the step's left edge; a picture comes in
// front of the name.
TEST_F(DriveSelectionViewFixture, AUserWithoutAPictureShowsOnlyTheName)
{
    show(driveTree({availableDrive(1, "alpha")}));
    auto *user = step->findChild<LabeledAvatarView *>(QStringLiteral("labeledUserView"));
    ASSERT_NE(user, nullptr);
    // Asks whether the picture would show inside its parent, which does not depend on the window
    // being on screen.
    EXPECT_FALSE(user->imageView()->isVisibleTo(user));
    EXPECT_EQ(user->label()->x(), 0);

    // The avatar is passed as encoded image bytes, so a small PNG is made in memory and no image
    // file is needed.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    UIUser withPicture(LumoraTest::makeUser(DriveSelectionViewTests::kUser));
    withPicture.avatarData = png;
    user->setUser(withPicture);
    TestSupport::drainEvents();
    EXPECT_TRUE(user->imageView()->isVisibleTo(user));
    // right() is the picture's last pixel column, so the name has to start beyond it. A picture 24
    // pixels wide at 0 has right() 23, and a name at 24 passes.
    EXPECT_GT(user->label()->x(), user->imageView()->geometry().right());
}

// The list takes the room the window gives it: three drives in the default window show whole,
// with no scroll bar.
TEST_F(DriveSelectionViewFixture, TheListGrowsWithTheWindow)
{
    show(driveTree({availableDrive(1, "alpha"), availableDrive(2, "beta"), availableDrive(3, "gamma")}));
    auto *scroll = step->drivesListView()->findChild<QScrollArea *>(QStringLiteral("scrollView"));
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 means there is nothing to scroll.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    for (const qint64 id : {1, 2, 3}) {
        // A cell's geometry is relative to its parent, the scrolled content. Adding the content's
        // position turns it into viewport coordinates, which the next check needs.
        const QRect shown = cell(id)->geometry().translated(scroll->widget()->pos());
        EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << id;
    }
}

TEST_F(DriveSelectionViewFixture, TheDisabledAppearanceFollowsBothFlags)
{
    show(driveTree({availableDrive(1, "alpha"), availableDrive(2, "beta")}));
    DriveCellView *alpha = cell(1);
    ASSERT_NE(alpha, nullptr);
    // Dimming and tooltip need both a disabled cell and the flag; each other combination looks
    // normal.
    const struct {
        bool enabled;
        bool showsDisabledAppearance;
        qreal opacity;
        bool tooltip;
    } cases[] = {
        {true, true, 1.0, false}, {true, false, 1.0, false}, {false, true, 0.5, true}, {false, false, 1.0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.enabled << c.showsDisabledAppearance);
        // From the third row to the fourth only this flag changes and the cell stays disabled, so
        // the opacity must go back to 1.0 without any change of the enabled state.
        alpha->setShowsDisabledAppearance(c.showsDisabledAppearance);
        alpha->setCellEnabled(c.enabled);
        EXPECT_EQ(alpha->contentOpacity(), c.opacity);
        EXPECT_EQ(!alpha->toolTip().isEmpty(), c.tooltip);
        // The checkbox follows the enabled state alone, so in the last row it is disabled although
        // the cell is not dimmed.
        EXPECT_EQ(alpha->findChild<QCheckBox *>(QStringLiteral("checkbox"))->isEnabled(), c.enabled);
    }
}

TEST_F(DriveSelectionViewFixture, TicksFollowTheSelectionsOldAndNewSetsAndLeaveTheStepsOwnTicks)
{
    // A list of its own, outside the step, so that no view model answers the clicks or changes the
    // ticks.
    DrivesListView list(MainWindowScreenServices::from(world.container), std::make_shared<SystemPlatformFeatures>(),
                        nullptr);
    QList<UIAvailableDrive> clicked;
    list.setToggleDrive([&](const UIAvailableDrive &drive, bool) { clicked.append(drive); });
    const UIAvailableDrive alpha(availableDrive(1, "alpha"));
    const UIAvailableDrive beta(availableDrive(2, "beta"));
    const UIAvailableDrive gamma(availableDrive(3, "gamma"));
    // The selection is set before any cell exists; the list has to remember it and apply it when
    // the cells are made.
    list.setSelectedDrives({alpha});
    list.setDrives({alpha, beta, gamma});
    EXPECT_TRUE(list.cells().value(1)->isTicked());
    // Ticked by the step, not by the selection.
    list.cells().value(3)->setTicked(true);

    // Only drives in the old or the new selection are touched: 1 was in the old one and loses its
    // tick, 2 is in the new one and gains it, 3 is in neither and keeps the tick set by hand.
    list.setSelectedDrives({beta});
    EXPECT_FALSE(list.cells().value(1)->isTicked());
    EXPECT_TRUE(list.cells().value(2)->isTicked());
    EXPECT_TRUE(list.cells().value(3)->isTicked());

    // A click reports the drive once and leaves the tick to the owner.
    list.resize(300, 200);
    list.show();
    TestSupport::drainEvents();
    click(*list.cells().value(1));
    EXPECT_EQ(clicked, QList<UIAvailableDrive>{alpha});
    EXPECT_FALSE(list.cells().value(1)->isTicked());

    list.setDrives({});
    EXPECT_TRUE(list.cells().isEmpty());
    // The selection outlives the emptied list, so beta's new cell starts out ticked.
    list.setDrives({beta});
    EXPECT_TRUE(list.cells().value(2)->isTicked());
}

TEST_F(DriveSelectionViewFixture, WithoutDrivesTheEmptyStateOffersTheTwoWebPages)
{
    show(driveTree({}));
    EXPECT_TRUE(step->findChild<NoDriveAvailableView *>(QStringLiteral("noDriveAvailableView"))->isVisible());
    EXPECT_FALSE(step->drivesListView()->isVisible());
    // The same two buttons now lead to web pages and are no longer Continue and Advanced settings.
    EXPECT_EQ(button("primaryButton")->text(), "Get started for free");
    EXPECT_EQ(button("secondaryButton")->text(), "View offers");
    button("primaryButton")->click();
    button("secondaryButton")->click();
    // One event for each click: the step adds none of its own to those recorded when the pages are
    // opened.
    EXPECT_EQ(eventNames(), (QStringList{"openStartFreeWeb", "openOffersWeb"}));
    ASSERT_EQ(world.opener->opened.size(), 2);
    EXPECT_EQ(world.opener->opened.at(0).path(), "/order/select/drive");
    EXPECT_EQ(world.opener->opened.at(1).fragment(), "prices");
}

TEST_F(DriveSelectionViewFixture, WhilePreparingTheCellsAreLockedAndAFailureGivesThemBackWithTheAlert)
{
    show(driveTree({availableDrive(1, "alpha"), availableDrive(2, "beta"), availableDrive(3, "gamma")}, {3}));
    click(*cell(1));
    // Holds the folder question open until the gate is resolved, and then lets it fail. The test
    // can look at the loading state in between and at the alert afterwards.
    Platform::OneShot<> gate = world.syncCreator->pathOutcomes.waitThen(true);
    button("primaryButton")->click();
    ASSERT_TRUE(TestSupport::waitUntil([&] { return step->viewModel()->isLoading(); }));
    TestSupport::drainEvents();
    EXPECT_TRUE(step->findChild<LoadingLabelView *>(QStringLiteral("loadingButtonsLabel"))->isVisible());
    EXPECT_FALSE(step->buttonsStack()->isVisible());
    // Ticked or not, both cells are locked, so the selection cannot change while it is being
    // prepared.
    EXPECT_FALSE(cell(1)->isCellEnabled());
    EXPECT_FALSE(cell(2)->isCellEnabled());

    gate.resolve();
    // The alert exists only while it is shown, so a pointer that is no longer null marks the end
    // of the failed preparation.
    ASSERT_TRUE(TestSupport::waitUntil([&] { return step->errorAlert()->alert() != nullptr; }));
    TestSupport::drainEvents();
    EXPECT_TRUE(cell(1)->isCellEnabled());
    EXPECT_TRUE(cell(2)->isCellEnabled());
    // Drive 3 stays locked because it is synchronised: the end of loading must not simply enable
    // the whole list.
    EXPECT_FALSE(cell(3)->isCellEnabled());
    EXPECT_TRUE(step->buttonsStack()->isVisible());
    EXPECT_EQ(step->errorAlert()->alert()->icon(), QMessageBox::Critical);
    EXPECT_EQ(eventNames(), (QStringList{"selectDrive", "confirm"}));
    step->errorAlert()->alert()->accept();
    TestSupport::drainEvents();
    // Closing the alert has to lower the model's flag too, or the model would still report an
    // error that is no longer on screen.
    EXPECT_FALSE(step->viewModel()->isShowingError());
}

TEST_F(DriveSelectionViewFixture, AdvancedSettingsShowsTheTickedDrivesByNameStoresWhatIsConfirmedAndNeedsAUser)
{
    show(driveTree({availableDrive(1, "beta"), availableDrive(2, "Alpha"), availableDrive(3, "gamma")}));
    click(*cell(1));
    click(*cell(2));
    button("secondaryButton")->click();
    TestSupport::drainEvents();
    // The sheet may be deleted when it closes. The guarded pointer then turns null, and the check
    // after the confirmation accepts either a deleted or a hidden sheet.
    QPointer<SynchroConfigurationFlowViewController> sheet = step->presentedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(eventNames().last(), "openAdvancedSettings");
    SynchroConfigurationFlowViewModel &flow = sheet->flowView()->viewModel();
    QList<qint64> ids;
    for (const SynchroConfiguration &configuration : flow.configurationList())
        ids.append(configuration.id());
    // Alpha has id 2 and beta id 1, and beta was clicked first, so this order can only come from
    // the names.
    EXPECT_EQ(ids, (QList<qint64>{2, 1}));

    const QUrl custom = QUrl::fromLocalFile(QStringLiteral("/home/ada/Beta"));
    flow.updateConfiguration(1, SynchroConfiguration::LocalFolder{custom, false}, std::nullopt, false);
    // Calls the confirm handler directly with the edited list; storing the configurations in the
    // view model and closing the sheet are left to the step.
    flow.onConfirm()(flow.configurationList());
    TestSupport::drainEvents();
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    // Read by drive id. Drive 1 has had an entry since it was first listed, so the lookup finds
    // one to dereference.
    EXPECT_EQ(step->viewModel()->synchroConfigurations().constFind(1)->localFolder.url, custom);
    EXPECT_FALSE(step->viewModel()->synchroConfigurations().constFind(1)->useNimbra);

    const std::size_t events = world.tracker->tracked.size();
    // The drives stay ticked, so the missing user is what keeps the sheet from opening. The click
    // is not recorded either.
    coordinator->setCurrentUser(std::nullopt);
    button("secondaryButton")->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(!step->presentedSheet() || !step->presentedSheet()->isVisible());
    EXPECT_EQ(world.tracker->tracked.size(), events);
}

TEST_F(DriveSelectionViewFixture, TheAdvancedSettingsSheetGoesWithItsStepAndStoresNothing)
{
    show(driveTree({availableDrive(1, "beta")}));
    // A lone drive is already ticked and its cell locked, so the sheet has a drive to show
    // whatever this click does.
    click(*cell(1));
    button("secondaryButton")->click();
    TestSupport::drainEvents();
    const QPointer<SynchroConfigurationFlowViewController> sheet = step->presentedSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet is a child of the window, not of the step. Deleting the step would not take it
    // along through Qt's parent ownership, so the step has to see to it.
    EXPECT_EQ(sheet->parentWidget(), pageWindow.window());
    // Removes the step while the window stays, so a sheet that disappears here did not go with its
    // parent.
    pageWindow.remove();
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull()) << "a sheet over the window must not outlive the step it answers to";
}
