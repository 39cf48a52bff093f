/*
 * Exercises the page of one synchronised drive: its main synchronisation, file mode, excluded
 * folders, links, removal and creation. Each test describes a drive as a tree of users, accounts,
 * drives and synchronisations and hands it to DrivePageWorld, which fills the fakes first and then
 * shows the page. Tests act through widgets found by object name, the view model's bindings, or a
 * new tree published by the cache. They drain events before reading what an action led to, then
 * check widgets, the view model, the router's path and the requests the engine received.
 */
#include "Lumora/UI/PreferencesWindow/PreferencesSplitViewController.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraViewModel.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowView.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewController.h"
#include "Lumora/UI/SynchroConfiguration/SynchroConfigurationFlowViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "support/FakeSyncCreator.h"
#include "support/PageWindow.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

#include <memory>

using namespace Lumora;

namespace {

constexpr qint32 kDrivePageUser = 1;
constexpr qint32 kDrivePageAccount = 2;
constexpr qint32 kDrivePageDrive = 40;
// The engine's on-demand files mode.
constexpr LMC::VirtualFileMode kDrivePageOnDemand{2};

// An empty target node id is what makes a synchronisation the main one, so the id from makeSynchro
// stays for an advanced one and is cleared for a main one. The two on-demand flags are
// independent: (6, true, false, false) gives a main synchronisation in mode 0 whose folder has no
// support for on-demand files.
Synchro drivePageSynchro(qint32 dbId, bool main, bool onDemand = true, bool supportsOnDemand = true)
{
    Synchro synchro = LumoraTest::makeSynchro(dbId, kDrivePageDrive);
    if (main)
        synchro.targetNodeId.clear();
    synchro.supportVfs = supportsOnDemand;
    synchro.virtualFileMode = onDemand ? kDrivePageOnDemand : LMC::VirtualFileMode{0};
    return synchro;
}

// The same userDbId goes into the drive, its account, the user and the key of the map, so all
// levels agree on the owner. A test can pass 3 here and another id to the page to see which of the
// two is used.
LumoraTest::FakeSynchroCache::Users drivePageTree(std::initializer_list<Synchro> synchros,
                                                  qint32 userDbId = kDrivePageUser)
{
    Drive drive =
        LumoraTest::withSynchros(LumoraTest::makeDrive(kDrivePageDrive, kDrivePageAccount, userDbId), synchros);
    LumoraTest::FakeSynchroCache::Users users;
    users.set(userDbId, LumoraTest::withAccounts(
                            LumoraTest::makeUser(userDbId),
                            {LumoraTest::withDrives(LumoraTest::makeAccount(kDrivePageAccount, userDbId), {drive})}));
    return users;
}

// The drive page in a shown window over the fakes, its drive as the mirror's snapshot holds it
// before the page is shown and the synchronisations in `converting` converting; the engine
// answers the excluded folders with `blacklist`, or refuses without one.
struct DrivePageWorld {
    // The default blacklist is an empty list, which the engine answers successfully; a refusal
    // needs std::nullopt. pageUserDbId is what the page is told, and may differ from the user in
    // the tree.
    explicit DrivePageWorld(LumoraTest::FakeSynchroCache::Users tree,
                            std::optional<QStringList> blacklist = QStringList(), qint64 pageUserDbId = kDrivePageUser,
                            QSet<qint32> converting = {})
    {
        // store() fills the snapshot without publishing. It comes before the view is built, as do
        // the conversions and the engine's answer, so that the page finds all three in its first
        // state.
        page.services.cache->store(std::move(tree));
        page.services.conversions->set(std::move(converting));
        if (blacklist)
            page.services.engine->reply(RequestNum::BLACKLISTED_NODE_LIST, BlacklistedNodeListResponse{*blacklist});
        else
            page.services.engine->refuse(RequestNum::BLACKLISTED_NODE_LIST, LMC::ExitCode::SystemError);
        page.services.preferencesRouter->setCurrentTab(PreferencesViewTab::accounts);
        // The second id is 3000 + 40 = 3040. It returns in the blacklist detail and at the end of
        // the remote link, while 40 remains the drive's database id.
        const UIDrive drive(kDrivePageDrive, 3000 + kDrivePageDrive, QStringLiteral("drive 40"), false, std::nullopt);
        page.services.preferencesRouter->append(PreferencesViewDetail::syncedLumora(drive, pageUserDbId));
        // Each call of the factory returns the same fake creator, so the test can read from
        // creator->candidates whatever the page asked to create.
        view = pageWindow.place(new SyncedLumoraView(
            page.services.container(), drive, pageUserDbId, [c = creator] { return std::shared_ptr<SyncCreator>(c); },
            nullptr));
        pageWindow.window()->resize(640, 560);
        pageWindow.show();
        TestSupport::drainEvents();
    }

    template <class W = QWidget>
    W *find(const char *name) const
    {
        return view->findChild<W *>(QString::fromLatin1(name));
    }
    bool isShown(const char *name) const
    {
        // isVisibleTo() ignores whether the window itself is on screen and looks only at hiding
        // between the widget and the view. A name that matches no widget also gives false, so a
        // negative check depends on the exact object name.
        const QWidget *widget = find(name);
        return widget && widget->isVisibleTo(view);
    }
    SyncedLumoraViewModel &model() const { return *view->viewModel(); }
    int sent(RequestNum num) const { return page.services.engine->sentNumbers().count(num); }
    bool isShowingAlert() const { return view->errorAlert()->alert() != nullptr; }
    const QList<PreferencesViewDetail> &path() const { return page.services.preferencesRouter->currentPath().details; }
    // Picks a mode in the picker and confirms it in its alert.
    void pick(UISynchroMode mode) const
    {
        auto *picker = find<SynchroModePicker>("SynchroModePicker");
        picker->radioButton(mode)->click();
        TestSupport::drainEvents();
        // A failed ASSERT returns from this helper only; the calling test records the failure and
        // carries on.
        ASSERT_NE(picker->confirmationAlert(), nullptr);
        // Uses the alert's standard Ok button if it has one, otherwise its first button, which
        // covers an alert whose buttons carry their own labels.
        picker->confirmationAlert()->button(QMessageBox::Ok)
            ? picker->confirmationAlert()->button(QMessageBox::Ok)->click()
            : picker->confirmationAlert()->buttons().constFirst()->click();
        TestSupport::drainEvents();
    }

    LumoraTest::PreferencesPageWorld page;
    std::shared_ptr<LumoraTest::FakeSyncCreator> creator = std::make_shared<LumoraTest::FakeSyncCreator>();
    // Declared after page and creator, so the window is destroyed before the fakes.
    TestSupport::PageWindow pageWindow;
    SyncedLumoraView *view;
};

} // namespace

TEST(SyncedLumoraViewTest, TheFirstSynchronisationWithoutTargetIsTheMainOneShownFromTheSnapshot)
{
    // 5 has a target and is passed over; 6 and 7 both have none, and 6 wins by coming first. Their
    // modes differ, so availableOffline below also proves that the mode was read from 6 and not
    // from 7.
    DrivePageWorld w(
        drivePageTree({drivePageSynchro(5, false), drivePageSynchro(6, true, false), drivePageSynchro(7, true, true)}));
    ASSERT_TRUE(w.model().mainSynchro());
    EXPECT_EQ(w.model().mainSynchro()->dbId, 6);
    EXPECT_EQ(w.model().mainSynchroMode(), UISynchroMode::availableOffline);
    EXPECT_EQ(w.page.services.cache->subscriberCount(), 1U) << "followed, though nothing was published yet";
    EXPECT_EQ(w.find<SynchroModePicker>("SynchroModePicker")->synchroDbId(), 6);
    EXPECT_EQ(w.find<QPushButton>("computerLocation")->text(), "/home/me/Sync 6");
    EXPECT_TRUE(w.isShown("buttonRemoveSync"));
    EXPECT_TRUE(w.isShown("advancedSyncTitle"));
    EXPECT_FALSE(w.isShown("buttonEnable"));
    EXPECT_FALSE(w.isShown("syncModeApplying"));
    // The last request is the one for the excluded folders, and it names the main synchronisation.
    EXPECT_EQ(w.page.services.engine->last().params(), R"({"syncDbId":6})");
}

TEST(SyncedLumoraViewTest, OnlyAdvancedSynchronisationsShowNotSyncedWithTheAdvancedRow)
{
    DrivePageWorld w(drivePageTree({drivePageSynchro(5, false)}));
    EXPECT_FALSE(w.model().mainSynchro());
    EXPECT_TRUE(w.isShown("notSyncedDrive"));
    EXPECT_TRUE(w.isShown("buttonEnable"));
    EXPECT_TRUE(w.isShown("advancedSyncTitle"));
    EXPECT_FALSE(w.isShown("buttonRemoveSync"));
    // Without a main synchronisation there is no list of excluded folders to ask for. The request
    // goes out once 8 arrives below, and only once.
    EXPECT_EQ(w.sent(RequestNum::BLACKLISTED_NODE_LIST), 0);

    // The main synchronisation arrives through the publisher: the page changes to its sections.
    w.page.services.cache->publish(drivePageTree({drivePageSynchro(5, false), drivePageSynchro(8, true)}));
    TestSupport::drainEvents();
    EXPECT_TRUE(w.isShown("buttonRemoveSync"));
    EXPECT_FALSE(w.isShown("buttonEnable"));
    EXPECT_EQ(w.sent(RequestNum::BLACKLISTED_NODE_LIST), 1);
}

TEST(SyncedLumoraViewTest, ExcludedFoldersDecideTheSummaryAndWhetherManageIsOn)
{
    struct Case {
        const char *name;
        std::optional<QStringList> reply; // none: the engine refuses
        bool summary;
        bool manage;
    };
    // "some" repeats an id, so two entries must count as one folder. "none" and "failed" both hide
    // the summary, but only a failed load turns Manage off, since an empty list is still a known
    // list that can be edited.
    for (const Case &c : {Case{"some", QStringList{"a", "a"}, true, true}, Case{"none", QStringList(), false, true},
                          Case{"failed", std::nullopt, false, false}}) {
        SCOPED_TRACE(c.name);
        DrivePageWorld w(drivePageTree({drivePageSynchro(6, true)}), c.reply);
        EXPECT_EQ(w.isShown("onboardingExclusionSummarySome"), c.summary);
        EXPECT_EQ(w.find("buttonManage")->isEnabled(), c.manage);
        // Only the refused load is reported, and even then the page shows no alert.
        EXPECT_EQ(w.page.services.reporting.client->captures.empty(), c.reply.has_value());
        EXPECT_FALSE(w.isShowingAlert());
        if (c.reply) {
            EXPECT_EQ(w.model().blacklistNodes()->size(), c.summary ? 1 : 0) << "repeated ids collapse";
        }
    }
}

TEST(SyncedLumoraViewTest, ARefusedSwitchSendsOneRequestPutsTheCommittedModeBackAndAlerts)
{
    // The synchronisation starts on demand, so storeOnline is the committed mode that the refusal
    // has to bring back.
    DrivePageWorld w(drivePageTree({drivePageSynchro(6, true, true)}));
    w.page.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::SystemError);
    w.pick(UISynchroMode::availableOffline);
    // Still one after the refusal: putting the old mode back must not itself be taken for a new
    // switch and sent to the engine.
    EXPECT_EQ(w.sent(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES), 1);
    EXPECT_EQ(w.page.events(), QStringList{"driveManagementPage/confirmSyncModeSwitch=1"});
    EXPECT_EQ(w.model().mainSynchroMode(), UISynchroMode::storeOnline);
    EXPECT_EQ(w.model().committedMainSynchroMode(), UISynchroMode::storeOnline);
    EXPECT_TRUE(w.find<SynchroModePicker>("SynchroModePicker")->radioButton(UISynchroMode::storeOnline)->isChecked());
    EXPECT_TRUE(w.isShowingAlert());
}

TEST(SyncedLumoraViewTest, AnAcceptedSwitchShowsTheConversionThenCommits)
{
    DrivePageWorld w(drivePageTree({drivePageSynchro(6, true, true)}));
    w.page.services.engine->replyEmpty(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    // Holds back the scripted answer until gate.resolve(). pick() drains events, so without the
    // gate the switch would be finished before the state in between could be checked.
    const Platform::OneShot<> gate = w.page.services.engine->holdNext(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES);
    w.pick(UISynchroMode::availableOffline);
    // Leaving on-demand files for availableOffline is sent as the value false.
    EXPECT_EQ(w.page.services.engine->last().params(), R"({"syncDbId":6,"value":false})");
    EXPECT_TRUE(w.isShown("syncModeApplying"));
    EXPECT_FALSE(w.find("SynchroModePicker")->isEnabled());
    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_FALSE(w.isShown("syncModeApplying"));
    EXPECT_EQ(w.model().committedMainSynchroMode(), UISynchroMode::availableOffline);
    EXPECT_FALSE(w.isShowingAlert());

    // Picking the committed mode again sends nothing.
    w.model().mainSynchroModeBinding().set(UISynchroMode::availableOffline);
    TestSupport::drainEvents();
    EXPECT_EQ(w.sent(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES), 1);
}

TEST(SyncedLumoraViewTest, WhileConvertingCacheUpdatesChangeTheSynchronisationNotTheModes)
{
    DrivePageWorld w(drivePageTree({drivePageSynchro(6, true, true)}));
    // The conversion must be known before the new tree is published, otherwise the page would take
    // the tree's mode as settled.
    w.page.services.conversions->set({6});
    TestSupport::drainEvents();
    w.page.services.cache->publish(drivePageTree({drivePageSynchro(6, true, false)}));
    TestSupport::drainEvents();
    // The new data did reach the model, as the synchronisation itself now says no virtual files.
    // Only the two modes are held at storeOnline until the conversion ends.
    EXPECT_FALSE(w.model().mainSynchro()->useVirtualFileSystem);
    EXPECT_EQ(w.model().mainSynchroMode(), UISynchroMode::storeOnline);
    EXPECT_EQ(w.model().committedMainSynchroMode(), UISynchroMode::storeOnline);
    EXPECT_TRUE(w.isShown("syncModeApplying"));
    EXPECT_FALSE(w.find("SynchroModePicker")->isEnabled());

    // The conversion is cleared first, so the next tree may change the modes. That tree also drops
    // support for on-demand files, which keeps the picker disabled after the applying notice has
    // gone.
    w.page.services.conversions->set({});
    w.page.services.cache->publish(drivePageTree({drivePageSynchro(6, true, false, false)}));
    TestSupport::drainEvents();
    EXPECT_EQ(w.model().mainSynchroMode(), UISynchroMode::availableOffline);
    EXPECT_FALSE(w.isShown("syncModeApplying"));
    EXPECT_FALSE(w.find("SynchroModePicker")->isEnabled()) << "the folder cannot keep files online";
}

TEST(SyncedLumoraViewTest, AConversionUnderWayWhenThePageOpensKeepsTheModes)
{
    // The snapshot already has 6 without on-demand files, which gives availableOffline when
    // nothing is converting. With 6 converting from the start the page stays at storeOnline
    // instead.
    DrivePageWorld w(drivePageTree({drivePageSynchro(6, true, false)}), QStringList(), kDrivePageUser, {6});
    ASSERT_TRUE(w.model().mainSynchro());
    EXPECT_EQ(w.model().mainSynchroMode(), UISynchroMode::storeOnline);
    EXPECT_TRUE(w.isShown("syncModeApplying"));
}

TEST(SyncedLumoraViewTest, ManageUsesTheIdsOfTheCachedDriveAndTheOtherRowsRoute)
{
    // The page was given another user; the cached drive's own user goes into the detail.
    DrivePageWorld w(drivePageTree({drivePageSynchro(6, true)}, 3), QStringList(), 9);
    // The tree belongs to user 3 and the page was told 9, so the 3 in the detail below can only
    // come from the cached drive.
    w.find<QPushButton>("buttonManage")->click();
    EXPECT_EQ(w.path().constLast(), PreferencesViewDetail::blacklist(3, 3040, 6, std::nullopt));
    // The view was placed in its window by the test, so a changed router path does not replace it
    // and the remaining rows can still be clicked.
    w.find<QAbstractButton>("advancedSyncTitle")->click();
    EXPECT_EQ(w.path().constLast().kind(), PreferencesViewDetail::Kind::advancedSynchros);
    w.find<QPushButton>("computerLocation")->click();
    w.find<QPushButton>("remoteLocation")->click();
    ASSERT_EQ(w.page.services.opener->opened.size(), 2U);
    EXPECT_EQ(w.page.services.opener->opened.front(), QUrl::fromLocalFile(QStringLiteral("/home/me/Sync 6")));
    // opened keeps the order of the clicks: the local folder first, then the remote one, whose
    // link ends in the drive's id 3000 + 40 = 3040.
    EXPECT_TRUE(w.page.services.opener->opened.back().toString().endsWith(QStringLiteral("/3040")));
    EXPECT_EQ(w.page.events(),
              (QStringList{"driveManagementPage/showItemExclusion", "driveManagementPage/manageAdvancedSync",
                           "driveManagementPage/openSyncDir", "driveManagementPage/openRemoteSyncDir"}));
}

TEST(SyncedLumoraViewTest, ARemovalEndsOnTheAccountsPageOrAlertsOnThePage)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "accepted");
        DrivePageWorld w(drivePageTree({drivePageSynchro(6, true)}));
        if (refused)
            w.page.services.engine->refuse(RequestNum::SYNC_DELETE, LMC::ExitCode::SystemError);
        else
            w.page.services.engine->replyEmpty(RequestNum::SYNC_DELETE);
        // auto makes a copy here. path() returns a reference into the router, and comparing that
        // with itself later would prove nothing.
        const auto before = w.path();
        // The first click only opens the sheet; the request is sent by the sheet's own button,
        // after events have been drained so that the sheet exists.
        w.find<QPushButton>("buttonRemoveSync")->click();
        TestSupport::drainEvents();
        ASSERT_NE(w.view->removalSheet(), nullptr);
        w.view->removalSheet()->findChild<LoadingButton *>(QStringLiteral("buttonRemove"))->click();
        TestSupport::drainEvents();
        EXPECT_EQ(w.page.services.engine->last().params(), R"({"syncDbId":6})");
        if (refused) {
            EXPECT_EQ(w.path(), before);
            EXPECT_TRUE(w.isShowingAlert());
        } else {
            EXPECT_EQ(w.path().constLast(), PreferencesViewDetail::accounts());
            EXPECT_FALSE(w.isShowingAlert());
        }
        // Holds in both cases: after a refusal too, no synchronisation may stay marked for
        // deletion.
        EXPECT_FALSE(w.model().synchroToDelete());
    }
}

TEST(SyncedLumoraViewTest, ASheetGoesWithItsPageAndAsksNothing)
{
    // main picks the state in which the button is available: removal needs a main synchronisation,
    // while Enable shows only without one.
    struct Case {
        const char *name;
        bool main;
        const char *button;
        std::function<QDialog *(const SyncedLumoraView &)> sheet;
    };
    for (const Case &c :
         {Case{"removal", true, "buttonRemoveSync", [](const SyncedLumoraView &v) { return v.removalSheet(); }},
          Case{"configuration", false, "buttonEnable", [](const SyncedLumoraView &v) { return v.flowSheet(); }}}) {
        SCOPED_TRACE(c.name);
        DrivePageWorld w(drivePageTree({drivePageSynchro(6, c.main)}));
        w.find<QPushButton>(c.button)->click();
        TestSupport::drainEvents();
        // A QPointer turns null when its dialog is destroyed, so it can be checked after the page
        // has gone, when a plain pointer would dangle.
        const QPointer<QDialog> sheet = c.sheet(*w.view);
        ASSERT_NE(sheet, nullptr);
        // The sheet's parent is the window, not the page, so Qt's ownership alone would not delete
        // it along with the page. The isNull() check below shows that it goes all the same.
        EXPECT_EQ(sheet->parentWidget(), w.pageWindow.window());
        w.pageWindow.remove();
        TestSupport::drainEvents();
        EXPECT_TRUE(sheet.isNull());
        // Neither check goes through the view, which has been removed by now; both read the fakes
        // held by the world.
        EXPECT_EQ(w.creator->candidates.size(), 0U);
        EXPECT_EQ(w.sent(RequestNum::SYNC_DELETE), 0);
    }
}

TEST(SyncedLumoraViewTest, EnableCreatesTheMainSynchronisationThroughAFreshCreator)
{
    struct Case {
        const char *name;
        bool empty;
        bool driveKnown;
        bool refused;
        std::size_t created;
        bool alert;
    };
    // "created" and "refused" both reach the creator, and only the second alerts. "empty" confirms
    // no configuration, so nothing is created and nothing is wrong. "gone" loses its drive before
    // confirming, so it alerts without reaching the creator.
    for (const Case &c : {Case{"created", false, true, false, 1, false}, Case{"empty", true, true, false, 0, false},
                          Case{"refused", false, true, true, 1, true}, Case{"gone", false, false, false, 0, true}}) {
        SCOPED_TRACE(c.name);
        DrivePageWorld w(drivePageTree({drivePageSynchro(5, false)}));
        if (c.refused)
            w.creator->outcomes.fail();
        w.find<QPushButton>("buttonEnable")->click();
        TestSupport::drainEvents();
        // The drive has to be known when the sheet opens. For "gone" the cache is emptied only
        // afterwards, through store(), which publishes nothing, so the drive is found missing at
        // confirmation.
        ASSERT_NE(w.view->flowSheet(), nullptr);
        if (!c.driveKnown)
            w.page.services.cache->store({});
        const QList<SynchroConfiguration> list =
            c.empty ? QList<SynchroConfiguration>() : QList<SynchroConfiguration>{w.model().configuration()};
        // What the flow's Confirm calls.
        TestSupport::await(w.view->flowSheet()->flowView()->viewModel().onConfirm()(list));
        TestSupport::drainEvents();
        EXPECT_EQ(w.creator->candidates.size(), c.created);
        if (!w.creator->candidates.empty()) {
            const NewSyncCandidate &candidate = w.creator->candidates.front();
            // ASSERT because the next line dereferences the stored drive.
            ASSERT_NE(candidate.origin.storedDrive(), nullptr);
            EXPECT_EQ(candidate.origin.storedDrive()->driveDbId, kDrivePageDrive);
            // Confirming the untouched configuration gives the whole drive: the remote root, no
            // local folder chosen yet and useNimbra on.
            EXPECT_EQ(candidate.remoteFolder, SyncRemoteFolder::lumoraRoot());
            EXPECT_FALSE(candidate.localFolder);
            EXPECT_TRUE(candidate.useNimbra);
        }
        // The sheet may be hidden or already deleted; either counts as closed.
        EXPECT_FALSE(w.view->flowSheet() && w.view->flowSheet()->isVisible());
        EXPECT_EQ(w.isShowingAlert(), c.alert);
        EXPECT_EQ(w.page.events(), QStringList{"driveManagementPage/create"});
    }
}

TEST(SyncedLumoraViewTest, TabReachesEveryControl)
{
    for (const bool synchronised : {true, false}) {
        SCOPED_TRACE(synchronised ? "synchronised" : "not synchronised");
        DrivePageWorld w(drivePageTree({drivePageSynchro(6, synchronised)}));
        QStringList reached;
        // Qt's focus chain is a ring through the whole window, so the walk ends on coming back to
        // the view, and widgets outside the page are filtered out. Hidden, disabled or click-only
        // widgets do not count as reached by Tab.
        for (QWidget *next = w.view->nextInFocusChain(); next != w.view; next = next->nextInFocusChain()) {
            if (w.view->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(w.view) &&
                next->isEnabled())
                reached << next->objectName();
        }
        const QStringList expected = synchronised ? QStringList{"computerLocation", "remoteLocation", "buttonManage",
                                                                "advancedSyncTitle", "buttonRemoveSync"}
                                                  : QStringList{"buttonEnable", "advancedSyncTitle"};
        // Checks that the expected names are among those reached; neither their order nor further
        // controls matter.
        for (const QString &name : expected)
            EXPECT_TRUE(reached.contains(name)) << name.toStdString() << " in " << reached.join(u' ').toStdString();
        if (synchronised) {
            // The picker's radio button is looked up through the picker, as its object name is not
            // written out here. storeOnline is the mode the default tree starts in.
            auto *picker = w.find<SynchroModePicker>("SynchroModePicker");
            EXPECT_TRUE(reached.contains(picker->radioButton(UISynchroMode::storeOnline)->objectName()));
        }
    }
}

TEST(SyncedLumoraViewTest, ALongPathIsCutInItsMiddleAndNothingPassesTheRightEdgeAtTheWindowsDefaultWidth)
{
    // Returns a pointer because the world holds widgets, which cannot be copied, and because the
    // short and the long page must both be alive for the comparison.
    const auto world = [](const QString &path) {
        Synchro main = drivePageSynchro(6, true);
        main.localPath = path;
        // Some folders excluded: the summary shows beside Manage.
        return std::make_unique<DrivePageWorld>(drivePageTree({main}), QStringList{QStringLiteral("photos")});
    };
    const QString path = QStringLiteral("/home/me/Documents/Clients/Harbour renovation/Drawings/Second floor/Lumora");
    const std::unique_ptr<DrivePageWorld> shortPath = world(QStringLiteral("/home/me/Lumora"));
    const std::unique_ptr<DrivePageWorld> w = world(path);
    // The page needs no more room for a long path than for a short one.
    EXPECT_EQ(w->find("form")->minimumSizeHint().width(), shortPath->find("form")->minimumSizeHint().width());

    QWidget *window = w->pageWindow.window();
    // The page gets the window's default width less the sidebar, the narrowest room this test
    // checks.
    window->resize(PreferencesWindowController::defaultSize.width() - PreferencesSplitViewController::sidebarWidth,
                   PreferencesWindowController::defaultSize.height());
    TestSupport::drainEvents();
    auto *location = w->find<QPushButton>("computerLocation");
    // 0x2026 is the ellipsis character. With both ends of the path still in place, the cut must
    // lie in between; the tooltip and the accessible name keep the full path.
    EXPECT_TRUE(location->text().contains(QChar(0x2026))) << location->text().toStdString();
    EXPECT_TRUE(location->text().startsWith(QStringLiteral("/home/")));
    EXPECT_TRUE(location->text().endsWith(QStringLiteral("Lumora")));
    EXPECT_TRUE(location->toolTip().contains(path));
    EXPECT_EQ(location->accessibleName(), path);
    // Needed for the edge check to mean anything: with the summary beside it, buttonManage has
    // less room in its row.
    ASSERT_TRUE(w->isShown("onboardingExclusionSummarySome"));
    const QWidget *viewport = w->find<QScrollArea>("formScrollArea")->viewport();
    // Edges are compared in window coordinates, since the widgets have different parents. The
    // viewport's edge is used because it leaves out a vertical scroll bar that takes up room.
    const int rightEdge = viewport->mapTo(window, QPoint(viewport->width(), 0)).x();
    for (const char *name : {"computerLocation", "buttonManage", "locationsSection", "modeSection", "removalSection"}) {
        SCOPED_TRACE(name);
        const QWidget *widget = w->find(name);
        ASSERT_NE(widget, nullptr);
        EXPECT_LE(widget->mapTo(window, QPoint(widget->width(), 0)).x(), rightEdge);
    }

    // With room, the whole path shows.
    window->resize(1200, 600);
    TestSupport::drainEvents();
    // The text is worked out again on resize from the full path, so the cut made at the narrow
    // width is not permanent.
    EXPECT_EQ(location->text(), path);
}
