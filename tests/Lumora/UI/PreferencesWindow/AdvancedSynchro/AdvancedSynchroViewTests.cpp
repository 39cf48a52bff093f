/*
 * Exercises the page that lists a drive's advanced synchronisations, from loading through adding,
 * removing, switching mode and opening folders. Each test builds a ListWorld, which fills the
 * cache before it creates the page, then clicks a control or calls a view model and drains the
 * event loop before looking at the outcome. The outcome is read from the cells and sheets, and
 * from the records kept by the shared services: requests sent, events tracked, errors reported,
 * paths routed and addresses opened. Engine answers have to be scripted before the action that
 * makes the page ask for them.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SyncInfo.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "support/FakeFolderChooser.h"
#include "support/FakeSyncCreator.h"
#include "support/PageWindow.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Lumora;
using namespace LumoraTest;

namespace {

// The cache id of the drive, kept apart from the 3005 given to UIDrive, so a test can tell which
// of the two a cache read, a route or a browser address used.
constexpr qint32 kListDriveDbId = 5;

// An empty targetNodeId stands for the main synchronisation, which gets no cell; that is how id 11
// stays off the page while 10 and 12 appear.
Synchro listSynchro(qint32 dbId, const QString &targetNodeId, bool supportsVfs = true)
{
    Synchro synchro = makeSynchro(dbId, kListDriveDbId);
    synchro.targetNodeId = targetNodeId;
    synchro.supportVfs = supportsVfs;
    return synchro;
}

// Builds the complete tree of user 1, account 2 and drive 5. A test that adds or removes a
// synchronisation must pass the whole new list, because the result is stored as a full tree and
// not as a change to the last one.
Platform::OrderedDictionary<qint32, User> listTree(std::initializer_list<Synchro> synchros)
{
    return {{1, withAccounts(makeUser(1), {withDrives(makeAccount(2, 1),
                                                      {withSynchros(makeDrive(kListDriveDbId, 2, 1), synchros)})})}};
}

// Drive 5 holds, in order, advanced 10, its main synchronisation 11 and advanced 12 (without
// on-demand support); the page over it in a shown window.
struct ListWorld {
    // With holdCache true the page's cache read stays unanswered, so the test sees the loading
    // state until it calls release(0). With false the cells are already there when the constructor
    // returns.
    explicit ListWorld(bool holdCache = false)
    {
        services.cache->store(listTree({listSynchro(10, QStringLiteral("n10")), listSynchro(11, QString()),
                                        listSynchro(12, QStringLiteral("n12"), false)}));
        // Has to be set before the page is created, since the page has already read the cache by
        // the time the constructor has drained its events.
        services.cache->holdAnswers = holdCache;
        // The mode switch marks its conversion; the cells follow the fake's publisher.
        services.container().store(QuorvantixDI::Factory::of<VFSConversionCaching>(
            [c = std::make_shared<VFSConversionCache>()](const auto &, auto &) { return c; }));
        services.engine->reply(RequestNum::BLACKLISTED_NODE_LIST, BlacklistedNodeListResponse{{QStringLiteral("x")}});
        pageWindow.window()->resize(700, 900);
        page = pageWindow.place(new AdvancedSynchroView(
            UIDrive{kListDriveDbId, 3005, QStringLiteral("Studio"), false, std::nullopt},
            AdvancedSynchroServices{.creators = [c = creator] { return c; }, .folderChooser = chooser},
            services.container(), nullptr));
        pageWindow.show();
        TestSupport::drainEvents();
    }

    // Probes a fixed set of ids in ascending order, so the result tells which cells exist but not
    // how they are laid out. A cell with an id outside 10 to 13 would go unnoticed.
    QList<qint64> cellIds() const
    {
        QList<qint64> ids;
        for (qint64 id : {10, 11, 12, 13})
            if (page->cell(id))
                ids << id;
        return ids;
    }
    // Fires the menu action by object name without opening the menu. Nothing is checked for null,
    // so the cell must exist and the action name must match.
    void trigger(qint64 id, const char *action) const
    {
        page->cell(id)->optionsMenu()->findChild<QAction *>(QString::fromLatin1(action))->trigger();
        TestSupport::drainEvents();
    }
    // Joins each tracked event as category/name, for example "driveAdvancedSyncsPage/create", in
    // the order of recording, so a test can compare the whole history at once.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.name;
        return names;
    }

    // Members are destroyed in reverse order, so pageWindow goes before the fakes and the services
    // declared above it. The chooser and creator are shared with the page, which lets a test steer
    // them after the page has been built.
    PreferencesWindowServices services;
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    std::shared_ptr<FakeSyncCreator> creator = std::make_shared<FakeSyncCreator>();
    TestSupport::PageWindow pageWindow;
    AdvancedSynchroView *page = nullptr;
};

} // namespace

// Runs the same check for both sheets the page can raise: each must disappear with the page, and
// its disappearance must not be taken for an answer that sends a request.
TEST(AdvancedSynchroViewTest, ASheetGoesWithItsPageAndAsksNothing)
{
    struct Case {
        const char *name;
        std::function<void(ListWorld &)> open;
        std::function<QDialog *(const AdvancedSynchroView &)> sheet;
    };
    for (const Case &c :
         {Case{"add flow",
               [](ListWorld &w) { w.page->findChild<QPushButton *>(QStringLiteral("buttonAddAdvancedSync"))->click(); },
               [](const AdvancedSynchroView &page) { return page.addFlow(); }},
          Case{"removal", [](ListWorld &w) { w.trigger(12, "buttonRemoveSync"); },
               [](const AdvancedSynchroView &page) { return page.removalConfirmation(); }}}) {
        SCOPED_TRACE(c.name);
        ListWorld w;
        c.open(w);
        TestSupport::drainEvents();
        // QPointer becomes null when the dialog is destroyed, so the later check can be made
        // without touching a dead object.
        const QPointer<QDialog> sheet = c.sheet(*w.page);
        ASSERT_NE(sheet, nullptr);
        // The sheet is a child of the window and not of the page, so Qt's parent ownership alone
        // would leave it standing when the page is removed.
        EXPECT_EQ(sheet->parentWidget(), w.pageWindow.window());
        // Counted after the sheet has opened, so requests caused by opening it do not blur the
        // comparison.
        const qsizetype sent = w.services.engine->sent().size();
        w.pageWindow.remove();
        TestSupport::drainEvents();
        EXPECT_TRUE(sheet.isNull()) << "a sheet over the window must not outlive the page it answers to";
        EXPECT_EQ(w.services.engine->sent().size(), sent);
    }
}

// Covers both sides of the load: the held cache answer keeps the placeholder alone on the page,
// and its release replaces it with the cells for 10 and 12.
TEST(AdvancedSynchroViewTest, OneInertPlaceholderWhileLoadingThenTheAdvancedOnesInStoredOrder)
{
    ListWorld w(true);
    auto *placeholder =
        w.page->findChild<AdvancedSynchroCellView *>(QStringLiteral("AdvancedSynchroCellView_placeholder"));
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->isVisible());
    EXPECT_EQ(w.page->findChildren<AdvancedSynchroCellView *>().size(), 1);
    const auto pathBefore = w.services.preferencesRouter->currentPath().details;
    // Calls the view model directly instead of clicking, so the placeholder is shown to do nothing
    // even when the widget's own state is bypassed. The checks below cover requests, cache reads,
    // conversion subscriptions, events and navigation.
    placeholder->viewModel()->navigateToManageSynchro();
    EXPECT_TRUE(w.services.engine->sent().isEmpty());
    EXPECT_EQ(w.services.cache->reads, QStringList{QStringLiteral("getDrive(5)")});
    EXPECT_EQ(w.services.conversions->ids.subscriberCount(), 0u);
    EXPECT_TRUE(w.events().isEmpty());
    EXPECT_EQ(w.services.preferencesRouter->currentPath().details, pathBefore);

    w.services.cache->release(0);
    TestSupport::drainEvents();
    EXPECT_FALSE(placeholder->isVisible());
    EXPECT_EQ(w.cellIds(), (QList<qint64>{10, 12}));
    const auto cells = w.page->findChild<QWidget *>(QStringLiteral("advancedSynchroCells"));
    // cellIds() cannot show layout order, so the positions are compared. Both are mapped to the
    // common container, where the smaller y is the higher cell.
    EXPECT_LT(w.page->cell(10)->mapTo(cells, QPoint()).y(), w.page->cell(12)->mapTo(cells, QPoint()).y());
    EXPECT_TRUE(w.services.reporting.client->captures.empty());
}

// Separates the two stages of an addition: the sheet closes once the synchronisation is created,
// but the list is reloaded only after the engine has answered the list request.
TEST(AdvancedSynchroViewTest, AfterAnAdditionTheListWaitsForTheEngineThenAddsTheNewCellLastKeepingTheOthers)
{
    ListWorld w;
    AdvancedSynchroCellView *kept = w.page->cell(10);
    w.page->findChild<QPushButton *>(QStringLiteral("buttonAddAdvancedSync"))->click();
    TestSupport::drainEvents();
    ASSERT_NE(w.page->addFlow(), nullptr);
    EXPECT_TRUE(w.events().contains(QStringLiteral("driveAdvancedSyncsPage/create")));

    w.services.engine->reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{true});
    w.services.engine->reply(RequestNum::SYNC_INFOLIST, SyncInfoList{});
    // Keeps back the SYNC_INFOLIST answer scripted above until listed is resolved, which makes the
    // moment between the two stages observable.
    Platform::OneShot<> listed = w.services.engine->holdNext(RequestNum::SYNC_INFOLIST);
    w.page->addFlow()->findChild<QPushButton *>(QStringLiteral("buttonSelectFolder"))->click();
    w.chooser->choose(QStringLiteral("/home/ada/Empty"));
    // Sets the remote folder straight on the view model, which spares this test the walk through
    // the picker page.
    w.page->addFlow()->viewModel()->setSelectedRemoteFolder(FileTreeItem(
        QStringLiteral("n13"), QStringLiteral("Photos"), QStringLiteral("/Photos"), std::nullopt, true, true));
    TestSupport::drainEvents();
    // The cache already contains 13 before the sheet is validated. Its absence from the page
    // afterwards therefore shows that the page is waiting, not that the data is missing.
    w.services.cache->store(
        listTree({listSynchro(10, QStringLiteral("n10")), listSynchro(11, QString()),
                  listSynchro(12, QStringLiteral("n12"), false), listSynchro(13, QStringLiteral("n13"))}));
    w.page->addFlow()->findChild<LoadingButton *>(QStringLiteral("buttonValidate"))->click();
    TestSupport::drainEvents();
    EXPECT_EQ(w.page->addFlow(), nullptr);
    EXPECT_EQ(w.cellIds(), (QList<qint64>{10, 12})) << "no reload before the engine's list";

    listed.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.cellIds(), (QList<qint64>{10, 12, 13}));
    // The same pointer as before the reload means the cell was kept and not rebuilt under the same
    // id.
    EXPECT_EQ(w.page->cell(10), kept);
}

// Removes 12 twice. The refused attempt leaves its cell and raises the alert, and the accepted one
// leaves 10 alone on the page.
TEST(AdvancedSynchroViewTest, ARemovalDropsTheCellAndAFailedOneKeepsItWithTheAlert)
{
    ListWorld w;
    w.services.engine->refuse(RequestNum::SYNC_DELETE, LMC::ExitCode::SystemError);
    w.trigger(12, "buttonRemoveSync");
    ASSERT_NE(w.page->removalConfirmation(), nullptr);
    w.page->removalConfirmation()->removeButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(w.page->removalConfirmation(), nullptr);
    EXPECT_NE(w.page->genericErrorAlert()->alert(), nullptr);
    EXPECT_EQ(w.cellIds(), (QList<qint64>{10, 12}));
    w.page->genericErrorAlert()->alert()->close();
    TestSupport::drainEvents();

    // The removal job takes the synchronisation out of the cache as the engine answers.
    w.services.engine->replyEmpty(RequestNum::SYNC_DELETE);
    // Runs while the request is being sent, so the cache has already lost 12 by the time the page
    // handles the answer.
    w.services.engine->onSend = [&w](const ScriptedQueryFetcher::SentRequest &request) {
        if (request.num == RequestNum::SYNC_DELETE)
            w.services.cache->store(listTree({listSynchro(10, QStringLiteral("n10")), listSynchro(11, QString())}));
    };
    w.trigger(12, "buttonRemoveSync");
    w.page->removalConfirmation()->removeButton()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(w.cellIds(), (QList<qint64>{10}));
    // One event for each confirmed attempt, so the refused removal counts as well.
    EXPECT_EQ(w.events().count(QStringLiteral("driveAdvancedSyncsPage/delete")), 2);
}

// Checks first when the picker may be used, then what a refused switch leaves behind.
TEST(AdvancedSynchroViewTest, TheModePickerFollowsSupportAndConversionAndAFailedSwitchReturnsToTheCommittedMode)
{
    ListWorld w;
    SynchroModePicker *supported = w.page->cell(10)->modePicker();
    SynchroModePicker *unsupported = w.page->cell(12)->modePicker();
    EXPECT_TRUE(supported->isEnabled());
    EXPECT_FALSE(unsupported->isEnabled());
    // First both ids are converting and picker 10 is disabled; then the set is empty and it is
    // enabled again. Picker 12 stays disabled in both rounds because its synchronisation has no
    // on-demand support.
    for (const QSet<qint32> &converting : {QSet<qint32>{10, 12}, QSet<qint32>{}}) {
        w.services.conversions->set(converting);
        TestSupport::drainEvents();
        EXPECT_EQ(supported->isEnabled(), converting.isEmpty());
        EXPECT_FALSE(unsupported->isEnabled());
    }

    AdvancedSynchroCellViewModel *cell = w.page->cell(10)->viewModel();
    const UISynchroMode committed = cell->committedSynchroMode();
    // Derived from the committed mode, so the test holds whichever mode the synchronisation starts
    // in.
    const UISynchroMode other =
        committed == UISynchroMode::storeOnline ? UISynchroMode::availableOffline : UISynchroMode::storeOnline;
    // Choosing the mode that is already committed must not reach the engine; the count of 0 is the
    // baseline for the single request further down.
    cell->setSynchroMode(committed);
    EXPECT_EQ(w.services.engine->sentNumbers().count(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES), 0);
    w.services.engine->refuse(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES, LMC::ExitCode::SystemError);
    cell->setSynchroMode(other);
    TestSupport::drainEvents();
    EXPECT_EQ(w.services.engine->sentNumbers().count(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES), 1);
    EXPECT_EQ(cell->synchroMode(), committed);
    EXPECT_EQ(supported->selectedMode(), committed);
    EXPECT_NE(w.page->cell(10)->genericErrorAlert()->alert(), nullptr);
    EXPECT_EQ(w.services.reporting.client->captures.size(), 1u);
}

// Clicking the other radio button raises a confirmation first. Closing it counts as a cancel: one
// event is recorded and no switch is sent.
TEST(AdvancedSynchroViewTest, TheModePickersAnswerIsRecordedOnTheAdvancedSettingsPage)
{
    ListWorld w;
    SynchroModePicker *picker = w.page->cell(10)->modePicker();
    const UISynchroMode other = picker->selectedMode() == UISynchroMode::storeOnline ? UISynchroMode::availableOffline
                                                                                     : UISynchroMode::storeOnline;
    picker->radioButton(other)->click();
    ASSERT_NE(picker->confirmationAlert(), nullptr);
    picker->confirmationAlert()->close();
    TestSupport::drainEvents();
    EXPECT_EQ(w.events(), QStringList{QStringLiteral("advancedSettingsPage/cancelSyncModeSwitch")});
    EXPECT_EQ(w.services.engine->sentNumbers().count(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES), 0);
}

TEST(AdvancedSynchroViewTest, ManageOpensTheEditorAtTheTargetNodeAndTheBrowserOpensTheRemoteFolder)
{
    ListWorld w;
    auto *manage = w.page->cell(10)->findChild<QPushButton *>(QStringLiteral("buttonManage"));
    ASSERT_TRUE(manage->isEnabled());
    EXPECT_EQ(w.page->cell(10)->findChild<QToolButton *>(QStringLiteral("buttonShowOption"))->accessibleName(),
              QStringLiteral("Show options"));
    const std::size_t before = w.services.preferencesRouter->currentPath().details.size();
    manage->click();
    const auto &details = w.services.preferencesRouter->currentPath().details;
    ASSERT_EQ(details.size(), before + 1);
    // The route is built with the drive's 3005 and not its cache id 5, together with the
    // synchronisation id and its target node.
    EXPECT_EQ(details.back(), PreferencesViewDetail::blacklist(1, 3005, 10, QStringLiteral("n10")));

    w.trigger(12, "buttonOpenInBrowser");
    ASSERT_EQ(w.services.opener->opened.size(), 1);
    // Compares only the end of the address, which leaves the host out of the test while still
    // fixing the drive and node ids.
    EXPECT_TRUE(w.services.opener->opened.front().toString().endsWith(QStringLiteral("/app/drive/3005/redirect/n12")));
    w.trigger(12, "buttonOpenInFinder");
    EXPECT_EQ(w.services.opener->opened.back(), QUrl::fromLocalFile(QStringLiteral("/home/me/Sync 12")));
    EXPECT_EQ(w.events(), (QStringList{QStringLiteral("driveAdvancedSyncsPage/showItemExclusion"),
                                       QStringLiteral("driveAdvancedSyncsPage/openRemoteSyncDir"),
                                       QStringLiteral("driveAdvancedSyncsPage/openSyncDir")}));
}
