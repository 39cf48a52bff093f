/*
 * Checks the home page from its rules up to the assembled page. Connection and synchronisation
 * status are reduced to one HomeState, and that state selects the greeting, animation, title and
 * button that the widgets show. Later tests click the status card, the error notice and the web
 * links, and read the outcome from the fake engine, router, opener and tracker. The page tests
 * store the user tree before they build the model and prepare the engine's answers before showing
 * the page, because showing it sends requests. Replaced widgets are watched through QPointer,
 * since some are deleted only when deferred deletions run.
 */
#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsView.h"
#include "Lumora/UI/MainWindow/Home/DriveWebShortcutsViewModel.h"
#include "Lumora/UI/MainWindow/Home/GreetingStatusView.h"
#include "Lumora/UI/MainWindow/Home/HomeView.h"
#include "Lumora/UI/MainWindow/Home/SynchroStatusView.h"
#include "Lumora/UI/MainWindow/Home/WebFolder.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/Panes/MainPanes.h"
#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGetAppStateQuery.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Utils/NetworkObserver.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Animation/LottieAnimationView.h"
#include "LumoraCoreUI/Widgets/Animation/ThemedLottieView.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Content/UserAndDriveView.h"
#include "LumoraCoreUI/Widgets/Navigation/TitledViewController.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "support/AppearancePalette.h"
#include "support/FakeNetworkPathSource.h"
#include "support/MainContentServices.h"
#include "support/PageWindow.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>

using namespace Lumora;

namespace {

// The services and the texts every home test builds on.
struct HomeWorld {
    // Order matters: the lookup is resolved from these services, and the texts are built on the
    // lookup, so each member needs the one above it.
    LumoraTest::MainContentServices services;
    std::shared_ptr<const LocalizedTextLookup> lookup = services.container().resolve<LocalizedTextLookup>();
    LumoraLocalizable texts{*lookup};

    // Joins each tracked event as category/action/name, for example homePage/click/startSync, in
    // the order recorded.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.action + u'/' + event.name;
        return names;
    }
};

// One synchronisation (id 5) of drive 40 (web id 3040), user "Ada".
LumoraTest::FakeSynchroCache::Users homeTree()
{
    // The tree is user 1, account 10, drive 40, synchronisation 5. The first name matters because
    // the greeting shows it.
    User user = LumoraTest::makeUser(1);
    user.firstName = QStringLiteral("Ada");
    Drive drive = LumoraTest::makeDrive(40, 10, 1);
    drive.synchros.set(5, LumoraTest::makeSynchro(5, 40));
    LumoraTest::FakeSynchroCache::Users users;
    users.set(1, LumoraTest::withAccounts(user, {LumoraTest::withDrives(LumoraTest::makeAccount(10, 1), {drive})}));
    return users;
}

struct HomeStateRuleCase {
    bool connected;
    UISynchroStatus::Case status;
    HomeState expected;
};

TEST(HomeStateRule, OfflineFirstThenTheStatusTable)
{
    // Without a connection the status is not considered: running and pauseAsked both give offline.
    // With one, requests still in progress (pauseAsked, stopAsked) count as loading, and error is
    // grouped with paused and stopped, so it gets the restart button too.
    const HomeStateRuleCase cases[] = {
        {true, UISynchroStatus::starting, HomeState::synchroIsRunning},
        {true, UISynchroStatus::running, HomeState::synchroIsRunning},
        {true, UISynchroStatus::idle, HomeState::synchroIsUpToDate},
        {true, UISynchroStatus::pauseAsked, HomeState::loading},
        {true, UISynchroStatus::stopAsked, HomeState::loading},
        {true, UISynchroStatus::paused, HomeState::synchroIsPaused},
        {true, UISynchroStatus::stopped, HomeState::synchroIsPaused},
        {true, UISynchroStatus::error, HomeState::synchroIsPaused},
        {false, UISynchroStatus::running, HomeState::offline},
        {false, UISynchroStatus::pauseAsked, HomeState::offline},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(int(entry.status));
        EXPECT_EQ(homeState(entry.connected, entry.status), entry.expected);
    }
}

// What one state should show; an empty button means that the card has no action to offer.
struct PresentationCase {
    HomeState state;
    const char *greeting;
    ThemedAnimation animation;
    LottieLoopMode loopMode;
    const char *title;
    std::optional<QString> button;
};

TEST(HomeStatePresentation, EachStateHasItsTextsAnimationAndButton)
{
    HomeWorld world;
    // Loading borrows the texts of the up-to-date state and differs by its looping animation and
    // by being redacted. Offline keeps the up-to-date greeting and changes only the card. The
    // checkmark is the one animation that plays once, and only paused and running have a button.
    const PresentationCase cases[] = {
        {HomeState::loading, "your files are up to date", ThemedAnimation::cloudSync(), LottieLoopMode::loop,
         "No activity in progress", std::nullopt},
        {HomeState::synchroIsUpToDate, "your files are up to date", ThemedAnimation::LumoraCheckmark(),
         LottieLoopMode::playOnce, "No activity in progress", std::nullopt},
        {HomeState::synchroIsPaused, "synchronization is paused", ThemedAnimation::cloudPause(), LottieLoopMode::loop,
         "Synchronization on pause", QStringLiteral("Restart sync")},
        {HomeState::synchroIsRunning, "your files are syncing", ThemedAnimation::cloudSync(), LottieLoopMode::loop,
         "Sync in progress", QStringLiteral("View activities")},
        {HomeState::offline, "your files are up to date", ThemedAnimation::offline(), LottieLoopMode::loop, "Offline",
         std::nullopt},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(homeStateName(entry.state).toStdString());
        const HomeStatePresentation presentation = presentationOf(entry.state, world.texts);
        EXPECT_EQ(presentation.greetingLabel, QString::fromUtf8(entry.greeting));
        EXPECT_EQ(presentation.animation, entry.animation);
        EXPECT_EQ(presentation.animationLoopMode, entry.loopMode);
        EXPECT_EQ(presentation.title, QString::fromUtf8(entry.title));
        EXPECT_EQ(presentation.buttonTitle, entry.button);
        EXPECT_EQ(isRedacted(entry.state), entry.state == HomeState::loading);
    }
}

TEST(GreetingStatusView, EmphasisesTheFirstOccurrenceOfTheLabel)
{
    HomeWorld world;
    // The name contains markup on purpose: it must appear literally in the plain text and escaped
    // in the HTML, so that a user's name cannot style the greeting. Only the status label is
    // wrapped in bold.
    GreetingStatusView greeting(QStringLiteral("syncing <b>"), HomeState::synchroIsRunning, world.texts, nullptr);
    EXPECT_EQ(greeting.greeting().plainText(), QStringLiteral("Hello syncing <b>, your files are syncing"));
    EXPECT_EQ(greeting.greeting().html(), QStringLiteral("Hello syncing &lt;b&gt;, <b>your files are syncing</b>"));
    EXPECT_FALSE(greeting.isRedacted());

    // A name that holds the label: its first occurrence is the one emphasised.
    const StyledText twice =
        GreetingStatusView::greetingText(QStringLiteral("Hello paused, paused"), QStringLiteral("paused"));
    EXPECT_EQ(twice.html(), QStringLiteral("Hello <b>paused</b>, paused"));
    // A label that does not occur in the text leaves it without emphasis.
    EXPECT_EQ(GreetingStatusView::greetingText(QStringLiteral("Hi"), QStringLiteral("x")).html(), QStringLiteral("Hi"));

    // Without a name the greeting closes up: no comma and space where the name would be.
    greeting.update(QString(), HomeState::loading);
    EXPECT_TRUE(greeting.isRedacted());
    EXPECT_EQ(greeting.greeting().plainText(), QStringLiteral("Hello your files are up to date"));
    EXPECT_EQ(greeting.greeting().html(), QStringLiteral("Hello <b>your files are up to date</b>"));
    greeting.update(QStringLiteral("Ada"), HomeState::loading);
    EXPECT_EQ(greeting.greeting().plainText(), QStringLiteral("Hello Ada, your files are up to date"));
}

TEST(GreetingStatusView, KeepsItsOwnTextsWhateverHappensToTheAccessorsItWasGiven)
{
    HomeWorld world;
    auto texts = std::make_unique<LumoraLocalizable>(*world.lookup);
    GreetingStatusView greeting(QStringLiteral("Ada"), HomeState::synchroIsRunning, *texts, nullptr);
    // Destroys the accessors while the lookup they were built on stays alive in the world. If the
    // view had kept a reference to them, the next update would read a destroyed object.
    texts.reset();
    greeting.update(QStringLiteral("Ada"), HomeState::synchroIsPaused);
    EXPECT_EQ(greeting.greeting().plainText(), QStringLiteral("Hello Ada, synchronization is paused"));
}

// One state of the card and how its button should look. The converting flag is separate from the
// state because it can be set in more than one of them.
struct StatusCardCase {
    HomeState state;
    bool converting;
    bool buttonVisible;
    bool buttonEnabled;
};

TEST(SynchroStatusView, ButtonAnimationAndPlaceholderPerState)
{
    HomeWorld world;
    // Converting disables the button only when it would restart the synchronisation. While
    // running, the same button merely opens the activities, so it stays enabled. Hidden buttons
    // are expected to be enabled as well.
    const StatusCardCase cases[] = {
        {HomeState::loading, false, false, true},        {HomeState::synchroIsUpToDate, false, false, true},
        {HomeState::synchroIsPaused, false, true, true}, {HomeState::synchroIsPaused, true, true, false},
        {HomeState::synchroIsRunning, true, true, true}, {HomeState::offline, false, false, true},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(homeStateName(entry.state).toStdString() + (entry.converting ? " converting" : ""));
        SynchroStatusView card(entry.state, 5, entry.converting, world.texts, world.services.container(), nullptr);
        card.resize(400, 400);
        // Needed for the visibility checks: isVisible() is false for a child whose parent has not
        // been shown.
        card.show();
        auto *button = card.findChild<QPushButton *>(QStringLiteral("stateButton"));
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isVisible(), entry.buttonVisible);
        // A hidden button keeps its space in the layout, so the rest of the card does not shift
        // when the state changes.
        EXPECT_TRUE(button->sizePolicy().retainSizeWhenHidden());
        EXPECT_EQ(button->isEnabled(), entry.buttonEnabled);
        // A borderless button in the primary action colour (dimmed when disabled, as the test of
        // the converting card's grab checks).
        auto *borderless = qobject_cast<BorderlessButton *>(button);
        ASSERT_TRUE(borderless);
        // The expected colour is resolved for the appearance of the button's own palette, so the
        // check holds on a light or a dark desktop.
        EXPECT_EQ(
            borderless->tintColor(),
            asColor(ColorToken::actionPrimary).resolved(PaletteAppearanceProvider::appearanceOf(button->palette())));
        const bool redacted = entry.state == HomeState::loading;
        auto *animation = card.findChild<ThemedLottieView *>(QStringLiteral("animation"));
        ASSERT_TRUE(animation);
        EXPECT_EQ(animation->isVisible(), !redacted);
        // The placeholder exists only while loading, whereas the animation widget is present in
        // every tested state and is merely hidden then.
        EXPECT_EQ(card.findChild<QWidget *>(QStringLiteral("redactedPlaceholder")) != nullptr, redacted);
        EXPECT_EQ(animation->loopMode(), presentationOf(entry.state, world.texts).animationLoopMode);
    }
}

TEST(SynchroStatusView, TheRestartButtonLooksDisabledWhileItIs)
{
    HomeWorld world;
    // Builds a new card for each image, so the two pictures differ only in the converting flag.
    // The image is returned by value and outlives its card.
    const auto buttonImage = [&](bool converting) {
        SynchroStatusView card(HomeState::synchroIsPaused, 5, converting, world.texts, world.services.container(),
                               nullptr);
        card.resize(400, 400);
        card.show();
        // Lets pending layout and paint events run, so the grab shows the button at its final
        // size.
        TestSupport::drainEvents();
        QPushButton *button = card.stateButton();
        EXPECT_EQ(button->isEnabled(), !converting);
        return button->grab().toImage();
    };
    const QImage enabled = buttonImage(false);
    const QImage disabled = buttonImage(true);
    ASSERT_EQ(enabled.size(), disabled.size());
    // The title's darkest ink: fainter when disabled.
    const auto strongestInk = [](const QImage &image, const QColor &background) {
        // Measures how far the most contrasting colour is from the background by adding the red,
        // green and blue differences. For example, black on white gives 765, and 0 means that
        // nothing was drawn.
        const QColor ink = LumoraTest::strongestInk(image, image.rect(), background);
        return std::abs(ink.red() - background.red()) + std::abs(ink.green() - background.green()) +
               std::abs(ink.blue() - background.blue());
    };
    // The corner pixel of the enabled button stands for the background of both images, so both
    // distances are measured from the same colour.
    const QColor background = enabled.pixelColor(0, 0);
    // Makes sure a title was drawn at all; with no ink in the enabled image the comparison below
    // would mean nothing.
    EXPECT_GT(strongestInk(enabled, background), 0);
    // The disabled title must lose more than a quarter of its contrast: if the enabled one
    // measures 400, the disabled one has to be under 300.
    EXPECT_LT(strongestInk(disabled, background), strongestInk(enabled, background) * 3 / 4);
}

TEST(SynchroStatusView, NewStateReplacesTheContentAndItsAnimation)
{
    HomeWorld world;
    SynchroStatusView card(HomeState::synchroIsRunning, 5, false, world.texts, world.services.container(), nullptr);
    // A QPointer becomes null when its object is destroyed, which is how the replacement is
    // detected below.
    const QPointer<ThemedLottieView> running = card.animation();
    // The state is the same and only the converting flag changes, so the animation widget must be
    // kept; a new one would start again from its first frame.
    card.update(HomeState::synchroIsRunning, 5, true);
    EXPECT_EQ(card.animation(), running.data());
    card.update(HomeState::synchroIsUpToDate, 5, false);
    // Runs the deletions queued by deleteLater, which would otherwise wait for the event loop, so
    // the next line can tell whether the old animation is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(running.isNull());
    EXPECT_EQ(card.animation()->animation(), ThemedAnimation::LumoraCheckmark());
    EXPECT_EQ(card.animation()->loopMode(), LottieLoopMode::playOnce);
}

TEST(SynchroStatusView, ResumeWithoutIdOnlyRecordsTheEvent)
{
    HomeWorld world;
    // Without a synchronisation id there is nothing to restart: the click is still recorded, but
    // no request leaves.
    SynchroStatusView card(HomeState::synchroIsPaused, std::nullopt, false, world.texts, world.services.container(),
                           nullptr);
    card.stateButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(world.events(), QStringList({"homePage/click/startSync"}));
    EXPECT_TRUE(world.services.engine->sent().isEmpty());
}

TEST(SynchroStatusView, FailedResumeIsLoggedReportedOnceAndAlerted)
{
    HomeWorld world;
    // The refusal is prepared before the click, which is what sends the request.
    world.services.engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::DataError);
    SynchroStatusView card(HomeState::synchroIsPaused, 5, false, world.texts, world.services.container(), nullptr);
    card.stateButton()->click();
    TestSupport::drainEvents();

    ASSERT_EQ(world.services.engine->sentNumbers(), QList<RequestNum>({RequestNum::SYNC_START}));
    EXPECT_EQ(world.services.engine->last().params(), QStringLiteral(R"({"syncDbId":5})"));
    const QStringList logs = world.services.reporting.logMessages();
    // Only the start of the line is compared, because the text after the colon describes the error
    // and is not what this test fixes.
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(), [](const QString &line) {
        return line.startsWith(QStringLiteral("Failed to resume synchro: "));
    })) << logs.join(u'\n').toStdString();
    EXPECT_TRUE(card.isShowingGenericError());
    ASSERT_TRUE(card.genericErrorAlert()->alert());
    EXPECT_EQ(card.genericErrorAlert()->alert()->text(), world.texts.unexpectedErrorTeachingTipTitle());
    // The error line is the one report.
    ASSERT_EQ(world.services.reporting.client->captures.size(), 1u);
    EXPECT_TRUE(world.services.reporting.client->captures.front().message.startsWith(
        QStringLiteral("Failed to resume synchro: ")));
    EXPECT_EQ(world.events(), QStringList({"homePage/click/startSync"}));

    // Dismissing the alert clears it; a second failure alerts again.
    card.genericErrorAlert()->alert()->accept();
    TestSupport::drainEvents();
    EXPECT_FALSE(card.isShowingGenericError());
    // The refusal is prepared again for the second click. The alert can come back only if
    // dismissing the first one reset the flag.
    world.services.engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::DataError);
    card.stateButton()->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(card.isShowingGenericError());
}

TEST(SynchroStatusView, RunningOpensTheActivities)
{
    HomeWorld world;
    SynchroStatusView card(HomeState::synchroIsRunning, 5, false, world.texts, world.services.container(), nullptr);
    // Events are not drained after this click, so the event and the change of route must both
    // happen while the click is being handled.
    card.stateButton()->click();
    EXPECT_EQ(world.events(), QStringList({"homePage/click/openActivity"}));
    EXPECT_EQ(world.services.router->currentPath().mainTab, MainViewTab::activities);
}

TEST(SynchroErrorsInformationBlockView, PluralTitleAndFixErrorsOpensTheList)
{
    HomeWorld world;
    // The title takes its singular or plural form from the count: 1 gives "1 sync error" and 3
    // gives "3 sync errors".
    EXPECT_EQ(SynchroErrorsInformationBlockView::title(1, world.texts).plainText(), QStringLiteral("1 sync error"));
    EXPECT_EQ(SynchroErrorsInformationBlockView::title(3, world.texts).plainText(), QStringLiteral("3 sync errors"));

    SynchroErrorsInformationBlockView block(3, world.texts, world.services.container(), nullptr);
    // Unlike the welcome notice, this one has no close button: it cannot be dismissed by hand and
    // goes away when the errors do.
    EXPECT_FALSE(block.findChild<QPushButton *>(QStringLiteral("closeButton")));
    auto *fix = block.findChild<QPushButton *>(QStringLiteral("actionButton"));
    ASSERT_TRUE(fix);
    EXPECT_EQ(fix->text(), QStringLiteral("Fix errors"));
    fix->click();
    const auto &path = world.services.router->currentPath();
    EXPECT_EQ(path.mainTab, MainViewTab::activities);
    ASSERT_FALSE(path.details.isEmpty());
    // The button pushes the error list on the activities tab, so both the tab and the last detail
    // of the route are checked.
    EXPECT_EQ(path.details.last(), MainViewDetail::errors());
}

TEST(WebFolder, SharesOfDrive42)
{
    HomeWorld world;
    EXPECT_EQ(WebFolder::sharedWithMe(world.texts).url(*world.services.settings.hosts, 42).toString(),
              QStringLiteral("https://app.lumora.example/app/drive/42/shared-with-me"));
    // The folder id is also the suffix of the link's object name, so trash is ExternalLinkButton_3
    // in the view tests.
    EXPECT_EQ(WebFolder::trash(world.texts).id, 3);
}

TEST(DriveWebShortcutsView, LinksOpenTheDrivePagesAndDoNothingWithoutADrive)
{
    HomeWorld world;
    // The view starts with neither user nor drive, which is what it shows before anything has been
    // loaded.
    DriveWebShortcutsView shortcuts(std::nullopt, std::nullopt, world.texts, world.services.container(), nullptr);
    EXPECT_EQ(shortcuts.userAndDrive()->toolTip(), QStringLiteral("Lumora "));
    EXPECT_TRUE(shortcuts.driveName()->isHidden());
    // The links look disabled, and the empty name line keeps its place so that they never move.
    shortcuts.resize(240, 500);
    shortcuts.show();
    // The position is taken while there is no drive name and compared again once there is one. The
    // window is shown first so that the layout has placed the links.
    const int favouritesWithoutDrive =
        shortcuts.findChild<ExternalLinkButton *>(QStringLiteral("ExternalLinkButton_0"))->y();
    for (int id = 0; id < 4; ++id)
        EXPECT_FALSE(
            shortcuts.findChild<ExternalLinkButton *>(QStringLiteral("ExternalLinkButton_%1").arg(id))->isEnabled());
    // QAbstractButton ignores click() on a disabled button, so this loop proves only that the
    // buttons are inert. The direct call to didTapFolder below goes past them and checks that the
    // view itself does nothing without a drive.
    for (int id = 0; id < 4; ++id)
        shortcuts.findChild<ExternalLinkButton *>(QStringLiteral("ExternalLinkButton_%1").arg(id))->click();
    shortcuts.didTapFolder(WebFolder::trash(world.texts));
    EXPECT_TRUE(world.events().isEmpty());
    EXPECT_TRUE(world.services.opener->opened.isEmpty());

    // Of the two ids, 42 is the one that must appear in the links. The last argument is the
    // colour; leaving it empty makes the badge fall back to the default drive colour.
    shortcuts.update(std::nullopt, UIDrive(40, 42, QStringLiteral("Family"), false, std::nullopt));
    EXPECT_EQ(shortcuts.userAndDrive()->toolTip(), QStringLiteral("Lumora Family"));
    // Recomputes the layout at once, so that y() is read after the name line has been filled and
    // not from the earlier pass.
    shortcuts.layout()->activate();
    EXPECT_EQ(shortcuts.findChild<ExternalLinkButton *>(QStringLiteral("ExternalLinkButton_0"))->y(),
              favouritesWithoutDrive);
    EXPECT_EQ(shortcuts.userAndDrive()->badgeColor(),
              asColor(ColorToken::driveDefaultColor).resolved(Appearance::light));
    // Buttons 1 and 3 are the shared folder and the trash. Each click must record its own event
    // and open its own page, in the same order.
    shortcuts.findChild<ExternalLinkButton *>(QStringLiteral("ExternalLinkButton_1"))->click();
    shortcuts.findChild<ExternalLinkButton *>(QStringLiteral("ExternalLinkButton_3"))->click();
    EXPECT_EQ(world.events(), QStringList({"homePage/click/openSharedWeb", "homePage/click/openTrashWeb"}));
    EXPECT_EQ(world.services.opener->opened,
              QList<QUrl>({QUrl(QStringLiteral("https://app.lumora.example/app/drive/42/shared-with-me")),
                           QUrl(QStringLiteral("https://app.lumora.example/app/drive/42/trash"))}));
}

TEST(HomeView, ShowingLoadsInfoThenTheWelcomeFlagAndTheStateFollowsTheNetwork)
{
    HomeWorld world;
    world.services.cache->store(homeTree());
    MainViewModel model(world.services.container(), nullptr);
    // Lets the model take in the stored tree before the page is built on it.
    TestSupport::drainEvents();
    // The state is shared with the fake source handed to the observer below, so the test can
    // report a network change after the source has been given away.
    auto network = std::make_shared<LumoraTest::FakeNetworkPathSource::State>();
    // Both answers are prepared before the page is shown, because showing it sends the two
    // requests: first the load of information, then the welcome flag, where "1" means that the
    // notice is wanted.
    world.services.engine->replyEmpty(RequestNum::UTILITY_ACTIVATELOADINFO);
    world.services.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{QStringLiteral("1")});
    // Publishes two errors on running synchronisation 5. The non-zero count is what brings up the
    // error notice; the same call with 0 further down removes it.
    world.services.observers.state->publish(UISynchroState(2, UISynchroStatus::running, 5, true));

    // The model is passed twice because it plays two parts: the source of the current
    // synchronisation and that of the welcome flag.
    HomeView home(model, model,
                  std::make_unique<NetworkObserver>(std::make_unique<LumoraTest::FakeNetworkPathSource>(network)),
                  world.services.container(), nullptr);
    home.resize(900, 600);
    home.show();
    TestSupport::drainEvents();

    // The order in this list is part of the check: the welcome flag is requested only after the
    // information load.
    EXPECT_EQ(world.services.engine->sentNumbers(),
              QList<RequestNum>({RequestNum::UTILITY_ACTIVATELOADINFO, RequestNum::UTILITY_GET_APPSTATE}));
    EXPECT_EQ(home.state(), HomeState::synchroIsRunning);
    ASSERT_TRUE(home.welcomeBlock());
    EXPECT_EQ(home.findChild<InformationBlockView *>(QStringLiteral("welcomeBlock")), home.welcomeBlock());
    ASSERT_TRUE(home.errorsBlock());
    // The two blocks' texts line up although only the welcome block has an icon, and neither
    // call to action is the window's default.
    const auto titleX = [&home](QWidget *block) {
        return block->findChild<QLabel *>(QStringLiteral("title"))->mapTo(&home, QPoint(0, 0)).x();
    };
    EXPECT_EQ(titleX(home.errorsBlock()), titleX(home.welcomeBlock()));
    for (const QPushButton *button : home.findChildren<QPushButton *>())
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
    EXPECT_EQ(home.greeting()->greeting().plainText(), QStringLiteral("Hello Ada, your files are syncing"));
    EXPECT_EQ(home.shortcuts()->driveName()->text(), QStringLiteral("drive 40"));

    // Reports the loss of the network while the synchronisation is still published as running, so
    // the offline state must win, both on the page and on its card.
    network->handler(NetworkPathStatus::unsatisfied);
    TestSupport::drainEvents();
    EXPECT_EQ(home.state(), HomeState::offline);
    EXPECT_EQ(home.statusCard()->state(), HomeState::offline);

    world.services.observers.state->publish(UISynchroState(0, UISynchroStatus::idle, 5, true));
    TestSupport::drainEvents();
    EXPECT_FALSE(home.errorsBlock());

    // Dismissing hides the block only once the flag reads false again.
    world.services.engine->replyEmpty(RequestNum::UTILITY_SET_APPSTATE);
    // The new answer is "0": after the dismissal is written the flag is read again, and that
    // reading is what removes the notice.
    world.services.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{QStringLiteral("0")});
    home.welcomeBlock()->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    TestSupport::drainEvents();
    EXPECT_FALSE(home.welcomeBlock());
}

TEST(HomeView, BlocksGoingAwayInTheirOwnHandlersAreDeletedLater)
{
    HomeWorld world;
    world.services.cache->store(homeTree());
    MainViewModel model(world.services.container(), nullptr);
    TestSupport::drainEvents();
    world.services.engine->replyEmpty(RequestNum::UTILITY_ACTIVATELOADINFO);
    world.services.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{QStringLiteral("1")});
    HomeView home(model, model, world.services.container(), nullptr);
    home.show();
    TestSupport::drainEvents();
    ASSERT_TRUE(home.welcomeBlock());

    // The engine answers at once: the flag reads false while the block's button still handles its click.
    world.services.engine->replyEmpty(RequestNum::UTILITY_SET_APPSTATE);
    world.services.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{QStringLiteral("0")});
    // Separates two events that must not coincide: the page letting go of the notice, and the
    // notice being destroyed.
    QPointer<InformationBlockView> block = home.welcomeBlock();
    block->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    // Events are not drained since the click, so the page must already have dropped and hidden the
    // notice. The object itself must survive, because its own button's handler is still returning
    // through it; destroying it there would leave the handler working on freed memory.
    EXPECT_FALSE(home.welcomeBlock());
    EXPECT_FALSE(block.isNull()) << "not inside its own click";
    EXPECT_FALSE(block->isVisible());
    // Now that the click is over, the queued deletion may run and the notice must really go, or
    // dismissed notices would pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(block.isNull());
}

TEST(HomeView, TheCardsShareTheRowTwoThirdsToOneThird)
{
    HomeWorld world;
    world.services.cache->store(homeTree());
    MainViewModel model(world.services.container(), nullptr);
    TestSupport::drainEvents();
    HomeView home(model, model, world.services.container(), nullptr);
    for (const int width : {900, 1260}) {
        SCOPED_TRACE(width);
        home.resize(width, 700);
        home.show();
        TestSupport::drainEvents();
        // The room left once the margin on either side is taken off. The gap between the cards is
        // subtracted in the limits below, so if 600 pixels remain the status card may take 400 and
        // the shortcuts 200.
        const int row = width - 2 * HomeView::kSpacing;
        EXPECT_LE(home.statusCard()->width(), (row - HomeView::kCardsGap) * 2 / 3);
        EXPECT_LE(home.shortcuts()->width(), (row - HomeView::kCardsGap) / 3);
        // The two limits alone would also accept cards that are far too narrow. The ratio fixes
        // the proportion, and the tolerance of 0.05 allows for widths rounded to whole pixels.
        EXPECT_NEAR(double(home.statusCard()->width()) / home.shortcuts()->width(), 2.0, 0.05);
    }
}

// At the main window's minimum size, with the sidebar at either end of its range and both notices
// shown, every link's title is shown whole across the home page's scrolling area.
TEST(HomeView, TheLinksKeepTheirWholeTitlesAtTheWindowsMinimumSize)
{
    HomeWorld world;
    world.services.cache->store(homeTree());
    MainViewModel model(world.services.container(), nullptr);
    TestSupport::drainEvents();
    world.services.engine->replyEmpty(RequestNum::UTILITY_ACTIVATELOADINFO);
    world.services.engine->reply(RequestNum::UTILITY_GET_APPSTATE, UtilityGetAppStateResponse{QStringLiteral("1")});
    // The errors published here bring up the second notice beside the welcome one, so the page is
    // tested with its fullest content.
    world.services.observers.state->publish(UISynchroState(2, UISynchroStatus::running, 5, true));
    const MainPaneServices paneServices(world.services.container());
    const MainViewDetail detail = MainViewDetail::home();
    TestSupport::PageWindow window;
    // Builds the home page through the same pane factory as the main window, so it comes inside
    // the scroll area whose viewport is measured below.
    TitledViewController *pane = window.place(makeMainPane({.container = world.services.container(),
                                                            .services = paneServices,
                                                            .currentSynchro = model,
                                                            .welcome = model,
                                                            .detail = detail,
                                                            .blockingError = std::nullopt}));
    auto *scroll = qobject_cast<QScrollArea *>(pane->contentView());
    ASSERT_NE(scroll, nullptr);
    auto *home = qobject_cast<HomeView *>(scroll->widget());
    ASSERT_NE(home, nullptr);
    window.show();
    // The two ends of the sidebar's range give the widest and the narrowest page at this window
    // size.
    for (const int sidebar : {MainViewController::sidebarMinimumWidth, MainViewController::sidebarMaximumWidth}) {
        SCOPED_TRACE(sidebar);
        // The page's share of the 800 x 550 window, under the toolbar.
        window.window()->resize(800 - sidebar, 550 - 40);
        TestSupport::drainEvents();
        // A widget's minimum width can keep a window from shrinking. Without this check the titles
        // might fit only because the page had stayed wider than asked.
        ASSERT_EQ(window.window()->width(), 800 - sidebar) << "the page did not hold the window wider";
        ASSERT_TRUE(home->welcomeBlock() && home->errorsBlock());
        const QList<ExternalLinkButton *> links = home->findChildren<ExternalLinkButton *>();
        ASSERT_EQ(links.size(), 4);
        for (const ExternalLinkButton *link : links) {
            SCOPED_TRACE(link->text().toStdString());
            const QLabel *title = link->titleLabel();
            // A label at least as wide as its size hint has room for its whole text.
            EXPECT_GE(title->width(), title->sizeHint().width());
            // Positions are measured in the viewport and not in the page, so a title that could be
            // reached only by scrolling sideways would fail one of the two checks below.
            const int left = title->mapTo(scroll->viewport(), QPoint(0, 0)).x();
            EXPECT_GE(left, 0);
            EXPECT_LE(left + title->width(), scroll->viewport()->width());
        }
    }
}

} // namespace

// The links' requests and events belong to the view model: the current drive's page opens and its
// event is recorded; without a drive, nothing.
TEST(DriveWebShortcutsViewModel, OpensTheDrivePageAndRecordsItsEventOnlyWithADrive)
{
    HomeWorld world;
    DriveWebShortcutsViewModel model(world.services.container());
    // No drive has been set yet, so the call must neither record an event nor open a page.
    model.openFolder(WebFolder::favorites(world.texts));
    EXPECT_TRUE(world.events().isEmpty());
    EXPECT_TRUE(world.services.opener->opened.isEmpty());

    // Once a drive is set, the same call works and builds the address from its web id, 42, not
    // from 40.
    model.setDrive(UIDrive(40, 42, QStringLiteral("Family"), false, std::nullopt));
    model.openFolder(WebFolder::trash(world.texts));
    EXPECT_EQ(world.events(), QStringList{"homePage/click/openTrashWeb"});
    EXPECT_EQ(world.services.opener->opened,
              QList<QUrl>{QUrl(QStringLiteral("https://app.lumora.example/app/drive/42/trash"))});
}
