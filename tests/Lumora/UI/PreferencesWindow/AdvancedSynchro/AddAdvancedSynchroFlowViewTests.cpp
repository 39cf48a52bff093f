/*
 * Tests the sheet that adds an advanced synchronisation, from choosing a local and a remote folder
 * to creating the sync. AddFlowWorld opens the sheet over a shown window and stands in for the
 * folder chooser, the engine's path check and the sync creator. A local folder passes from the
 * chooser to the engine and becomes the choice only if accepted; confirming then hands a candidate
 * to the creator. Answers are scripted before the step that asks for them, and delayed ones are
 * released by the test to look at the sheet while work is running.
 */
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FolderChipView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderView.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/UtilityIsPathValidForNewSyncQuery.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "support/FakeFolderChooser.h"
#include "support/FakeSyncCreator.h"
#include "support/PreferencesWindowServices.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using namespace Lumora;
using namespace LumoraTest;

namespace {

// Shared by the cached drive and the sheet's drive, so that the sheet can find its drive in the
// cache when confirming.
constexpr qint32 kAddFlowDriveDbId = 3;

// The add sheet of drive 3 over a shown window: the chooser and the creator answered by the test,
// the engine scripted by it.
struct AddFlowWorld {
    AddFlowWorld()
    {
        // The drive is reachable in the cache only through its user and account: user 1 holds
        // account 2, which holds drive 3.
        services.cache->store(Platform::OrderedDictionary<qint32, User>{
            {1, withAccounts(makeUser(1), {withDrives(makeAccount(2, 1), {makeDrive(kAddFlowDriveDbId, 2, 1)})})}});
        window.resize(700, 600);
        window.show();
        flow = new AddAdvancedSynchroFlowView(
            drive,
            [this] {
                ++completions;
                // Records whether the sheet was still showing when the completion ran, since the
                // order of closing and completing cannot be seen afterwards.
                sheetOpenAtCompletion = flow && flow->isVisible();
            },
            AdvancedSynchroServices{.creators = [c = creator] { return c; }, .folderChooser = chooser},
            services.container(), &window);
        flow->open();
        TestSupport::drainEvents();
    }

    template <class W>
    W *find(const char *name) const
    {
        // Null when the sheet is gone or has no such child. Helpers that use the result directly
        // need an open sheet that shows the widget.
        return flow ? flow->findChild<W *>(QString::fromLatin1(name)) : nullptr;
    }
    void click(const char *name) const { find<QPushButton>(name)->click(); }
    // Has to be called before chooseLocal, which drains the events and so lets the engine's answer
    // arrive before it returns.
    void answerValidity(bool valid)
    {
        services.engine->reply(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC, UtilityIsPathValidForNewSyncResponse{valid});
    }
    void chooseLocal(const QString &path)
    {
        // The click opens the chooser, and only then is there a request for the fake to answer.
        click("buttonSelectFolder");
        chooser->choose(path);
        TestSupport::drainEvents();
    }
    QString chip(const char *name) const
    {
        auto *chipView = find<FolderChipView>(name);
        // An empty name means that no chip is shown, which is how the tests read "no folder
        // chosen".
        return chipView ? chipView->folderName() : QString();
    }
    bool confirmEnabled() const { return find<LoadingButton>("buttonValidate")->isEnabled(); }
    // isVisibleTo asks whether the label would show if the sheet did, so the answer does not
    // depend on the window being visible.
    bool errorLineShown() const { return find<QLabel>("errorSelectedFolderIncorrect")->isVisibleTo(flow); }
    bool alertShown() const { return flow->mainPage()->genericErrorAlert()->alert() != nullptr; }
    void pickRemote(std::optional<QString> path)
    {
        // Sets the choice on the view model without going through the folder tree. An empty path
        // gives an item with a name and an identifier but no place to sync to.
        flow->viewModel()->setSelectedRemoteFolder(
            FileTreeItem(QStringLiteral("77"), QStringLiteral("Photos"), std::move(path), std::nullopt, true, true));
        TestSupport::drainEvents();
    }
    void confirm()
    {
        find<LoadingButton>("buttonValidate")->click();
        TestSupport::drainEvents();
    }
    QStringList captures() const
    {
        QStringList messages;
        for (const auto &capture : services.reporting.client->captures)
            messages << capture.message;
        return messages;
    }

    // Members are destroyed from last to first. The window, which owns the sheet, therefore goes
    // before the creator, the chooser and the services that the sheet uses.
    PreferencesWindowServices services;
    UIDrive drive{kAddFlowDriveDbId, 3003, QStringLiteral("Studio"), false, std::nullopt};
    std::shared_ptr<FakeFolderChooser> chooser = std::make_shared<FakeFolderChooser>();
    std::shared_ptr<FakeSyncCreator> creator = std::make_shared<FakeSyncCreator>();
    QWidget window;
    QPointer<AddAdvancedSynchroFlowView> flow;
    int completions = 0;
    bool sheetOpenAtCompletion = false;
};

} // namespace

TEST(AddAdvancedSynchroFlowViewTest, TheLocalFolderCountsOnlyOnceTheEngineAcceptsItAndARejectionKeepsTheEarlierChoice)
{
    AddFlowWorld w;
    ASSERT_NE(w.flow, nullptr);
    EXPECT_EQ(w.flow->windowTitle(), QStringLiteral("Sync a folder with Lumora"));
    EXPECT_FALSE(w.confirmEnabled());

    w.answerValidity(false);
    w.chooseLocal(QStringLiteral("/home/ada/Full"));
    EXPECT_TRUE(w.errorLineShown());
    EXPECT_EQ(w.chip("FolderChipView_local"), QString());
    // The remote folder is chosen first here, so the rejected local folder is the only thing that
    // can keep the button disabled.
    w.pickRemote(QStringLiteral("/Photos"));
    EXPECT_FALSE(w.confirmEnabled()) << "a rejected folder is no choice";

    w.answerValidity(true);
    w.chooseLocal(QStringLiteral("/home/ada/Empty"));
    EXPECT_FALSE(w.errorLineShown());
    EXPECT_EQ(w.chip("FolderChipView_local"), QStringLiteral("Empty"));
    EXPECT_EQ(w.chip("FolderChipView_remote"), QStringLiteral("Photos"));
    EXPECT_TRUE(w.confirmEnabled());
    // The path travels as base64 of its bytes: the 15 bytes of /home/ada/Empty become 20
    // characters, without padding.
    const QString encodedPath = QString::fromLatin1(QByteArrayLiteral("/home/ada/Empty").toBase64());
    EXPECT_EQ(w.services.engine->last().params(),
              QStringLiteral(R"({"path":"%1","syncConfiguration":1})").arg(encodedPath));

    // A later rejection shows the error line but leaves the accepted folder in place, so
    // confirming stays possible.
    w.answerValidity(false);
    w.chooseLocal(QStringLiteral("/home/ada/Full"));
    EXPECT_TRUE(w.errorLineShown());
    EXPECT_EQ(w.chip("FolderChipView_local"), QStringLiteral("Empty"));
    EXPECT_TRUE(w.confirmEnabled());

    // The chooser failing is no choice at all: the generic alert, the choices unchanged.
    w.click("buttonSelectFolder");
    w.chooser->fail();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.alertShown());
    EXPECT_EQ(w.chip("FolderChipView_local"), QStringLiteral("Empty"));

    QStringList events;
    for (const auto &event : w.services.tracker->tracked)
        events << event.category + u'/' + event.name;
    // Each opening of the chooser is counted, whatever comes of it: three chosen folders and the
    // one failure make four.
    EXPECT_EQ(events.count(QStringLiteral("driveAdvancedSyncsPage/openSyncDir")), 4);
}

TEST(AddAdvancedSynchroFlowViewTest, OnlyTheAnswerForTheLatestChosenFolderApplies)
{
    AddFlowWorld w;
    w.answerValidity(true);
    // Only the check for A is held. The one for B is answered at once, so the answers arrive in
    // the reverse order of the choices.
    Platform::OneShot<> first = w.services.engine->holdNext(RequestNum::UTILITY_ISPATHVALIDFORNEWSYNC);
    w.chooseLocal(QStringLiteral("/home/ada/A"));
    w.chooseLocal(QStringLiteral("/home/ada/B"));
    EXPECT_EQ(w.chip("FolderChipView_local"), QStringLiteral("B"));

    // A is valid as well, so this late answer would replace B if it were applied without asking
    // whether A is still the latest choice.
    first.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.chip("FolderChipView_local"), QStringLiteral("B"));
    EXPECT_EQ(w.flow->viewModel()->localFolder(), QUrl::fromLocalFile(QStringLiteral("/home/ada/B")));
}

TEST(AddAdvancedSynchroFlowViewTest, ConfirmingWithoutADriveOrARemotePathShowsTheAlertAndCreatesNothing)
{
    struct Case {
        const char *name;
        bool driveCached;
        std::optional<QString> remotePath;
        QStringList captures;
    };
    // Both cases end in the alert, but only the missing path is reported; a missing drive leaves
    // the captures empty.
    const std::vector<Case> cases{
        {"drive missing", false, QStringLiteral("/Photos"), {}},
        {"path missing", true, std::nullopt, {QStringLiteral("Advanced Synchro - Missing remote folder path")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AddFlowWorld w;
        // The cache is emptied after the sheet has opened, so the drive vanishes while the person
        // is still choosing.
        if (!c.driveCached)
            w.services.cache->store({});
        w.answerValidity(true);
        w.chooseLocal(QStringLiteral("/home/ada/Empty"));
        w.pickRemote(c.remotePath);
        w.confirm();
        EXPECT_TRUE(w.alertShown());
        EXPECT_EQ(w.captures(), c.captures);
        EXPECT_TRUE(w.creator->candidates.empty());
        EXPECT_TRUE(w.flow && w.flow->isVisible());
        EXPECT_EQ(w.completions, 0);
    }
}

TEST(AddAdvancedSynchroFlowViewTest, ARefusedCreationKeepsTheSheetAndItsChipsAndConfirmingAgainRetries)
{
    AddFlowWorld w;
    w.answerValidity(true);
    w.chooseLocal(QStringLiteral("/home/ada/Empty"));
    w.pickRemote(QStringLiteral("/Photos"));
    // Only the first attempt is scripted to fail; the second one below succeeds.
    w.creator->outcomes.fail();
    w.confirm();

    EXPECT_TRUE(w.alertShown());
    ASSERT_EQ(w.captures().size(), 1);
    EXPECT_TRUE(w.flow && w.flow->isVisible());
    EXPECT_EQ(w.chip("FolderChipView_local"), QStringLiteral("Empty"));
    EXPECT_EQ(w.chip("FolderChipView_remote"), QStringLiteral("Photos"));
    EXPECT_EQ(w.completions, 0);

    w.flow->mainPage()->genericErrorAlert()->alert()->close();
    TestSupport::drainEvents();
    w.confirm();
    // The refused attempt counts as a candidate too, so the retry is the second one. It is built
    // from the kept choices, with the path and identifier that pickRemote set.
    ASSERT_EQ(w.creator->candidates.size(), 2u);
    EXPECT_EQ(w.creator->candidates.at(1).remoteFolder,
              (SyncRemoteFolder{QStringLiteral("/Photos"), QStringLiteral("77")}));
    EXPECT_EQ(w.completions, 1);
}

TEST(AddAdvancedSynchroFlowViewTest, WhileACreationRunsCancelAndEscapeDoNothingThenSuccessClosesBeforeTheOneCompletion)
{
    AddFlowWorld w;
    w.answerValidity(true);
    w.chooseLocal(QStringLiteral("/home/ada/Empty"));
    w.pickRemote(QStringLiteral("/Photos"));
    // The creation stays pending until resolve, which gives the test time to try every way out of
    // the sheet.
    Platform::OneShot<> creation = w.creator->outcomes.waitThen();
    w.confirm();

    EXPECT_FALSE(w.find<QPushButton>("buttonCancel")->isEnabled());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the sheet, whatever has the focus. Calling reject as well covers
    // closing that does not come from a key.
    QCoreApplication::sendEvent(w.flow, &escape);
    w.flow->reject();
    w.find<LoadingButton>("buttonValidate")->tap();
    TestSupport::drainEvents();
    EXPECT_TRUE(w.flow && w.flow->isVisible());
    EXPECT_EQ(w.creator->candidates.size(), 1u);

    creation.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.completions, 1);
    EXPECT_FALSE(w.sheetOpenAtCompletion);
    // After closing, the sheet may be hidden and still waiting for deletion or already destroyed,
    // and both are accepted.
    EXPECT_TRUE(!w.flow || !w.flow->isVisible());
    const NewSyncCandidate &candidate = w.creator->candidates.front();
    ASSERT_NE(candidate.origin.storedDrive(), nullptr);
    EXPECT_EQ(candidate.origin.storedDrive()->driveDbId, kAddFlowDriveDbId);
    EXPECT_EQ(candidate.localFolder, QUrl::fromLocalFile(QStringLiteral("/home/ada/Empty")));
    EXPECT_TRUE(candidate.blackList.isEmpty());
    EXPECT_FALSE(candidate.useNimbra);
}

TEST(AddAdvancedSynchroFlowViewTest, CancellingCreatesNothingAndTheNextSheetStartsWithoutChoices)
{
    AddFlowWorld w;
    w.answerValidity(true);
    w.chooseLocal(QStringLiteral("/home/ada/Empty"));
    w.click("buttonCancel");
    TestSupport::drainEvents();
    EXPECT_TRUE(!w.flow || !w.flow->isVisible());
    EXPECT_EQ(w.completions, 0);

    // This sheet is only looked at and never confirmed, so its creator factory can stay empty. It
    // lives on the stack and is destroyed before the world, which takes it off the window before
    // the window deletes its children.
    AddAdvancedSynchroFlowView again(
        w.drive, [] {}, AdvancedSynchroServices{.creators = {}, .folderChooser = w.chooser}, w.services.container(),
        &w.window);
    EXPECT_FALSE(again.viewModel()->localFolder().has_value());
    EXPECT_EQ(again.findChild<FolderChipView *>(QStringLiteral("FolderChipView_local")), nullptr);
}

TEST(AddAdvancedSynchroFlowViewTest, WhileACreationRunsThePageStaysAndItsOutcomeIsApplied)
{
    struct Case {
        const char *name;
        bool fails;
    };
    for (const Case c : {Case{"created", false}, Case{"refused", true}}) {
        SCOPED_TRACE(c.name);
        AddFlowWorld w;
        w.answerValidity(true);
        w.chooseLocal(QStringLiteral("/home/ada/Empty"));
        w.pickRemote(QStringLiteral("/Photos"));
        // The flag decides how the held creation ends, so both cases share every step up to
        // resolve.
        Platform::OneShot<> creation = w.creator->outcomes.waitThen(c.fails);
        w.confirm();

        auto *selectLocation = w.find<QPushButton>("buttonSelectLocation");
        EXPECT_FALSE(selectLocation->isEnabled());
        // A click on a disabled button does nothing, so the view model is also called directly
        // below. Its own guard has to keep the flow on the main page.
        selectLocation->click();
        if (AddAdvancedSynchroView *page = w.flow->mainPage())
            page->viewModel()->selectRemoteFolder(); // a press before the disabling
        TestSupport::drainEvents();
        EXPECT_EQ(w.flow->viewModel()->state(), AddAdvancedSynchroFlowViewModel::State::main);
        EXPECT_EQ(w.find<SelectRemoteFolderView>("SelectRemoteFolderView"), nullptr);
        // A second press during the creation must not start another one; the candidates are
        // counted once the first has ended.
        w.find<LoadingButton>("buttonValidate")->tap();
        TestSupport::drainEvents();

        creation.resolve();
        TestSupport::drainEvents();
        EXPECT_EQ(w.creator->candidates.size(), 1u) << "one creation at a time";
        if (c.fails) {
            EXPECT_TRUE(w.alertShown());
            EXPECT_EQ(w.captures().size(), 1);
            EXPECT_EQ(w.completions, 0);
            // The button pointer was taken before the outcome and is used only here, where the
            // refused sheet is still open. After a success it may already be destroyed.
            EXPECT_TRUE(selectLocation->isEnabled());
        } else {
            EXPECT_EQ(w.completions, 1);
            EXPECT_TRUE(!w.flow || !w.flow->isVisible());
        }
    }
}
