/*
 * Exercises the page that picks which folders a synchronisation leaves out, against an engine
 * whose answers are scripted. Each test builds an EditorWorld, which sets the load and save
 * answers, pushes the page's detail on the router and shows the view. The test then changes the
 * selection through the view model's binding, clicks a button or emits a tree signal, and drains
 * events after a click so that the reply has been handled. Results are read from the shared fakes:
 * requests sent, router depth, recorded events and reported errors.
 */
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/BlacklistedNodeListQuery.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FoldersToSynchroView.h"
#include "support/FakeFileTreeChildrenFetcher.h"
#include "support/PreferencesPageWorld.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QPushButton>

using namespace Lumora;

namespace {

constexpr qint64 kEditorSynchroDbId = 6;

// The editor shown on top of a drive page, the engine answering the load with `loaded` (or
// refusing without it) and the save as `saveRefused` says.
struct EditorWorld {
    explicit EditorWorld(std::optional<QStringList> loaded, bool saveRefused = false)
    {
        // Both answers are scripted before the view exists, so its load finds one whenever it is
        // sent.
        auto &engine = *page.services.engine;
        if (loaded)
            engine.reply(RequestNum::BLACKLISTED_NODE_LIST, BlacklistedNodeListResponse{*loaded});
        else
            engine.refuse(RequestNum::BLACKLISTED_NODE_LIST, LMC::ExitCode::SystemError);
        if (saveRefused)
            engine.refuse(RequestNum::BLACKLISTED_NODE_SETLIST, LMC::ExitCode::SystemError);
        else
            engine.replyEmpty(RequestNum::BLACKLISTED_NODE_SETLIST);
        auto &router = *page.services.preferencesRouter;
        router.setCurrentTab(PreferencesViewTab::accounts);
        // Measured before the editor's detail is pushed, so depth() gives 1 while the page is open
        // and 0 once it has left.
        tabDepth = router.currentPath().details.size();
        router.append(PreferencesViewDetail::blacklist(1, 3040, kEditorSynchroDbId, std::nullopt));
        view = new BlacklistPreferencesView(page.services.container(), kEditorSynchroDbId,
                                            std::make_shared<LumoraTest::FakeFileTreeChildrenFetcher>(), &window);
        window.resize(600, 500);
        view->resize(600, 500);
        window.show();
        TestSupport::drainEvents();
    }

    LoadingButton *save() const { return view->findChild<LoadingButton *>(QStringLiteral("buttonSave")); }
    QPushButton *cancel() const { return view->findChild<QPushButton *>(QStringLiteral("buttonCancel")); }
    // The ids each save sent, sorted.
    QList<QStringList> saves() const
    {
        QList<QStringList> sent;
        for (const auto &request : page.services.engine->sent())
            if (request.num == RequestNum::BLACKLISTED_NODE_SETLIST) {
                QStringList ids =
                    BlacklistedNodeSetListQuery::decode(JsonReader(request.parsed().at("params"))).nodeIdList;
                // The view model hands out the ids as a QSet, whose order is not fixed; unsorted,
                // a comparison with {"a", "b"} could fail from run to run.
                ids.sort();
                sent.append(ids);
            }
        return sent;
    }
    // How many pages are open above the tab's own.
    qsizetype depth() const { return page.services.preferencesRouter->currentPath().details.size() - tabDepth; }
    bool isShowingAlert() const { return view->errorAlert()->alert() != nullptr; }
    std::size_t captures() const { return page.services.reporting.client->captures.size(); }

    LumoraTest::PreferencesPageWorld page;
    qsizetype tabDepth = 0;
    // Declared after page, so it is destroyed first, while the services the view was built on
    // still exist.
    QWidget window;
    BlacklistPreferencesView *view;
};

} // namespace

TEST(BlacklistPreferencesViewTest, RepeatedIdsCollapseAndAnUnchangedSaveSendsThemAgainThenLeaves)
{
    EditorWorld w(QStringList{"b", "a", "b"});
    EXPECT_EQ(w.view->viewModel()->initialBlacklist(), (QSet<QString>{"a", "b"}));
    EXPECT_EQ(w.view->viewModel()->blackList(), (QSet<QString>{"a", "b"}));
    ASSERT_TRUE(w.save()->isEnabled());
    w.save()->click();
    TestSupport::drainEvents();
    // Three loaded ids became a set of two, and both are sent although nothing was edited: the
    // request carries the full list, not a difference.
    EXPECT_EQ(w.saves(), (QList<QStringList>{{"a", "b"}}));
    EXPECT_EQ(w.depth(), 0);
    EXPECT_EQ(w.page.events(), QStringList{"exclusionSelector/Confirm"});
}

TEST(BlacklistPreferencesViewTest, EveryFolderIncludedSendsAnEmptyList)
{
    EditorWorld w(QStringList{"a"});
    w.view->viewModel()->blackListBinding().set({});
    w.save()->click();
    TestSupport::drainEvents();
    // One request with no ids in it. An empty outer list would mean something else, that no
    // request was sent.
    EXPECT_EQ(w.saves(), (QList<QStringList>{QStringList()}));
}

TEST(BlacklistPreferencesViewTest, ARefusedSaveKeepsThePageAndTheSelectionAndAlerts)
{
    // Only the save is refused. The load still succeeds, without which Save would stay disabled
    // and the click would do nothing.
    EditorWorld w(QStringList{"a"}, true);
    w.view->viewModel()->blackListBinding().set({"a", "c"});
    w.save()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(w.depth(), 1);
    EXPECT_TRUE(w.isShowingAlert());
    EXPECT_EQ(w.captures(), 1U);
    EXPECT_EQ(w.view->viewModel()->blackList(), (QSet<QString>{"a", "c"}));
    EXPECT_TRUE(w.save()->isEnabled()) << "Save can be tried again";
}

TEST(BlacklistPreferencesViewTest, AFailedLoadHoldsSaveBackButCancelStillLeaves)
{
    EditorWorld w(std::nullopt);
    EXPECT_EQ(w.view->viewModel()->initialBlacklist(), QSet<QString>());
    EXPECT_FALSE(w.save()->isEnabled());
    // A failed load is reported once but raises no alert, whereas a refused save does both.
    EXPECT_EQ(w.captures(), 1U);
    EXPECT_FALSE(w.isShowingAlert());
    // A disabled Qt button ignores click(), so tap() is called as well to reach the button another
    // way; saves() must still be empty at the end.
    w.save()->tap();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.cancel()->isEnabled());
    w.cancel()->click();
    TestSupport::drainEvents();
    EXPECT_EQ(w.depth(), 0);
    EXPECT_TRUE(w.saves().isEmpty());
    EXPECT_EQ(w.page.events(), QStringList{"exclusionSelector/Cancel"});
}

TEST(BlacklistPreferencesViewTest, EachFolderClickInTheTreeIsRecordedWithTheFoldersNewState)
{
    EditorWorld w(QStringList{"a"});
    auto *folders = w.view->findChild<FoldersToSynchroView *>(QStringLiteral("FoldersToSynchroView"));
    ASSERT_NE(folders, nullptr);
    // The signal is emitted by hand in place of a click in the tree: false is recorded as
    // unselectDir, true as selectDir.
    Q_EMIT folders->folderToggled(false);
    Q_EMIT folders->folderToggled(true);
    EXPECT_EQ(w.page.events(), (QStringList{"exclusionSelector/unselectDir", "exclusionSelector/selectDir"}));
    EXPECT_TRUE(w.saves().isEmpty()) << "a click is recorded, not saved";
}
