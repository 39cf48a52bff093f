/*
 * These tests check the page that takes over the window when a synchronisation can't run, and the
 * drive label with its badge. BlockingWorld supplies fake services and a recording cache; a test
 * builds an error of one kind, creates the view over it, presses the action button and drains the
 * event loop. It then reads what reached the tracker, the link opener, the engine, the window
 * router and the cache. The label tests work on geometry and on pixels of the drawn widgets.
 */
#include "Lumora/Routers/OnboardingStep.h"
#include "Lumora/Services/SynchroActions.h"
#include "Lumora/UI/MainWindow/BlockingError/BlockingErrorView.h"
#include "Lumora/UI/MainWindow/BlockingError/DriveLabel.h"
#include "Lumora/UI/MainWindow/BlockingError/DriveLabelBadge.h"
#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/AppearancePalette.h"
#include "support/MainContentServices.h"
#include "support/RecordingCoherentCache.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"
#include "support/WideSvgIcon.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

using namespace Lumora;

namespace {

// Drive 40 (web id 42), synchronisation 5.
struct BlockingWorld {
    // Seeds the cache with the synchronisation and makes the container hand out this very cache.
    // Both must be done before a view is created, so that the view works on the instance the test
    // reads.
    BlockingWorld()
    {
        Synchro synchro = LumoraTest::makeSynchro(5, 40);
        // Status 4 is the value to remember here: a refused restart has to bring the cached entry
        // back to it.
        synchro.progress = SynchroProgressInfo::placeholder(LMC::SyncStatus{4});
        cache->synchros[5] = synchro;
        // The factory captures the shared pointer, so whoever resolves CoherentCache gets the same
        // object as the cache member and not a fresh one.
        services.container().store(
            QuorvantixDI::Factory::of<CoherentCache>([c = cache](const auto &, auto &) { return c; }));
    }

    // The local drive id is 40 and the web id is 42; they differ on purpose in the checks, since
    // links must use the web id. isAdmin matters to the notRenew kind, whose action changes with
    // it.
    UIBlockingError error(BlockingSynchroError kind, bool isAdmin) const
    {
        return UIBlockingError(UIDrive(40, 42, QStringLiteral("Family"), isAdmin, std::nullopt),
                               UISynchro(LumoraTest::makeSynchro(5, 40)), kind, texts);
    }
    // Joins each tracked event as category/action/name, in the order sent, so one string
    // comparison covers all three parts.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.action + u'/' + event.name;
        return names;
    }

    // The order of these members is needed: the lookup is resolved from the services, and texts
    // refers to the object that lookup keeps alive. Members are initialised in the order of
    // declaration.
    LumoraTest::MainContentServices services;
    std::shared_ptr<LumoraTest::RecordingCoherentCache> cache = std::make_shared<LumoraTest::RecordingCoherentCache>();
    std::shared_ptr<const LocalizedTextLookup> lookup = services.container().resolve<LocalizedTextLookup>();
    LumoraLocalizable texts{*lookup};
};

// One kind of error with the button state expected while synchronisation 5 is being converted.
struct EnablingCase {
    BlockingSynchroError::Case kind;
    bool isAdmin;
    bool enabledWhileConverting;
};

// A conversion disables the button only where pressing it would restart the synchronisation. Kinds
// that open a web page or the sign-in stay usable.
TEST(BlockingErrorView, ButtonFollowsTheConversionForKindsThatRestart)
{
    // notRenew appears twice because the role changes its action: an administrator is sent to the
    // shop and keeps the button, while another user can only restart and loses it during the
    // conversion.
    const EnablingCase cases[] = {
        {BlockingSynchroError::asleep, false, true},        {BlockingSynchroError::loggingError, false, true},
        {BlockingSynchroError::notRenew, true, true},       {BlockingSynchroError::notRenew, false, false},
        {BlockingSynchroError::wakingUp, false, false},     {BlockingSynchroError::maintenance, false, false},
        {BlockingSynchroError::accessDenied, false, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << int(entry.kind) << (entry.isAdmin ? " admin" : ""));
        BlockingWorld world;
        BlockingErrorView pane(world.error(entry.kind, entry.isAdmin), world.services.container(), nullptr);
        auto *button = pane.findChild<QPushButton *>(QStringLiteral("actionButton"));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isEnabled());
        // The set holds the ids of the synchronisations being converted, and 5 is the one this
        // error is about. Draining the events afterwards lets the view hear of the change.
        world.services.conversions->set({5});
        TestSupport::drainEvents();
        EXPECT_TRUE(pane.isConverting());
        EXPECT_EQ(button->isEnabled(), entry.enabledWhileConverting);
        // An empty set ends the conversion, and the button must come back without the view being
        // built again.
        world.services.conversions->set({});
        TestSupport::drainEvents();
        EXPECT_TRUE(button->isEnabled());
    }
}

// One kind of error with everything its button may cause: the tracked event, the opened link, a
// restart and a sign-in. In each row exactly one of the last three happens.
struct ActionCase {
    BlockingSynchroError::Case kind;
    bool isAdmin;
    const char *event;
    const char *opened; // empty: nothing opened
    bool restarts;
    bool signsIn;
};

// Every effect is compared as a whole list, so an extra event, link or request fails the test as
// much as a missing one.
TEST(BlockingErrorView, ActionSendsItsEventFirstThenActs)
{
    // The wakingUp kind reports under the category of the asleep page, but with the event for a
    // restart. The links end in 42, the drive's web id; a 40 there would mean that the local id
    // was used.
    const ActionCase cases[] = {
        {BlockingSynchroError::asleep, false, "asleepErrorPage/click/openRenewWeb",
         "https://app.lumora.example/app/drive/42", false, false},
        {BlockingSynchroError::wakingUp, false, "asleepErrorPage/click/startSync", "", true, false},
        {BlockingSynchroError::notRenew, true, "notRenewErrorPage/click/openRenewWeb",
         "https://shop.lumora.example/order/drive/42", false, false},
        {BlockingSynchroError::notRenew, false, "notRenewErrorPage/click/startSync", "", true, false},
        {BlockingSynchroError::maintenance, false, "maintenanceErrorPage/click/startSync", "", true, false},
        {BlockingSynchroError::accessDenied, false, "driveAccessDeniedPage/click/startSync", "", true, false},
        {BlockingSynchroError::loggingError, false, "loginErrorPage/click/openSignInWeb", "", false, true},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.event);
        BlockingWorld world;
        world.services.engine->replyEmpty(RequestNum::SYNC_START);
        std::optional<WindowRoute> route;
        const auto routes = world.services.windowRouter->currentRoutePublisher().sink(
            [&route](const WindowRoute &value) { route = value; });
        // Forgets any route delivered while subscribing, so a value found later can only come from
        // the press.
        route.reset();
        BlockingErrorView pane(world.error(entry.kind, entry.isAdmin), world.services.container(), nullptr);
        pane.actionButton()->click();
        TestSupport::drainEvents();

        EXPECT_EQ(world.events(), QStringList({QString::fromUtf8(entry.event)}));
        const QString opened = QString::fromUtf8(entry.opened);
        // An empty expected text stands for no link at all, so it is compared with an empty list
        // and not with a list holding an empty URL.
        EXPECT_EQ(world.services.opener->opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>({QUrl(opened)}));
        EXPECT_EQ(world.services.engine->sentNumbers(),
                  entry.restarts ? QList<RequestNum>({RequestNum::SYNC_START}) : QList<RequestNum>());
        EXPECT_EQ(route.has_value(), entry.signsIn);
        // Signing in again opens the onboarding at its login step, with neither a user nor a list
        // of steps preset.
        if (entry.signsIn) {
            ASSERT_TRUE(route->onboardingValues());
            EXPECT_FALSE(route->onboardingValues()->user);
            EXPECT_FALSE(route->onboardingValues()->steps);
            EXPECT_EQ(route->onboardingValues()->initialStep, OnboardingStep::login());
        }
        EXPECT_FALSE(pane.isShowingGenericError());
    }
}

// When the engine refuses the restart, the user sees the alert, one report is sent, and the cached
// status returns to its former value. The press itself is still tracked.
TEST(BlockingErrorView, RefusedRestartAlertsIsReportedOnceAndRollsTheCachedStatusBack)
{
    BlockingWorld world;
    world.services.engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::DataError);
    BlockingErrorView pane(world.error(BlockingSynchroError::maintenance, false), world.services.container(), nullptr);
    pane.actionButton()->click();
    TestSupport::drainEvents();

    EXPECT_TRUE(pane.isShowingGenericError());
    ASSERT_TRUE(pane.genericErrorAlert()->alert());
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("maintenanceErrorPage/click/startSync")});
    ASSERT_EQ(world.services.reporting.client->captures.size(), 1u);
    EXPECT_EQ(world.services.reporting.client->captures.front().message,
              QString::fromLatin1(kSynchroStartFailedReport));
    // Two writes are expected: the first stores status 1 ahead of the outcome, and the second
    // undoes it after the refusal. Without the second, the cache would go on showing a restart
    // that didn't happen.
    ASSERT_EQ(world.cache->storedSynchros.size(), 2);
    EXPECT_EQ(world.cache->storedSynchros.first().progress->syncStatus, LMC::SyncStatus{1});
    EXPECT_EQ(world.cache->synchros.at(5).progress->syncStatus, LMC::SyncStatus{4});
}

// The spinner and the subtitle exist only for the waking kind; for the asleep kind they aren't
// created at all, so the lookups return null instead of a hidden widget.
TEST(BlockingErrorView, WakingUpShowsItsTextsSpinnerAndRefresh)
{
    BlockingWorld world;
    BlockingErrorView waking(world.error(BlockingSynchroError::wakingUp, false), world.services.container(), nullptr);
    EXPECT_TRUE(waking.progressIndicator());
    EXPECT_TRUE(waking.findChild<QLabel *>(QStringLiteral("subtitle")));
    EXPECT_EQ(waking.actionButton()->text(), QStringLiteral("Refresh"));

    BlockingErrorView asleep(world.error(BlockingSynchroError::asleep, false), world.services.container(), nullptr);
    EXPECT_FALSE(asleep.progressIndicator());
    EXPECT_FALSE(asleep.findChild<QLabel *>(QStringLiteral("subtitle")));
    EXPECT_EQ(asleep.actionButton()->text(), QStringLiteral("Wake up"));
}

TEST(DriveLabel, BadgeStandsOutOfThePlateAndTheIconTakesTheDriveColour)
{
    // The same colour for both appearances, so the checks don't depend on the appearance the tests
    // run under.
    const DynamicColor red{Qt::red, Qt::red};
    DriveLabel uncoloured(UIDrive(40, 42, QStringLiteral("Family"), false, std::nullopt), QIcon(), red, red, nullptr);
    // No layout sizes this label, so it gets its preferred size before its geometry is read.
    uncoloured.resize(uncoloured.sizeHint());
    uncoloured.show();
    TestSupport::drainEvents();
    // A drive without a colour of its own falls back to the palette's highlight colour.
    EXPECT_EQ(uncoloured.iconColor(), uncoloured.palette().color(QPalette::Highlight));
    const QRect plate = uncoloured.plateRect();
    const QRect badge = uncoloured.badge()->geometry();
    EXPECT_EQ(badge.size(), QSize(36, 36));
    // Both edges come from QRect in the same way, so the difference is exactly the offset: the
    // badge sticks out by it to the right and at the top.
    EXPECT_EQ(badge.right(), plate.right() + DriveLabel::kBadgeOffset);
    EXPECT_EQ(badge.top(), plate.top() - DriveLabel::kBadgeOffset);
    // A child widget is clipped to its parent, so the label has to reserve room for the
    // overhanging badge, or its corner would be cut off.
    EXPECT_TRUE(uncoloured.rect().contains(badge));

    DriveLabel coloured(UIDrive(40, 42, QStringLiteral("Family"), false, UIHexColor{0, 128, 255}), QIcon(), red, red,
                        nullptr);
    EXPECT_EQ(coloured.iconColor(), QColor(0, 128, 255));
}

// The plate under the drive's name stands out from the page it sits on, in both appearances,
// by a boundary of 3:1 (the page and the plate once had the same colour).
TEST(DriveLabel, ThePlateStandsOutFromItsPage)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        QWidget page;
        page.setPalette(LumoraTest::fusionPalette(appearance));
        page.setAutoFillBackground(true);
        const DynamicColor red{Qt::red, Qt::red};
        // The page owns the label through the parent argument and deletes it, so nothing here
        // frees it.
        auto *label =
            new DriveLabel(UIDrive(40, 42, QStringLiteral("Family"), false, std::nullopt), QIcon(), red, red, &page);
        label->resize(label->sizeHint());
        page.resize(label->size() + QSize(20, 20));
        label->move(10, 10);
        page.show();
        TestSupport::drainEvents();
        const QImage picture = page.grab().toImage();
        // plateRect is in the label's own coordinates; adding the label's position turns it into
        // coordinates of the page picture.
        const QRect plate = label->plateRect().translated(label->pos());
        // The page is sampled four pixels to the left of the plate and the plate at its outermost
        // column, both at half height and so away from the corners. What counts is the contrast at
        // the boundary, not inside the plate.
        const QColor pageColour = picture.pixelColor(plate.left() - 4, plate.center().y());
        const QColor edge = picture.pixelColor(plate.left(), plate.center().y());
        EXPECT_GE(contrastRatio(edge, pageColour), 3.0);
    }
}

// Draws an icon four times as wide as high, which must be scaled to fit and not stretched to fill
// the square.
TEST(DriveLabel, AWideSvgBadgeKeepsItsProportions)
{
    const LumoraTest::WideSvgIcon wide;
    const DynamicColor white{Qt::white, Qt::white};
    const DynamicColor red{Qt::red, Qt::red};
    DriveLabelBadge badge(wide.icon, white, red, nullptr);
    const QImage drawn = badge.grab().toImage();
    // Rows of the 20-point icon square (8 to 27) that the icon fills at its centre column.
    int filledRows = 0;
    // Walks down the centre column and counts the icon's red pixels. The white around it is high
    // in red too, so the low green value is what tells them apart. With a side of 20, a fitted
    // icon covers 20 / 4 = 5 rows, give or take one for smoothed edges, while a stretched one
    // would cover all 20.
    for (int y = DriveLabelBadge::kPadding; y < DriveLabelBadge::kPadding + DriveLabelBadge::kIconSide; ++y) {
        const QColor pixel = drawn.pixelColor(DriveLabelBadge::kSide / 2, y);
        if (pixel.red() > 200 && pixel.green() < 80)
            ++filledRows;
    }
    EXPECT_NEAR(filledRows, DriveLabelBadge::kIconSide / 4, 1) << "fitted at its width, a quarter as high";
}

TEST(BlockingErrorView, TheActionIsTheBorderedProminentButton)
{
    BlockingWorld world;
    BlockingErrorView view(world.error(BlockingSynchroError::maintenance, false), world.services.container(), nullptr);
    view.resize(600, 500);
    view.show();
    TestSupport::drainEvents();
    // The view hands out its button under a more general type, so the cast proves which class was
    // really created; it gives null for any other button.
    auto *button = qobject_cast<BorderedProminentButton *>(view.actionButton());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->objectName(), QStringLiteral("actionButton"));
    // Samples near the left edge at half height, where the bezel is expected and not the centred
    // text.
    EXPECT_EQ(button->grab().toImage().pixelColor(4, button->height() / 2), button->bezelColor());
}

} // namespace
