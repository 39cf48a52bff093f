/*
 * Follows one synchronised drive from the storage tab's manage button to its page in the
 * preferences window, then changes its mode, edits its exclusions and removes it. Results are
 * checked in the view models, in the core's mirror of the engine and in the count of requests
 * received. The steps build on one another, and removal comes last because it ends the
 * synchronisation that the others use. Pages are looked up by object name after each navigation,
 * and waits on the view models tell when asynchronous work has settled.
 */
#include "Lumora/AppDelegate.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/BlacklistPreferencesViewModel.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraViewModel.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Forms/SynchroModePicker.h"
#include "MainContentEndToEnd.h"
#include "StandinScenarioFile.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

using namespace Lumora;

// The main window's storage tab and the preferences window the application opens from it, in
// front of the stand-in; the application's delegate is the real one.
class SyncedDrivePageEndToEnd : public AppEndToEnd::MainContentEndToEnd {
protected:
    // The page of that type the preferences window shows, once it is visible.
    template <class Page>
    Page *visiblePage(const char *name)
    {
        Page *page = nullptr;
        // The preferences window may not exist yet when polling starts, so it is fetched again on
        // each pass. The result of the wait is not reported here: callers check the returned page,
        // which is null if none was found.
        waitUntil([&] {
            const auto *preferences = delegate->preferencesWindow();
            page = preferences ? preferences->findChild<Page *>(QString::fromLatin1(name)) : nullptr;
            return page && page->isVisible();
        });
        return page;
    }

    // Waits for a descendant of the parent that is visible and enabled. The parent narrows the
    // search, which matters because the main window and the drive's page each have a button named
    // buttonManage.
    template <class W>
    W *enabled(QWidget *parent, const char *name)
    {
        W *widget = nullptr;
        waitUntil([&] {
            widget = parent->findChild<W *>(QString::fromLatin1(name));
            return widget && widget->isVisible() && widget->isEnabled();
        });
        return widget;
    }
};

TEST_F(SyncedDrivePageEndToEnd, StorageManageShowsTheDrivePageWhoseModeExclusionsAndRemovalReachTheEngine)
{
    startStandin(EndToEnd::standinScenario("sync-mode-slow.json"),
                 {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SyncRoot.json"),
                  QStringLiteral("--sync-root"), temporary.filePath(QStringLiteral("synchronised"))});
    ASSERT_TRUE(connect());
    openMainContent();
    ASSERT_FALSE(HasFatalFailure());
    // The synchronisation chosen here, before the tab opens, decides which drive the manage button
    // leads to: the page below must show the Family drive.
    controller->viewModel().setCurrentSynchro(UISynchro(*core->synchro(1)));
    container()->resolve<ViewRouter<MainViewTab>>()->setCurrentTab(MainViewTab::storage);
    auto *storageManage = enabled<QPushButton>(window.get(), "buttonManage");
    ASSERT_NE(storageManage, nullptr);
    storageManage->click();

    // The Family drive's page, its main synchronisation on demand.
    auto *page = visiblePage<SyncedLumoraView>("SyncedLumoraView");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->viewModel()->drive().name, "Family drive");
    // The main synchronisation is an optional that may still be empty when the page becomes
    // visible, so it is waited for before it is dereferenced.
    ASSERT_TRUE(waitUntil([&] { return page->viewModel()->mainSynchro().has_value(); }));
    EXPECT_EQ(page->viewModel()->mainSynchro()->dbId, 1);
    EXPECT_EQ(page->viewModel()->committedMainSynchroMode(), UISynchroMode::storeOnline);

    // The mode switch: the late answer shows the conversion row, then the mirror holds the mode.
    auto *picker = enabled<SynchroModePicker>(page, "SynchroModePicker");
    ASSERT_NE(picker, nullptr);
    // The click does not switch the mode by itself: a confirmation box comes up first, and the
    // change goes on once that is accepted.
    picker->radioButton(UISynchroMode::availableOffline)->click();
    ASSERT_TRUE(waitUntil([&] { return picker->confirmationAlert() != nullptr; }));
    QMessageBox *alert = picker->confirmationAlert();
    // A box without a default button gets its first button pressed; constFirst needs the list to
    // hold at least one.
    QAbstractButton *confirm = alert->defaultButton() ? alert->defaultButton() : alert->buttons().constFirst();
    confirm->click();
    // This state is a passing one, so it is polled for straight after the confirmation, ahead of
    // the waits for the final mode.
    EXPECT_TRUE(waitUntil([&] {
        const QWidget *applying = page->findChild<QWidget *>(QStringLiteral("syncModeApplying"));
        return applying && applying->isVisible();
    }));
    // Both conditions count: the new mode must be committed and no update may still be running
    // before the test moves on to the exclusions.
    ASSERT_TRUE(waitUntil([&] {
        return page->viewModel()->committedMainSynchroMode() == UISynchroMode::availableOffline &&
               !page->viewModel()->isUpdatingMainSynchroMode();
    }));
    // A settled view model does not prove that the mirror has followed, so the mirror gets its own
    // wait. Value 0 is what availableOffline becomes there.
    ASSERT_TRUE(waitUntil([&] { return core->synchro(1)->virtualFileMode == LMC::VirtualFileMode{0}; }));

    // Manage: an exclusion saved in the editor is what the editor loads next time.
    auto *manage = enabled<QPushButton>(page, "buttonManage");
    ASSERT_NE(manage, nullptr);
    manage->click();
    auto *editor = visiblePage<BlacklistPreferencesView>("BlacklistPreferencesView");
    ASSERT_NE(editor, nullptr);
    // canSave() serves as the sign that the editor is ready; the list is neither set nor read
    // before it turns true.
    ASSERT_TRUE(waitUntil([&] { return editor->viewModel()->canSave(); }));
    // The set stands for the whole list, not for an addition, which is why the reopened editor is
    // expected to hold exactly this one entry.
    editor->viewModel()->blackListBinding().set({QStringLiteral("kept-online")});
    enabled<LoadingButton>(editor, "buttonSave")->click();
    // Saving leads back to the drive's page, which is looked up again because navigation may have
    // replaced the page the earlier pointer refers to.
    page = visiblePage<SyncedLumoraView>("SyncedLumoraView");
    ASSERT_NE(page, nullptr);
    enabled<QPushButton>(page, "buttonManage")->click();
    editor = visiblePage<BlacklistPreferencesView>("BlacklistPreferencesView");
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(waitUntil([&] { return editor->viewModel()->canSave(); }));
    EXPECT_EQ(editor->viewModel()->initialBlacklist(), QSet<QString>{QStringLiteral("kept-online")});

    // Back, then the removal: the accounts page, with the Family drive no longer synchronised.
    enabled<QPushButton>(editor, "buttonCancel")->click();
    page = visiblePage<SyncedLumoraView>("SyncedLumoraView");
    ASSERT_NE(page, nullptr);
    enabled<QPushButton>(page, "buttonRemoveSync")->click();
    RemoveSynchroConfirmationView *sheet = nullptr;
    // The sheet comes up some time after the click, so the pointer is taken anew at each poll and
    // kept for the button press that follows.
    ASSERT_TRUE(waitUntil([&] { return (sheet = page->removalSheet()) && sheet->isVisible(); }));
    sheet->removeButton()->click();
    const auto router = container()->resolve<ViewRouter<PreferencesViewTab>>();
    // constLast() must not be called on an empty list, hence the order of the two tests.
    ASSERT_TRUE(waitUntil([&] {
        const auto &details = router->currentPath().details;
        return !details.isEmpty() && details.constLast() == PreferencesViewDetail::accounts();
    }));
    EXPECT_TRUE(waitUntil([&] { return core->synchro(1) == nullptr; }));
    // One confirmed removal sends one request, neither none nor a repeat.
    EXPECT_EQ(requestCount(RequestNum::SYNC_DELETE), 1);
}

} // namespace
