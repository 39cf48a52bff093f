/*
 * Drives the advanced synchronisations page through the real preferences widgets, from an empty
 * list to a synchronisation that is added, opened in the browser and removed. openPage() registers
 * the delegate and clicks its way to the page, chooseFolder() answers the desktop chooser, and
 * cells() gives the rows that count. Results that arrive later are polled with waitUntil() before
 * the next step reads them. The order matters: the engine is started and connected before
 * openPage(), and the second folder picked is the one compared with the finished row.
 */
#include "ApplicationEndToEnd.h"
#include "Lumora/AppDelegate.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/PreferencesWindow/Accounts/AccountDriveCellView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AddAdvancedSynchroFlowViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroCellViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroView.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/AdvancedSynchroViewModel.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/FileDialogFolderChooser.h"
#include "Lumora/UI/PreferencesWindow/AdvancedSynchro/SelectRemoteFolderView.h"
#include "Lumora/UI/PreferencesWindow/PreferencesWindowController.h"
#include "Lumora/UI/PreferencesWindow/Shared/Synchro/RemoveSynchroConfirmationView.h"
#include "Lumora/UI/PreferencesWindow/SyncedDrive/SyncedLumoraView.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeModel.h"
#include "LumoraCoreUI/Widgets/Trees/RemoteFolderTree/RemoteFolderTreeView.h"
#include "support/FolderDialogs.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeView>

namespace {

using namespace Lumora;

class AdvancedSynchrosEndToEnd : public AppEndToEnd::ApplicationEndToEnd {
protected:
    // Runs before the base class lets go of the core, so the delegate and the events it leaves
    // behind still find the container they were built on.
    ~AdvancedSynchrosEndToEnd() override
    {
        delegate.reset();
        TestSupport::drainEvents();
    }

    // As a person gets there: Settings, Syncs, Manage on Family drive, then its advanced
    // synchronisations.
    AdvancedSynchroView *openPage()
    {
        delegate = std::make_unique<AppDelegate>(core->container, AppDelegate::Launch{}, AppDelegate::Steps{});
        // As the application registers it: the Syncs pane reaches the onboarding through it.
        core->container.store(QuorvantixDI::Factory::of<AppDelegating>([d = delegate.get()](const auto &, auto &) {
            // The aliasing constructor with an empty owner gives a pointer that owns nothing: the
            // container never deletes the delegate, which stays with the unique_ptr. What is
            // resolved here is therefore valid only as long as the fixture's delegate lives.
            return std::shared_ptr<AppDelegating>(std::shared_ptr<AppDelegating>(), d);
        }));
        // The window comes after the registration above, so panes that resolve AppDelegating find
        // it.
        delegate->openPreferencesWindow();
        container()->resolve<ViewRouter<PreferencesViewTab>>()->setCurrentTab(PreferencesViewTab::accounts);
        QWidget *window = delegate->preferencesWindow();
        // 1001 is the drive's id as it stands in the row's object name; the same id comes back in
        // the browser address checked at the end of the test.
        QAbstractButton *manage = shownButton<AccountDriveCellView>(window, QStringLiteral("AccountDriveCellView_1001"),
                                                                    QStringLiteral("buttonManage"));
        if (!manage)
            return nullptr;
        manage->click();
        QAbstractButton *advanced = shownButton<SyncedLumoraView>(window, QStringLiteral("SyncedLumoraView"),
                                                                  QStringLiteral("advancedSyncTitle"));
        if (!advanced)
            return nullptr;
        advanced->click();
        AdvancedSynchroView *page = nullptr;
        // The page is looked up afresh in each poll, because it need not exist yet when the click
        // returns.
        waitUntil([&] {
            page = window->findChild<AdvancedSynchroView *>(QStringLiteral("AdvancedSynchroView"));
            return page != nullptr && page->isVisible();
        });
        return page;
    }

    // The enabled button of the shown view of that name, once it is there.
    template <typename View>
    QAbstractButton *shownButton(QWidget *window, const QString &viewName, const QString &buttonName)
    {
        QAbstractButton *found = nullptr;
        // Waiting for the view alone would not do: click() on a disabled QAbstractButton does
        // nothing, so the wait lasts until the button itself is visible and enabled.
        waitUntil([&] {
            for (auto *view : window->findChildren<View *>(viewName))
                if (view->isVisible())
                    found = view->template findChild<QAbstractButton *>(buttonName);
            return found != nullptr && found->isVisible() && found->isEnabled();
        });
        return found;
    }

    // The desktop chooser answers the folder as a person picking it would.
    void chooseFolder(AddAdvancedSynchroFlowView *flow, const QString &path)
    {
        // The chooser is searched as a child of the flow, under the name the production chooser
        // gives it, so a renamed or reparented dialog ends in the timeout below.
        flow->findChild<QPushButton *>(QStringLiteral("buttonSelectFolder"))->click();
        QFileDialog *chooser = nullptr;
        // A failed ASSERT leaves only this helper, not the test that called it; callers check
        // HasFatalFailure() afterwards to stop there.
        ASSERT_TRUE(waitUntil([&] {
            chooser = flow->findChild<QFileDialog *>(QString::fromLatin1(FileDialogFolderChooser::kObjectName));
            return chooser != nullptr;
        }));
        TestSupport::acceptFolder(*chooser, path);
    }

    // Rows in the page's widget tree without the placeholder, which has the same type and is told
    // apart by its object name alone. Counting it would make an empty page look like one with a
    // synchronisation.
    static QList<AdvancedSynchroCellView *> cells(AdvancedSynchroView *page)
    {
        QList<AdvancedSynchroCellView *> live;
        for (auto *cell : page->findChildren<AdvancedSynchroCellView *>())
            if (cell->objectName() != QStringLiteral("AdvancedSynchroCellView_placeholder"))
                live << cell;
        return live;
    }

    // Owned here; the container holds only a plain pointer to it.
    std::unique_ptr<AppDelegate> delegate;
};

} // namespace

TEST_F(AdvancedSynchrosEndToEnd, AFolderRefusedThenPhotosAddedIntoANewFolderOpenedInTheBrowserAndRemoved)
{
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    startStandin({}, {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/SyncRoot.json"),
                      QStringLiteral("--sync-root"), root});
    ASSERT_TRUE(connect());
    AdvancedSynchroView *page = openPage();
    ASSERT_NE(page, nullptr);
    // An unloaded page has no rows either, so the emptiness check below means something only once
    // loading has ended.
    ASSERT_TRUE(waitUntil([&] { return !page->viewModel()->isLoading(); }));
    EXPECT_TRUE(cells(page).isEmpty()) << "the drive's main synchronisation is no advanced one";

    page->findChild<QPushButton *>(QStringLiteral("buttonAddAdvancedSync"))->click();
    // Read straight after the click, without a wait: the flow has to exist by the time click()
    // returns.
    AddAdvancedSynchroFlowView *flow = page->addFlow();
    ASSERT_NE(flow, nullptr);

    // A folder holding files is refused with the line.
    const QString full = temporary.filePath(QStringLiteral("full"));
    // One file is enough to make this folder unfit, while the second folder below is created and
    // left empty.
    ASSERT_TRUE(QDir().mkpath(full));
    QFile file(full + QStringLiteral("/note.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kept");
    file.close();
    chooseFolder(flow, full);
    ASSERT_FALSE(HasFatalFailure());
    auto *line = flow->findChild<QLabel *>(QStringLiteral("errorSelectedFolderIncorrect"));
    // isVisibleTo() asks whether the label would show if the flow did, so the answer does not hang
    // on the state of the windows around it.
    ASSERT_TRUE(waitUntil([&] { return line->isVisibleTo(flow); }));

    const QString empty = temporary.filePath(QStringLiteral("photos-here"));
    ASSERT_TRUE(QDir().mkpath(empty));
    // The same flow takes the second pick, which shows that a refusal leaves it usable.
    chooseFolder(flow, empty);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return flow->viewModel()->localFolder().has_value(); }));

    // /Photos from the drive's tree.
    flow->findChild<QPushButton *>(QStringLiteral("buttonSelectLocation"))->click();
    ASSERT_TRUE(waitUntil([&] { return flow->remoteFolderPage() != nullptr; }));
    RemoteFolderOutlineView *outline = flow->remoteFolderPage()->tree()->outline();
    std::shared_ptr<RemoteFolderNode> photos;
    // The root's children may not be there yet, so each poll tests them before walking through
    // them. The node is kept as a shared_ptr and serves below to find its index in the model.
    ASSERT_TRUE(waitUntil([&] {
        const auto &children = outline->model()->roots().front()->children;
        if (children)
            for (const auto &node : *children)
                if (node->item().name() == QStringLiteral("Photos"))
                    photos = node;
        return photos != nullptr;
    }));
    // ClearAndSelect drops what was selected before, which leaves Photos as the sole choice when
    // the button is pressed.
    outline->outlineView()->selectionModel()->select(outline->model()->indexOf(photos.get()),
                                                     QItemSelectionModel::ClearAndSelect);
    flow->findChild<QPushButton *>(QStringLiteral("buttonSelect"))->click();
    // The validate button belongs to the main page, so it is looked up only after the flow has
    // returned there from the tree.
    ASSERT_TRUE(waitUntil([&] { return flow->mainPage() != nullptr; }));
    flow->findChild<LoadingButton *>(QStringLiteral("buttonValidate"))->click();

    // The list was empty before, so a count of exactly 1 also rules out a row added twice.
    ASSERT_TRUE(waitUntil([&] { return cells(page).size() == 1; }));
    AdvancedSynchroCellView *cell = cells(page).front();
    // 30 is the node id of Photos in the world file; the browser address below must end in the
    // same number.
    EXPECT_EQ(cell->viewModel()->synchro().targetNodeId, QStringLiteral("30"));
    // Compared with the second folder, so a refused path that lingered in the flow would show up
    // here.
    EXPECT_EQ(cell->viewModel()->synchro().localPath, QUrl::fromLocalFile(empty));

    // The action is triggered directly on the menu object, which need not be open on screen.
    cell->optionsMenu()->findChild<QAction *>(QStringLiteral("buttonOpenInBrowser"))->trigger();
    ASSERT_TRUE(waitUntil([&] { return !opener->opened.isEmpty(); }));
    // Drive 1001 and node 30 make up the tail. Only the end is compared, so the host in front of
    // it may vary.
    EXPECT_TRUE(opener->opened.back().toString().endsWith(QStringLiteral("/app/drive/1001/redirect/30")))
        << opener->opened.back().toString().toStdString();

    // Choosing removal only asks for confirmation; the row goes after the confirmation's own
    // button is clicked.
    cell->optionsMenu()->findChild<QAction *>(QStringLiteral("buttonRemoveSync"))->trigger();
    ASSERT_TRUE(waitUntil([&] { return page->removalConfirmation() != nullptr; }));
    page->removalConfirmation()->removeButton()->click();
    EXPECT_TRUE(waitUntil([&] { return cells(page).isEmpty(); }));
}
