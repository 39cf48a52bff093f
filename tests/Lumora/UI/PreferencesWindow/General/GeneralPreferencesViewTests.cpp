/*
 * Checks the General preferences page at two levels: through its widgets, and then through its
 * view model alone. In both, settings are stored in a fake cache, loaded into a
 * PreferencesRepository and shown from there; a changed switch records a usage event, sends the
 * new settings and goes back to the stored value if the write is refused. The page tests also
 * follow the update states and the sheet for choosing a channel. The fakes keep lists of events,
 * writes, requests and opened addresses, which the tests compare. Replies arrive through the event
 * loop, so events are drained before results are read.
 */
#include "Lumora/UI/PreferencesWindow/Data/PreferencesRepository.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/General/DistributionChannelView.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesHelpSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesMiscSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesVersionSection.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/General/GeneralPreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementModel.h"
#include "Lumora/UI/PreferencesWindow/General/VersionManagementView.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Forms/LabeledContent.h"
#include "LumoraCoreUI/Widgets/Forms/OptionPickerBase.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "LumoraResources/Symbols/LocalizedTextLookup.h"
#include "support/LogCapture.h"
#include "support/PageWindow.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace GeneralPreferencesViewTests {

// These are cast to LMC::UpdateState, here and in publishState(), so the numbers have to match
// that enum's.
constexpr qint32 kStateUpToDate = 0;
constexpr qint32 kStateChecking = 1;
constexpr qint32 kStateAvailable = 2;

// The General page over the preferences window's fakes, shown offscreen, with the stored
// settings given.
struct GeneralPageFixture : testing::Test {
    // The order matters: the settings are stored, then loaded into the repository, and only then
    // is the page built, so it fills from loaded values. A test may call this again once it has
    // removed the earlier page from pageWindow.
    void open(UIParametersInfo stored = {})
    {
        services.settingsCache->store(stored.copyToParametersInfo({}, services.container()));
        TestSupport::await(repository.refreshData());
        viewModel.startFollowing();
        view = pageWindow.place(new GeneralPreferencesView(repository, viewModel, services.container(), nullptr));
        pageWindow.window()->resize(600, 640);
        pageWindow.show();
        TestSupport::drainEvents();
        // Drops what was tracked while opening, so events() starts with the test's own actions.
        services.tracker->tracked.clear();
    }

    // A missing child fails the test with its name but doesn't stop it, and null is returned. The
    // helpers below use the result at once, so the names they pass have to exist on the page.
    template <class T>
    T *find(const QString &name) const
    {
        T *found = view->findChild<T *>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QCheckBox *toggle(const QString &row) const { return find<ToggleView>(row)->toggle(); }
    QPushButton *updateButton() const { return find<QPushButton>(QStringLiteral("buttonUpdate")); }
    QString subtitle() const { return find<QLabel>(QStringLiteral("updateSubtitle"))->text(); }
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.name;
        return names;
    }
    // The settings the engine was sent, in order.
    QList<UIParametersInfo> writes()
    {
        // An entry holds the full settings passed to the cache, not just the field that changed.
        // It is turned back into the UI type so that tests can compare UI values such as
        // notificationsState.
        QList<UIParametersInfo> sent;
        for (const ParametersInfo &info : services.settingsCache->updates)
            sent << UIParametersInfo(info, services.container());
        return sent;
    }
    void publishState(qint32 raw)
    {
        // Awaiting covers the cache's own update; the drain then lets the page react to it.
        TestSupport::await(services.updaterCache->setUpdateState(LMC::UpdateState(raw)));
        TestSupport::drainEvents();
    }
    DistributionChannelView *openSheet() const
    {
        // The result is null if no sheet is open. The section lets go of a sheet once it closes,
        // so a test calls this again for a second sheet instead of keeping the first pointer.
        find<InformationButton>(QStringLiteral("isShowingDistributionChannelSheet"))->click();
        TestSupport::drainEvents();
        return view->findChild<GeneralPreferencesVersionSection *>()->distributionChannelSheet();
    }
    static QStringList offered(DistributionChannelView *sheet)
    {
        QStringList ids;
        for (const BetaOption option : sheet->picker()->options())
            ids << option.rawValue();
        return ids;
    }

    // Members are destroyed in reverse order: the window with its page first, then the view model
    // and the repository, and last the services they were built on.
    LumoraTest::PreferencesWindowServices services;
    PreferencesRepository repository{services.container()};
    PreferencesViewModel viewModel{services.container()};
    // The page in a window of its own, as the preferences window holds it.
    TestSupport::PageWindow pageWindow;
    // Null until open() runs, and replaced by each later call.
    GeneralPreferencesView *view = nullptr;
};

// Starts from default settings and applies change to them, so a test names just the fields it is
// about.
UIParametersInfo storedWith(std::function<void(UIParametersInfo &)> change)
{
    UIParametersInfo info;
    change(info);
    return info;
}

TEST_F(GeneralPageFixture, TheNotificationsSwitchShowsPausesAsOnAndWritesNeverOrAlways)
{
    // A pause of one week shows as on. The first click turns the switch off and writes always; the
    // second turns it on and writes never, since the switch knows no more than on and off.
    open(storedWith([](UIParametersInfo &i) { i.notificationsState = UINotificationState::forOneWeek; }));
    ASSERT_NE(find<GeneralPreferencesMiscSection>(QStringLiteral("GeneralPreferencesMiscSection")), nullptr);
    QCheckBox *notifications = toggle(QStringLiteral("labelNotifications"));
    EXPECT_TRUE(notifications->isChecked());
    EXPECT_TRUE(writes().isEmpty());

    notifications->click();
    TestSupport::drainEvents();
    EXPECT_EQ(events(), QStringList{QStringLiteral("changeNotifications")});
    ASSERT_EQ(writes().size(), 1);
    EXPECT_EQ(writes().at(0).notificationsState, UINotificationState::always);

    notifications->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(notifications->isChecked());
    EXPECT_EQ(events().size(), 2);
    ASSERT_EQ(writes().size(), 2);
    EXPECT_EQ(writes().at(1).notificationsState, UINotificationState::never) << "the pause is not restored";
}

TEST_F(GeneralPageFixture, OpeningFillsTheSwitchesFromTheMirrorAndRecordsAndWritesNothing)
{
    // For notifications, always is the off position, so all three switches should come up
    // unchecked.
    open(storedWith([](UIParametersInfo &i) {
        i.notificationsState = UINotificationState::always;
        i.launchOnStartup = false;
        i.moveDeletedFilesToTrash = false;
    }));
    EXPECT_FALSE(toggle(QStringLiteral("labelNotifications"))->isChecked());
    EXPECT_FALSE(toggle(QStringLiteral("openLumoraAtStartupSetting"))->isChecked());
    QCheckBox *moveToTrash = toggle(QStringLiteral("moveDeletedFilesToRecycleBinSetting"));
    EXPECT_FALSE(moveToTrash->isChecked());
    EXPECT_EQ(moveToTrash->accessibleName(), QStringLiteral("Move deleted files to the computer’s recycle bin"));
    // The warning goes with the off position: it is visible while deleted files are not moved to
    // the recycle bin.
    EXPECT_TRUE(find<QLabel>(QStringLiteral("moveDeletedFilesToRecycleBinWarning"))->isVisible());
    EXPECT_TRUE(events().isEmpty());
    EXPECT_TRUE(writes().isEmpty());
}

// Both cases start with the switch on and click once, so false is the new value. A refusal brings
// true back; a write that was sent but can't be read back leaves false.
TEST_F(GeneralPageFixture, ARefusedOrSkippedWriteRecordsOnceAndPutsTheSwitchBackOnlyWhenRefused)
{
    struct Case {
        const char *name;
        std::function<void(LumoraTest::FakeSettingsCache &)> arrange;
        bool shownAfter;
    };
    const std::vector<Case> cases = {
        {"refused", [](auto &cache) { cache.updateFailure = std::make_exception_ptr(std::runtime_error("no")); }, true},
        // The engine's settings can no longer be read: the write is sent and nothing is rolled back.
        {"sent without refresh", [](auto &cache) { cache.forgetAfterUpdate = true; }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a new page, which also empties the tracked events, so the single event
        // expected below comes from this case's click.
        open(storedWith([](UIParametersInfo &i) { i.launchOnStartup = true; }));
        c.arrange(*services.settingsCache);
        QCheckBox *startup = toggle(QStringLiteral("openLumoraAtStartupSetting"));
        startup->click();
        TestSupport::drainEvents();
        EXPECT_EQ(events(), QStringList{QStringLiteral("changeAutoStart")});
        EXPECT_EQ(startup->isChecked(), c.shownAfter);
        // The services are shared by both cases. Without these resets, the refusal arranged for
        // the first case would still apply in the second.
        services.settingsCache->updateFailure = nullptr;
        services.settingsCache->forgetAfterUpdate = false;
        pageWindow.remove();
        TestSupport::drainEvents();
    }
}

TEST_F(GeneralPageFixture, ARefusedNotificationsWriteRollsBackFromTheMirror)
{
    open(storedWith([](UIParametersInfo &i) { i.notificationsState = UINotificationState::always; }));
    services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("no"));
    QCheckBox *notifications = toggle(QStringLiteral("labelNotifications"));
    ASSERT_FALSE(notifications->isChecked());
    // The stored always shows as off, so this click asks for never. The refusal leaves always in
    // the store, and the switch returns to off.
    notifications->click();
    TestSupport::drainEvents();
    EXPECT_EQ(events(), QStringList{QStringLiteral("changeNotifications")});
    EXPECT_FALSE(notifications->isChecked()) << "back to the stored state";
}

TEST_F(GeneralPageFixture, TheRowOffersTheVersionOfTheLatestFetchOnly)
{
    services.updater->state = LMC::UpdateState(kStateUpToDate);
    open();
    EXPECT_EQ(services.updater->stateRequests, 1) << "asked on show";
    EXPECT_FALSE(updateButton()->isVisible());
    EXPECT_EQ(subtitle(), QStringLiteral("The application is up to date"));

    // Coming from up to date, these two publications lead to two version fetches, numbered 0 and 1
    // in the order they started.
    publishState(kStateChecking);
    publishState(kStateAvailable);
    ASSERT_EQ(services.updater->versionFetches.size(), 2);
    EXPECT_FALSE(updateButton()->isVisible()) << "available without a version offers nothing";
    // The answers come in reverse: fetch 1 gives 3.8.0, then the older fetch 0 gives 3.7.0. The
    // row stays at 3.8.0, so what counts is when a fetch began, not when its answer arrives.
    services.updater->answerVersion(1, QStringLiteral("3.8.0"));
    services.updater->answerVersion(0, QStringLiteral("3.7.0"));
    TestSupport::drainEvents();
    EXPECT_TRUE(updateButton()->isVisible());
    EXPECT_EQ(subtitle(), QStringLiteral("Lumora 3.8.0 available"));

    publishState(kStateUpToDate);
    EXPECT_FALSE(updateButton()->isVisible());
    EXPECT_EQ(services.updater->versionFetches.size(), 2) << "up to date fetches nothing";
}

TEST_F(GeneralPageFixture, UpdateRecordsThenStartsTheInstallerAndARefusalOpensTheAlert)
{
    services.updater->state = LMC::UpdateState(kStateAvailable);
    open();
    // Opening in the available state has already started fetch 0, and the button is not offered
    // until that fetch has given a version.
    services.updater->answerVersion(0, QStringLiteral("3.8.0"));
    TestSupport::drainEvents();
    updateButton()->click();
    // No drain precedes these two checks, so the event and the request both have to be made within
    // the click itself.
    EXPECT_EQ(events(), QStringList{QStringLiteral("startUpdate")});
    EXPECT_TRUE(services.updater->sent.contains(QStringLiteral("startInstaller")));
    services.updater->failRequests();
    TestSupport::drainEvents();
    auto *alert = view->findChild<QMessageBox *>(QStringLiteral("errorStartingInstaller"));
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(), QStringLiteral("Error while trying to start the installer"));
    EXPECT_EQ(alert->buttons().size(), 1);
    VersionManagementModel &model = find<VersionManagementView>(QStringLiteral("VersionManagementView"))->model();
    EXPECT_TRUE(model.isShowingInstallerError());
    alert->accept();
    TestSupport::drainEvents();
    EXPECT_FALSE(model.isShowingInstallerError()) << "dismissing the alert clears the model's value";
}

TEST_F(GeneralPageFixture, ANonStaffUserOnInternalSeesItAndConfirmingWritesNothing)
{
    // The stored channel is internal while no user is staff. The sheet keeps internal as its value
    // even though its picker offers just doNotJoin and beta.
    open(storedWith([](UIParametersInfo &i) { i.distributionChannel = UIDistributionChannel::internal; }));
    auto *row = find<LabeledContent>(QStringLiteral("releaseChannelBeta"));
    EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("betaOption"))->text(), QStringLiteral("Internal"));
    DistributionChannelView *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->objectName(), QStringLiteral("DistributionChannelView"));
    EXPECT_EQ(sheet->betaOption(), BetaOption::internal);
    EXPECT_EQ(offered(sheet), (QStringList{QStringLiteral("doNotJoin"), QStringLiteral("beta")}));
    EXPECT_EQ(sheet->findChild<QComboBox *>()->accessibleName(), QStringLiteral("Choosing a distribution channel"));
    ASSERT_NE(sheet->findChild<OptionPickerBase *>(QStringLiteral("accessibilityBetaProgramPicker")), nullptr);

    // The selected and the stored channel are both internal, so there is nothing to write; the
    // event is recorded all the same.
    sheet->confirmButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(events(), QStringList{QStringLiteral("changeReleaseChannel")});
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(GeneralPageFixture, TheBetaSheetGoesWithItsPageAndWritesNothing)
{
    open();
    const QPointer<DistributionChannelView> sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // The sheet is a child of the window, not of the page, so Qt's parent ownership doesn't delete
    // it along with the page. It has to be closed explicitly, which the QPointer turning null
    // confirms.
    EXPECT_EQ(sheet->parentWidget(), pageWindow.window());
    pageWindow.remove();
    TestSupport::drainEvents();
    EXPECT_TRUE(sheet.isNull()) << "a sheet over the window must not outlive the page it answers to";
    EXPECT_TRUE(writes().isEmpty());
}

TEST_F(GeneralPageFixture, ChoosingBetaWritesItAndTheRowThenAsksTheUpdaterAgain)
{
    open();
    // Showing the page has already asked once, so the count is taken here and compared as a
    // difference.
    const int asked = services.updater->stateRequests;
    DistributionChannelView *sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    // The picker lists doNotJoin first and beta second, so one step down from doNotJoin selects
    // beta.
    QTest::keyClick(sheet->picker()->comboBox(), Qt::Key_Down);
    ASSERT_EQ(sheet->betaOption(), BetaOption::beta);
    // Return, sent to the sheet itself, acts as its confirm button; Escape, further down, closes
    // it without confirming.
    QTest::keyClick(sheet, Qt::Key_Return);
    TestSupport::drainEvents();
    EXPECT_FALSE(view->findChild<GeneralPreferencesVersionSection *>()->distributionChannelSheet());
    ASSERT_EQ(writes().size(), 1);
    EXPECT_EQ(writes().at(0).distributionChannel, UIDistributionChannel::beta);
    EXPECT_EQ(find<QLabel>(QStringLiteral("betaOption"))->text(), QStringLiteral("Beta"));
    EXPECT_EQ(services.updater->stateRequests, asked + 1) << "a change of channel asks again";

    sheet = openSheet();
    ASSERT_NE(sheet, nullptr);
    QTest::keyClick(sheet, Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_EQ(writes().size(), 1) << "Escape writes nothing";
}

TEST_F(GeneralPageFixture, AStaffUserAddedWhileOpenUnlocksInternalAndTestNextTime)
{
    open();
    // With no staff user the picker has two options, doNotJoin and beta. This sheet is closed
    // before the staff user arrives, so the test covers the options of a newly opened sheet, not a
    // change in an open one.
    DistributionChannelView *sheet = openSheet();
    EXPECT_EQ(offered(sheet).size(), 2);
    sheet->cancelButton()->click();
    TestSupport::drainEvents();

    Lumora::User staff = LumoraTest::makeUser(1);
    staff.isStaff = true;
    LumoraTest::FakeSynchroCache::Users users;
    users.set(1, staff);
    // The page learns of the user through viewModel, which open() has set to follow the cache.
    services.cache->publish(users);
    TestSupport::drainEvents();
    EXPECT_TRUE(view->containsStaffUser());
    EXPECT_EQ(offered(openSheet()).size(), 4);
}

TEST_F(GeneralPageFixture, SupportAndShareAnIdeaRecordBeforeOpening)
{
    open();
    QStringList seenAtOpening;
    // Copies the recorded events at the moment an address is opened; an event recorded after that
    // would be missing from the copy. The callback holds a reference to a local, so it must not
    // run once the test body has ended.
    services.opener->onOpen = [&](const QUrl &) { seenAtOpening = events(); };
    find<QPushButton>(QStringLiteral("buttonHelpdesk"))->click();
    EXPECT_EQ(seenAtOpening, QStringList{QStringLiteral("openSupportWeb")});
    find<QPushButton>(QStringLiteral("buttonFeedback"))->click();
    EXPECT_EQ(seenAtOpening, (QStringList{QStringLiteral("openSupportWeb"), QStringLiteral("openFeedbackWeb")}));
    ASSERT_EQ(services.opener->opened.size(), 2);
    EXPECT_EQ(services.opener->opened.at(1).scheme(), QStringLiteral("https"));
    find<InformationButton>(QStringLiteral("showAboutPanel"))->click();
    EXPECT_EQ(services.app->calls, QStringList{QStringLiteral("showAboutPanel")});
}

} // namespace GeneralPreferencesViewTests

// The page's writes, rollbacks and events live in its model, tested here without widgets.
namespace GeneralPreferencesViewModelTests {

struct ModelWorld {
    // The members, model included, are built before this body runs. The model therefore starts on
    // a repository with nothing loaded and gets the stored settings through the refresh.
    explicit ModelWorld(UIParametersInfo stored = {})
    {
        services.settingsCache->store(stored.copyToParametersInfo({}, services.container()));
        TestSupport::await(repository.refreshData());
        TestSupport::drainEvents();
        services.tracker->tracked.clear();
    }
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.name;
        return names;
    }

    // The order of declaration follows what depends on what: model is given repository and
    // preferences, so both have to be built before it and destroyed after it.
    LumoraTest::PreferencesWindowServices services;
    LumoraTest::LogCapture log{services.container()};
    PreferencesRepository repository{services.container()};
    PreferencesViewModel preferences{services.container()};
    GeneralPreferencesViewModel model{repository, preferences, services.container(), nullptr};
};

} // namespace GeneralPreferencesViewModelTests

using GeneralPreferencesViewModelTests::ModelWorld;

TEST(GeneralPreferencesViewModel, EachSwitchRecordsWritesAndRollsBackARefusal)
{
    // Pairs a setter with its getter by member pointer, so one loop body can test all three
    // switches. written tells whether the settings that were sent hold the switched-on value.
    struct Case {
        const char *name;
        void (GeneralPreferencesViewModel::*set)(bool);
        bool (GeneralPreferencesViewModel::*shown)() const;
        const char *event;
        std::function<bool(const UIParametersInfo &)> written;
    };
    const std::vector<Case> cases = {
        {"notifications", &GeneralPreferencesViewModel::setNotificationsEnabled,
         &GeneralPreferencesViewModel::areNotificationsEnabled, "changeNotifications",
         [](const UIParametersInfo &i) { return i.notificationsState == UINotificationState::never; }},
        {"startup", &GeneralPreferencesViewModel::setLaunchOnStartup, &GeneralPreferencesViewModel::launchOnStartup,
         "changeAutoStart", [](const UIParametersInfo &i) { return i.launchOnStartup; }},
        {"trash", &GeneralPreferencesViewModel::setMoveDeletedFilesToTrash,
         &GeneralPreferencesViewModel::moveDeletedFilesToTrash, "changeMoveToTrash",
         [](const UIParametersInfo &i) { return i.moveDeletedFilesToTrash; }},
    };
    // Each switch starts off, so that setting true is a real change; for notifications, off is the
    // state always.
    UIParametersInfo off;
    off.notificationsState = UINotificationState::always;
    off.launchOnStartup = false;
    off.moveDeletedFilesToTrash = false;
    for (const Case &c : cases) {
        // Each run gets a world of its own, so a refusal or an event can't carry over to the next
        // run.
        for (const bool refused : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (refused ? " refused" : " written"));
            ModelWorld world(off);
            ASSERT_FALSE((world.model.*c.shown)());
            int changes = 0;
            QObject::connect(&world.model, &GeneralPreferencesViewModel::changed, [&changes] { ++changes; });
            if (refused)
                world.services.settingsCache->updateFailure = std::make_exception_ptr(std::runtime_error("no"));
            (world.model.*c.set)(true);
            // Checked before draining: the setter shows the new value at once, while the write is
            // still unanswered.
            EXPECT_TRUE((world.model.*c.shown)());
            TestSupport::drainEvents();
            EXPECT_EQ(world.events(), QStringList{QString::fromLatin1(c.event)});
            // A refused write is listed as well, so the count is one in both runs.
            ASSERT_EQ(world.services.settingsCache->updates.size(), 1);
            EXPECT_TRUE(
                c.written(UIParametersInfo(world.services.settingsCache->updates.front(), world.services.container())));
            EXPECT_EQ((world.model.*c.shown)(), !refused);
            // After a refusal the value moves back without a setter being called, so changed has
            // to be emitted for a view to notice. A successful write is not required to emit it.
            EXPECT_GE(changes, refused ? 1 : 0);
        }
    }
}

TEST(GeneralPreferencesViewModel, SettingTheStoredValueRecordsAndWritesNothing)
{
    ModelWorld world;
    // Both calls pass the value already shown, so the setters have to stop before they record or
    // send anything.
    world.model.setLaunchOnStartup(world.repository.parametersInfo().launchOnStartup);
    world.model.setNotificationsEnabled(world.model.areNotificationsEnabled());
    TestSupport::drainEvents();
    EXPECT_TRUE(world.events().isEmpty());
    EXPECT_TRUE(world.services.settingsCache->updates.empty());
}

TEST(GeneralPreferencesViewModel, ConfirmingAChannelRecordsAndWritesOnlyAChange)
{
    ModelWorld world;
    // The option is derived from the stored channel, so there is nothing to write, yet the
    // confirmation is recorded. The switches differ here: setting one to its current value records
    // nothing.
    world.model.confirmDistributionChannel(BetaOption::fromChannel(world.model.storedDistributionChannel()));
    TestSupport::drainEvents();
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("changeReleaseChannel")});
    EXPECT_TRUE(world.services.settingsCache->updates.empty());

    // A real change this time: one write goes out and betaOption() follows it.
    world.model.confirmDistributionChannel(BetaOption::beta);
    TestSupport::drainEvents();
    ASSERT_EQ(world.services.settingsCache->updates.size(), 1);
    EXPECT_EQ(world.model.betaOption(), BetaOption(BetaOption::beta));
}

TEST(GeneralPreferencesViewModel, AFeedbackAddressThatIsNotOnTheWebOpensNothingAndWarns)
{
    ModelWorld world;
    // The address is well formed but its scheme is file, so checking that it parses is not enough
    // to turn it down. The event is recorded even though nothing is opened.
    world.model.openFeedbackAddress(QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(world.services.opener->opened.isEmpty());
    EXPECT_TRUE(world.log.contains(GeneralPreferencesViewModel::kInvalidFeedbackURLLine));
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("openFeedbackWeb")});
}
