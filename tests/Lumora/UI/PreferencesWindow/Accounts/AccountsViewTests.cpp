/*
 * Drives the accounts page of the preferences window through its widgets and checks what it shows,
 * records, routes and sends. A test builds a tree of users and passes it to the fixture's open(),
 * which stores it in the fake cache, starts the view model and shows the page in a window. The
 * test then clicks widgets found by object name, and feeds in later changes through the cache's
 * publish(). Results are read back from the fakes: tracked events, engine requests, router path,
 * app calls and recorded creators. Much of the page's work runs on the event loop, so a
 * drainEvents() usually stands between an action and the check of its outcome.
 */
#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsPreferencesAddAccountView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountsView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/UserHeaderCellView.h"
#include "Lumora/UI/PreferencesWindow/Accounts/UserSection.h"
#include "Lumora/UI/PreferencesWindow/Data/PreferencesViewModel.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityBestVFSQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityGoodPathNewSyncQuery.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "support/FakeSyncCreator.h"
#include "support/PageWindow.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace AccountsViewTests {

using Users = LumoraTest::FakeSynchroCache::Users;

constexpr qint32 kAccountsUser = 1;
// Rows are looked up by driveId, not by database id. The drive made with makeDrive(1, ...) has
// database id 1 and driveId 3001; the one made with 2 has driveId 3002.
constexpr qint64 kAccountsSyncedDrive = 3001;
constexpr qint64 kAccountsArchive = 3050;

// Without an account name the row hides its organization label, so pass one only when the test
// wants that label visible.
AvailableDrive accountsAvailableDrive(qint32 driveId, qint32 userDbId, const QString &name,
                                      const QString &accountName = {})
{
    AvailableDrive drive = LumoraTest::makeAvailableDrive(driveId, userDbId);
    drive.name = name;
    drive.accountName = accountName;
    return drive;
}

// A synchronisation of the drive's root.
Synchro accountsMainSynchro(qint32 dbId, qint32 driveDbId)
{
    Synchro synchro = LumoraTest::makeSynchro(dbId, driveDbId);
    // The empty target node is what makes this a main synchronisation. One that keeps the node
    // makeSynchro() gives it counts as advanced, and its drive still reads "Not synced".
    synchro.targetNodeId.clear();
    return synchro;
}

// User 1 with one synchronised drive (3001, "drive 1", account "account 10", its main
// synchronisation 11) and the Archive (3050) still to add; `extra` are more available drives of
// that user.
User accountsUser(std::initializer_list<AvailableDrive> extra = {})
{
    // The tree is built from the inside out, and the ids have to agree at each level:
    // synchronisation 11 points at drive 1, drive 1 at account 10, and account 10 at user 1.
    const Drive synced =
        LumoraTest::withSynchros(LumoraTest::makeDrive(1, 10, kAccountsUser), {accountsMainSynchro(11, 1)});
    User user =
        LumoraTest::withAccounts(LumoraTest::makeUser(kAccountsUser),
                                 {LumoraTest::withDrives(LumoraTest::makeAccount(10, kAccountsUser), {synced})});
    user.email = QStringLiteral("ada@example.org");
    // The constant is 64 bits wide to match the row lookup, while available drives are keyed by a
    // 32-bit id, hence the casts.
    user.availableDrives.set(qint32(kAccountsArchive), accountsAvailableDrive(qint32(kAccountsArchive), kAccountsUser,
                                                                              QStringLiteral("Archive")));
    for (const AvailableDrive &drive : extra)
        user.availableDrives.set(drive.driveId, drive);
    return user;
}

// Keyed by dbId, so the users passed in need different ids. An empty list gives the tree of an
// application without any user.
Users accountsTree(std::initializer_list<User> users)
{
    Users tree;
    for (const User &user : users)
        tree.set(user.dbId, user);
    return tree;
}

// Holds the fakes, the page and its window for one test. Members are destroyed in reverse order of
// declaration, so the window goes before the view model and the services that the page was built
// on; keep that order when adding members.
struct AccountsViewFixture : testing::Test {
    AccountsViewFixture()
    {
        // The configuration form asks the engine for a folder before it can be confirmed. This
        // reply supplies it, and the same path is later expected as the candidate's local folder.
        services.engine->reply(RequestNum::UTILITY_FINDGOODPATHFORNEWSYNC,
                               UtilityGoodPathNewSyncResponse{QStringLiteral("/home/ada/Archive"), {}});
        // Second question of the form: which virtual file mode to use. With this reply in place
        // the candidate is expected to have useNimbra set.
        services.engine->reply(RequestNum::UTILITY_BESTVFSAVAILABLEMODE,
                               UtilityBestVFSResponse{static_cast<LMC::VirtualFileMode>(2)});
    }

    // Call it once per test, since it replaces view. The tree is stored before the view model
    // starts following and before the page is built, so the first display already has the users;
    // no publish is needed.
    AccountsView &open(Users tree)
    {
        services.cache->store(std::move(tree));
        viewModel.startFollowing();
        // The page receives a factory rather than a creator. A call makes a new FakeSyncCreator
        // and keeps a shared reference in creators, so a test can count the creations and read
        // their candidates after the flow has ended.
        view = pageWindow.place(new AccountsView(
            viewModel, services.container(),
            [this] {
                auto creator = std::make_shared<LumoraTest::FakeSyncCreator>();
                // waitThen() returns the one-shot that releases the outcome, here a failure. The
                // flag is not reset, so a further creation in the same test would be held too and
                // would replace heldCreation.
                if (holdAndFailCreation)
                    heldCreation = creator->outcomes.waitThen(true);
                creators.push_back(creator);
                return creator;
            },
            nullptr));
        pageWindow.window()->resize(640, 520);
        pageWindow.show();
        TestSupport::drainEvents();
        // Drops whatever opening the page recorded, so that events() lists only what the test
        // itself causes.
        services.tracker->tracked.clear();
        return *view;
    }

    // Searches all descendants of the page, or of `in` when given, and returns null when nothing
    // matches. Names such as buttonEnable occur once per row, so pass the row or section to get
    // the right one.
    template <class T = QWidget>
    T *find(const QString &name, QObject *in = nullptr) const
    {
        return (in ? in : view)->findChild<T *>(name);
    }
    QPushButton *button(const QString &name, QObject *in = nullptr) const { return find<QPushButton>(name, in); }
    UserSection *section(qint64 userDbId) const
    {
        return find<UserSection>(QStringLiteral("UserSection_%1").arg(userDbId));
    }
    // Null once the row has been removed, which is how tests tell that a drive has left the page.
    AccountDriveCellView *cell(qint64 driveId) const
    {
        return find<AccountDriveCellView>(QStringLiteral("AccountDriveCellView_%1").arg(driveId));
    }
    // Joins category and name in the order recorded, for example
    // "accountsSettingsPage/disconnect", so one list comparison checks both content and order.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.name;
        return names;
    }
    // Counts requests as sent, whatever the answer: a refused sign-out still adds one.
    int requests(RequestNum num) const
    {
        int count = 0;
        for (const auto &request : services.engine->sent())
            count += request.num == num ? 1 : 0;
        return count;
    }

    // Opens the Archive's sheet and presses its confirm once the form has its folder.
    QPointer<SynchroConfigurationFlowViewController> enableAndConfirmArchive()
    {
        // The Archive's row must exist, as it is used without a null check. The drain after the
        // click lets the sheet open and the form receive its folder; without it the confirm would
        // be pressed too early.
        button(QStringLiteral("buttonEnable"), cell(kAccountsArchive))->click();
        TestSupport::drainEvents();
        // Closing may delete the sheet, so it is held and returned as a QPointer. Callers have to
        // accept both null and a hidden sheet as closed.
        QPointer<SynchroConfigurationFlowViewController> sheet = cell(kAccountsArchive)->presentedSheet();
        EXPECT_TRUE(sheet && sheet->isVisible());
        // GoogleTest's ASSERT macros work only in functions returning void, so this helper uses
        // EXPECT and guards the null pointers by hand.
        if (!sheet)
            return sheet;
        auto *confirm = sheet->findChild<QPushButton *>(QStringLiteral("buttonValidate"));
        EXPECT_TRUE(confirm && confirm->isDefault()) << "the flow's confirm is the sheet's default";
        if (confirm)
            confirm->click();
        TestSupport::drainEvents();
        return sheet;
    }

    // The alert belongs to the Archive's row, so the row must still be there. The result is null
    // as long as no error has been shown.
    QMessageBox *genericAlert() const { return cell(kAccountsArchive)->errorAlert()->alert(); }

    LumoraTest::PreferencesWindowServices services;
    // Built from services in its initializer, so services has to be declared above it.
    PreferencesViewModel viewModel{services.container()};
    // The page in a window of its own, as the preferences window holds it.
    TestSupport::PageWindow pageWindow;
    // Set by open(); the lookups above need it and must not run before.
    AccountsView *view = nullptr;
    std::vector<std::shared_ptr<LumoraTest::FakeSyncCreator>> creators;
    // The next creation waits until the test resolves heldCreation, then fails.
    bool holdAndFailCreation = false;
    // Empty until the factory has made a held creation. Calling resolve() on it lets that creation
    // end with its failure.
    std::optional<Platform::OneShot<>> heldCreation;
};

} // namespace AccountsViewTests

using namespace AccountsViewTests;

TEST_F(AccountsViewFixture, WithoutUsersOnlyTheEmptyStateShowsAndItsButtonOpensOnboardingWithoutAnEvent)
{
    open({});
    auto *empty = find<AccountsPreferencesAddAccountView>(QStringLiteral("AccountsPreferencesAddAccountView"));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(find<QLabel>(QStringLiteral("noAccountConnected"), empty)->text(), "Add an account to get started");
    EXPECT_EQ(view->findChildren<UserSection *>().size(), 0);
    EXPECT_FALSE(find(QStringLiteral("connectAccountSection"))->isVisible());

    // The empty state and connectAccountSection both contain a buttonConnectAccount, so the search
    // has to start in the one meant. This one opens onboarding without a tracked event; the other
    // one records it.
    button(QStringLiteral("buttonConnectAccount"), empty)->click();
    EXPECT_EQ(services.app->calls, QStringList{"openOnboardingWindow"});
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(AccountsViewFixture, AUserWithoutDrivesShowsHeaderAndDisconnectAndTheConnectButtonRecordsAfterOpening)
{
    // A user with neither accounts nor available drives: the section must still appear, with its
    // header and its disconnect button but no drive rows.
    User bare = LumoraTest::makeUser(2);
    bare.email = QStringLiteral("bob@example.org");
    open(accountsTree({bare}));
    UserSection *user = section(2);
    ASSERT_NE(user, nullptr);
    // The empty state stays among the page's widgets when users exist and is merely hidden, so
    // visibility is checked here rather than null.
    EXPECT_FALSE(find(QStringLiteral("AccountsPreferencesAddAccountView"))->isVisible());
    auto *header = find<UserHeaderCellView>(QStringLiteral("UserHeaderCellView"), user);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->avatarView(), nullptr) << "no avatar data: no image and no placeholder";
    EXPECT_EQ(find<QLabel>(QStringLiteral("userName"), header)->text(), "user 2");
    EXPECT_EQ(find<QLabel>(QStringLiteral("userEmail"), header)->text(), "bob@example.org");
    EXPECT_TRUE(user->findChildren<AccountDriveCellView *>().isEmpty());
    EXPECT_TRUE(button(QStringLiteral("buttonDisconnectAccount"), user)->isVisible());

    QPushButton *connect =
        button(QStringLiteral("buttonConnectAccount"), find(QStringLiteral("connectAccountSection")));
    ASSERT_TRUE(connect && connect->isVisible());
    connect->click();
    EXPECT_EQ(services.app->calls, QStringList{"openOnboardingWindow"});
    EXPECT_EQ(events(), QStringList{"accountsSettingsPage/openOnboarding"});
}

TEST_F(AccountsViewFixture, ADriveReadsSyncedOnlyWhileItHasItsMainSynchronisation)
{
    // Drive 2 (3002) has only an advanced synchronisation.
    const Synchro advanced = LumoraTest::makeSynchro(21, 2);
    User user = accountsUser();
    // Stored under database id 2, while the row is found by driveId 3002. It keeps synchronisation
    // 21, whose target node is set, and therefore starts as "Not synced".
    user.accounts.find(10)->drives.set(
        2, LumoraTest::withSynchros(LumoraTest::makeDrive(2, 10, kAccountsUser), {advanced}));
    open(accountsTree({user}));
    AccountDriveCellView *first = cell(kAccountsSyncedDrive);
    AccountDriveCellView *second = cell(3002);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->stateLabel()->text(), "Synced");
    EXPECT_EQ(second->stateLabel()->text(), "Not synced");
    EXPECT_EQ(second->stateLabel()->objectName(), "notSyncedDrive");
    EXPECT_NE(button(QStringLiteral("buttonManage"), second), nullptr)
        << "its page offers Enable and its advanced syncs";

    // The mirror follows a removal and an addition: the rows are kept and say so.
    user.accounts.find(10)->drives.find(1)->synchros.remove(11);
    // Drive 1 has lost its only synchronisation, 11, while drive 2 gains main synchronisation 22
    // beside its advanced 21. Both labels must therefore swap their texts.
    user.accounts.find(10)->drives.find(2)->synchros.set(22, accountsMainSynchro(22, 2));
    services.cache->publish(accountsTree({user}));
    TestSupport::drainEvents();
    // Comparing pointers shows that the rows were updated in place; rebuilt rows with the right
    // text would fail here.
    EXPECT_EQ(cell(kAccountsSyncedDrive), first);
    EXPECT_EQ(cell(3002), second);
    EXPECT_EQ(first->stateLabel()->text(), "Not synced");
    EXPECT_EQ(second->stateLabel()->text(), "Synced");
    // The label's object name follows the state along with its text, so a lookup by "syncedDrive"
    // or "notSyncedDrive" finds it only in the matching state.
    EXPECT_EQ(second->stateLabel()->objectName(), "syncedDrive");
}

TEST_F(AccountsViewFixture, SynchronisedAndAvailableRowsShowTheirStateAndManageOpensTheDrivePage)
{
    // Drive 3060 has the account name "Studio" and the Archive has none, which gives one row with
    // a visible organization label and one with a hidden label.
    open(accountsTree({accountsUser(
        {accountsAvailableDrive(3060, kAccountsUser, QStringLiteral("Photos"), QStringLiteral("Studio"))})}));
    AccountDriveCellView *synced = cell(kAccountsSyncedDrive);
    AccountDriveCellView *archive = cell(kAccountsArchive);
    ASSERT_TRUE(synced && archive && cell(3060));
    EXPECT_EQ(find<QLabel>(QStringLiteral("syncedDrive"), synced)->text(), "Synced");
    EXPECT_EQ(find<QLabel>(QStringLiteral("organizationName"), synced)->text(), "account 10");
    // A synchronised row has no Enable button at all, so null is expected, unlike the organization
    // label, which exists but may be hidden.
    EXPECT_EQ(button(QStringLiteral("buttonEnable"), synced), nullptr);
    EXPECT_EQ(find<QLabel>(QStringLiteral("notSyncedDrive"), archive)->text(), "Not synced");
    EXPECT_FALSE(find<QLabel>(QStringLiteral("organizationName"), archive)->isVisible()) << "no account name";
    EXPECT_TRUE(find<QLabel>(QStringLiteral("organizationName"), cell(3060))->isVisible());
    EXPECT_EQ(button(QStringLiteral("buttonEnable"), archive)->accessibleDescription(), "Archive");

    QPushButton *manage = button(QStringLiteral("buttonManage"), synced);
    EXPECT_EQ(manage->accessibleDescription(), "drive 1");
    // No drain follows: the event and the new router path must both be in place when the click
    // returns.
    manage->click();
    EXPECT_EQ(events(), QStringList{"accountsSettingsPage/openDriveSettings"});
    const PreferencesViewDetail &detail = services.preferencesRouter->currentPath().details.last();
    ASSERT_NE(detail.syncedDrive(), nullptr);
    EXPECT_EQ(detail.syncedDrive()->drive.driveId, kAccountsSyncedDrive);
    EXPECT_EQ(detail.syncedDrive()->userDbId, kAccountsUser);
    EXPECT_EQ(cell(kAccountsSyncedDrive)->presentedSheet(), nullptr) << "a synchronised row never opens the sheet";
}

TEST_F(AccountsViewFixture, EnablingCreatesTheArchiveOnItsRootThroughAFreshCreatorAndCancelCreatesNothing)
{
    open(accountsTree({accountsUser()}));
    button(QStringLiteral("buttonEnable"), cell(kAccountsArchive))->click();
    TestSupport::drainEvents();
    QPointer<SynchroConfigurationFlowViewController> cancelled = cell(kAccountsArchive)->presentedSheet();
    ASSERT_TRUE(cancelled);
    button(QStringLiteral("buttonCancel"), cancelled)->click();
    TestSupport::drainEvents();
    EXPECT_TRUE(!cancelled || !cancelled->isVisible());
    // Opening the form does not call the factory; a creator is made only after the confirm.
    EXPECT_TRUE(creators.empty());

    const QPointer<SynchroConfigurationFlowViewController> sheet = enableAndConfirmArchive();
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    EXPECT_EQ(genericAlert(), nullptr);
    ASSERT_EQ(creators.size(), 1u);
    ASSERT_EQ(creators.front()->candidates.size(), 1u);
    const NewSyncCandidate &candidate = creators.front()->candidates.front();
    ASSERT_NE(candidate.origin.availableDrive(), nullptr);
    EXPECT_EQ(candidate.origin.availableDrive()->driveId, kAccountsArchive);
    EXPECT_EQ(candidate.remoteFolder, SyncRemoteFolder::lumoraRoot());
    EXPECT_EQ(candidate.localFolder, QUrl::fromLocalFile(QStringLiteral("/home/ada/Archive")))
        << "the folder the form settled on";
    EXPECT_TRUE(candidate.blackList.isEmpty());
    EXPECT_TRUE(candidate.useNimbra);
    // The drive is looked up again by driveId 3050 and user 1 instead of being taken from the row,
    // which is why a drive gone from the cache can stop a creation.
    EXPECT_TRUE(services.cache->reads.contains(QStringLiteral("getAvailableDrive(3050, 1)")));
    EXPECT_TRUE(events().filter(QStringLiteral("accountsSettingsPage/")).isEmpty()) << "Enable records nothing";

    // Nothing was published after the first creation, so the Archive is still an available row and
    // can be confirmed again.
    enableAndConfirmArchive();
    EXPECT_EQ(creators.size(), 2u) << "each creation has its own creator";
}

TEST_F(AccountsViewFixture, ARefusedCreationClosesTheSheetBeforeTheGenericAlertOpens)
{
    open(accountsTree({accountsUser()}));
    // Must be set before the confirm, because the factory reads it when the flow asks for its
    // creator.
    holdAndFailCreation = true;
    const QPointer<SynchroConfigurationFlowViewController> sheet = enableAndConfirmArchive();
    ASSERT_TRUE(sheet && sheet->isVisible()) << "open while the engine works";

    ASSERT_TRUE(heldCreation);
    // Resolved without draining, so the checks below see the moment between the sheet closing and
    // the alert opening. A drain here would hide a wrong order.
    heldCreation->resolve();
    // The creation ends at once; the alert waits for the next turn.
    ASSERT_EQ(creators.size(), 1u);
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    EXPECT_TRUE(!genericAlert() || !genericAlert()->isVisible()) << "not over the closing sheet";
    TestSupport::drainEvents();
    QMessageBox *alert = genericAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->isVisible());
    EXPECT_EQ(alert->text(), "An unexpected error occurred");
}

TEST_F(AccountsViewFixture, ADriveNoLongerAvailableCreatesNothingClosesTheSheetAndShowsTheAlert)
{
    User user = accountsUser();
    open(accountsTree({user}));
    // The mirror loses the drive without the pane hearing of it yet.
    user.availableDrives.remove(qint32(kAccountsArchive));
    // store() changes what later reads return but tells no follower, whereas publish() would
    // remove the row. The Archive thus still offers Enable, and the lookup at the confirm finds
    // nothing.
    services.cache->store(accountsTree({user}));
    const QPointer<SynchroConfigurationFlowViewController> sheet = enableAndConfirmArchive();
    TestSupport::drainEvents();
    EXPECT_TRUE(creators.empty());
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    ASSERT_NE(genericAlert(), nullptr);
    EXPECT_TRUE(genericAlert()->isVisible());
}

TEST_F(AccountsViewFixture, KeepAccountRecordsOnlyItsEventsAndSendsNothing)
{
    open(accountsTree({accountsUser()}));
    button(QStringLiteral("buttonDisconnectAccount"), section(kAccountsUser))->click();
    TestSupport::drainEvents();
    QPointer<QMessageBox> confirmation = section(kAccountsUser)->disconnectUserAlert();
    ASSERT_TRUE(confirmation && confirmation->isVisible());
    EXPECT_EQ(confirmation->text(), "Sign out of this account?");
    EXPECT_TRUE(confirmation->informativeText().startsWith("You are about to disconnect user 1 from the application."));
    // Making Keep the escape button means that dismissing the question counts as keeping the
    // account.
    EXPECT_EQ(confirmation->escapeButton(), button(QStringLiteral("buttonKeepAccount"), confirmation));

    // Escape takes the Keep path, so cancelDisconnect must be recorded just as if the button had
    // been clicked.
    QTest::keyClick(confirmation, Qt::Key_Escape);
    TestSupport::drainEvents();
    EXPECT_TRUE(!confirmation || !confirmation->isVisible());
    EXPECT_EQ(events(), (QStringList{"accountsSettingsPage/disconnect", "accountsSettingsPage/cancelDisconnect"}));
    EXPECT_EQ(requests(RequestNum::USER_DELETE), 0);
    EXPECT_NE(section(kAccountsUser), nullptr);
}

TEST_F(AccountsViewFixture, AFailedSignOutRecordsBeforeTheRequestShowsTheAlertEachTimeAndKeepsTheUser)
{
    open(accountsTree({accountsUser()}));
    // The refusal is set once and has to hold for both attempts of the loop.
    services.engine->refuse(RequestNum::USER_DELETE, LMC::ExitCode::SystemError);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Events are cleared for each attempt, but sent requests are not, so the request count
        // below equals the attempt number: 1, then 2.
        services.tracker->tracked.clear();
        button(QStringLiteral("buttonDisconnectAccount"), section(kAccountsUser))->click();
        TestSupport::drainEvents();
        QMessageBox *confirmation = section(kAccountsUser)->disconnectUserAlert();
        ASSERT_NE(confirmation, nullptr);
        button(QStringLiteral("buttonLogOut"), confirmation)->click();
        // Read before the drain: the confirmation must be recorded during the click itself,
        // without waiting for the engine's answer.
        EXPECT_EQ(events(), (QStringList{"accountsSettingsPage/disconnect", "accountsSettingsPage/confirmDisconnect"}));
        TestSupport::drainEvents();
        EXPECT_EQ(requests(RequestNum::USER_DELETE), attempt);
        QMessageBox *alert = section(kAccountsUser)->errorAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_TRUE(alert->isVisible());
        EXPECT_EQ(alert->text(), "An error occurred while deleting your account.");
        EXPECT_EQ(alert->buttons().size(), 1);
        // Closes the alert so that the next attempt has to show it again; an alert left open would
        // make the second check pass by itself.
        alert->buttons().first()->click();
        TestSupport::drainEvents();
    }
    EXPECT_NE(section(kAccountsUser), nullptr);
}

TEST_F(AccountsViewFixture, WhileASignOutRunsDisconnectIsDisabledAndNoSecondRequestIsSent)
{
    open(accountsTree({accountsUser()}));
    services.engine->refuse(RequestNum::USER_DELETE, LMC::ExitCode::SystemError);
    // The next deletion waits at this gate and receives the refusal set above only once the gate
    // is resolved, which keeps the sign-out running in between.
    Platform::OneShot<> gate = services.engine->holdNext(RequestNum::USER_DELETE);
    QPushButton *disconnect = button(QStringLiteral("buttonDisconnectAccount"), section(kAccountsUser));
    disconnect->click();
    TestSupport::drainEvents();
    button(QStringLiteral("buttonLogOut"), section(kAccountsUser)->disconnectUserAlert())->click();
    TestSupport::drainEvents();
    EXPECT_FALSE(disconnect->isEnabled());
    // In Qt, click() on a disabled button does nothing, so this press must not reach the handler.
    disconnect->click();
    TestSupport::drainEvents();
    // The section may still hand out the earlier confirmation. Pressing its Log out button again
    // must not send a second request either.
    if (QMessageBox *again = section(kAccountsUser)->disconnectUserAlert())
        button(QStringLiteral("buttonLogOut"), again)->click();
    TestSupport::drainEvents();
    EXPECT_EQ(requests(RequestNum::USER_DELETE), 1);

    gate.resolve();
    TestSupport::drainEvents();
    ASSERT_NE(section(kAccountsUser)->errorAlert(), nullptr);
    EXPECT_TRUE(disconnect->isEnabled()) << "a refused sign-out may be tried again";
}

TEST_F(AccountsViewFixture, SigningOutTheLastUserShowsTheEmptyStateInTheSamePane)
{
    open(accountsTree({accountsUser()}));
    services.engine->replyEmpty(RequestNum::USER_DELETE);
    // Held by value, since a reference might change along with the router and make the final
    // comparison meaningless.
    const auto pathBefore = services.preferencesRouter->currentPath();
    button(QStringLiteral("buttonDisconnectAccount"), section(kAccountsUser))->click();
    TestSupport::drainEvents();
    button(QStringLiteral("buttonLogOut"), section(kAccountsUser)->disconnectUserAlert())->click();
    TestSupport::drainEvents();
    // The test publishes no new tree; the successful sign-out alone has to take the user off the
    // page.
    EXPECT_EQ(section(kAccountsUser), nullptr);
    EXPECT_TRUE(find(QStringLiteral("AccountsPreferencesAddAccountView"))->isVisible());
    EXPECT_FALSE(find(QStringLiteral("connectAccountSection"))->isVisible());
    EXPECT_EQ(services.preferencesRouter->currentPath(), pathBefore);
}

TEST_F(AccountsViewFixture, TheConfigurationSheetGoesWithItsRowAndCreatesNothing)
{
    open(accountsTree({accountsUser()}));
    button(QStringLiteral("buttonEnable"), cell(kAccountsArchive))->click();
    TestSupport::drainEvents();
    const QPointer<SynchroConfigurationFlowViewController> sheet = cell(kAccountsArchive)->presentedSheet();
    ASSERT_TRUE(sheet && sheet->isVisible());
    // The sheet's parent is the window, not the row, so Qt's deletion of children does not remove
    // it with the row. The row has to see to that itself.
    EXPECT_EQ(sheet->parentWidget(), pageWindow.window());

    services.cache->publish(accountsTree({}));
    TestSupport::drainEvents();
    ASSERT_EQ(cell(kAccountsArchive), nullptr);
    EXPECT_TRUE(sheet.isNull()) << "a sheet over the window must not outlive the row it answers to";
    EXPECT_TRUE(creators.empty());
}

TEST_F(AccountsViewFixture, AnOpenSheetAndItsRowSurviveAListChangeKeepingTheDriveId)
{
    open(accountsTree({accountsUser()}));
    UserSection *user = section(kAccountsUser);
    AccountDriveCellView *archive = cell(kAccountsArchive);
    button(QStringLiteral("buttonEnable"), archive)->click();
    TestSupport::drainEvents();
    const QPointer<SynchroConfigurationFlowViewController> sheet = archive->presentedSheet();
    ASSERT_TRUE(sheet && sheet->isVisible());

    User changed = accountsUser({accountsAvailableDrive(3070, kAccountsUser, QStringLiteral("Backups"))});
    // Same driveId, new name: set() replaces the entry made by accountsUser(). Together with the
    // new drive 3070 and the new user name, the list changes in three ways while the row's
    // identity stays.
    changed.availableDrives.set(
        qint32(kAccountsArchive),
        accountsAvailableDrive(qint32(kAccountsArchive), kAccountsUser, QStringLiteral("Archive 2024")));
    changed.name = QStringLiteral("Ada");
    services.cache->publish(accountsTree({changed}));
    TestSupport::drainEvents();

    EXPECT_EQ(section(kAccountsUser), user);
    EXPECT_EQ(cell(kAccountsArchive), archive);
    EXPECT_EQ(find<QLabel>(QStringLiteral("driveName"), archive)->text(), "Archive 2024");
    EXPECT_EQ(find<QLabel>(QStringLiteral("userName"), user)->text(), "Ada");
    EXPECT_NE(cell(3070), nullptr);
    EXPECT_TRUE(sheet && sheet->isVisible());
}

TEST_F(AccountsViewFixture, TabVisitsTheDrivesThenDisconnectThenConnectAlsoAfterADriveArrives)
{
    open(accountsTree({accountsUser()}));
    // Drive 3070 arrives after the page has been shown. Qt puts a new widget at the end of the
    // focus chain, so without a repaired tab order its button would come after the connect button.
    services.cache->publish(
        accountsTree({accountsUser({accountsAvailableDrive(3070, kAccountsUser, QStringLiteral("Backups"))})}));
    TestSupport::drainEvents();

    QWidget *first = button(QStringLiteral("buttonManage"), cell(kAccountsSyncedDrive));
    ASSERT_NE(first, nullptr);
    QStringList visited;
    QWidget *next = first;
    // The focus chain is a ring through all widgets of the window, hidden and unfocusable ones
    // included, so the walk filters and stops on returning to the first button. The limit of 10
    // names is well above the five expected.
    do {
        // Only visible buttons reachable by Tab count. A button inside a drive row gets the row's
        // name added, as in "buttonEnable@AccountDriveCellView_3050"; others keep their bare name.
        if (auto *visitedButton = qobject_cast<QPushButton *>(next);
            visitedButton && visitedButton->isVisible() && visitedButton->focusPolicy() & Qt::TabFocus)
            visited << visitedButton->objectName() +
                           (qobject_cast<AccountDriveCellView *>(visitedButton->parentWidget())
                                ? u'@' + visitedButton->parentWidget()->objectName()
                                : QString());
        next = next->nextInFocusChain();
    } while (next != first && visited.size() < 10);
    EXPECT_EQ(visited, (QStringList{"buttonManage@AccountDriveCellView_3001", "buttonEnable@AccountDriveCellView_3050",
                                    "buttonEnable@AccountDriveCellView_3070", "buttonDisconnectAccount",
                                    "buttonConnectAccount"}));
}
