/*
 * Walks the errors page from the home block through its sheets, a refused switch to offline, a
 * refresh, the grouped conflicts and the empty state. The two free helpers turn an error kind into
 * an id and the id into the action button of its cell, and the test clicks that. Outcomes are read
 * in three places: the list's presented sheets, the router's path and the number of requests the
 * engine received. The steps share one window and one path, so each leaves its sheets closed
 * before the next begins.
 */
#include "Lumora/AppDelegate.h"
#include "Lumora/Routers/MainViewTab.h"
#include "Lumora/Routers/ViewRouter.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsListView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsViewModel.h"
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "Lumora/UI/MainWindow/MainView/MainViewController.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "Lumora/UI/MainWindow/MainWindowScreens.h"
#include "Lumora/UI/MainWindow/Shared/Errors/SynchroErrorsInformationBlockView.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "MainContentEndToEnd.h"
#include "StandinScenarioFile.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace {

using namespace Lumora;

// The errors page of the main window in front of the stand-in, over a world with one error of
// each kind on synchronisation 1 and two conflicts, its folders made under a root of the test's
// own; the application's delegate is the real one.
class ErrorsPageEndToEnd : public AppEndToEnd::MainContentEndToEnd {
protected:
    // Set in the constructor because openMainContent() reads the size when it builds the window.
    ErrorsPageEndToEnd() { windowSize = QSize(1000, 800); }

    std::shared_ptr<ViewRouter<MainViewTab>> router() { return container()->resolve<ViewRouter<MainViewTab>>(); }
};

// The id of the page's error of this kind, or -1.
qint64 errorsPageErrorOfKind(const ErrorsView &page, SynchroErrorKind kind)
{
    // Errors come in groups, so both levels are walked and the first match wins; further errors of
    // the same kind are passed over.
    for (const auto &entry : page.viewModel()->errors()) {
        for (const SynchroError &error : entry.second) {
            if (error.kind == kind)
                return error.id();
        }
    }
    // -1 needs no special case in the caller: it leads to the name ErrorCellView_-1, which matches
    // no cell, and the action comes back null.
    return -1;
}

// The cell is found by the error's id in its object name, so id 12 means ErrorCellView_12. Null
// when the cell or its button is missing.
QAbstractButton *errorsPageCellAction(const QWidget &root, qint64 errorId)
{
    QWidget *cell = root.findChild<QWidget *>(QStringLiteral("ErrorCellView_%1").arg(errorId));
    return cell ? cell->findChild<QAbstractButton *>(QStringLiteral("action")) : nullptr;
}

TEST_F(ErrorsPageEndToEnd, FromHomeToTheErrorsTheirSheetsAFailedSwitchRefreshAndBackToTheActivities)
{
    // Kept in a variable because the folder opened later is checked to lie under it.
    const QString root = temporary.filePath(QStringLiteral("synchronised"));
    // The scenario makes the engine refuse the offline switch tried further down; the world
    // supplies the errors themselves.
    startStandin(EndToEnd::standinScenario("errors-offline-refused.json"),
                 {QStringLiteral("--world"), QStringLiteral(LUMORA_TEST_WORLDS "/ErrorsPage.json"),
                  QStringLiteral("--sync-root"), root});
    ASSERT_TRUE(connect());
    openMainContent();
    ASSERT_FALSE(HasFatalFailure());
    select(1);

    // Home's block leads to the activities, then the errors page over them.
    router()->setCurrentTab(MainViewTab::home);
    QPushButton *fixErrors = nullptr;
    // The block and its button are looked up together in each poll, so a block that is not built
    // yet simply means another round.
    ASSERT_TRUE(waitUntil([&] {
        auto *block =
            window->findChild<SynchroErrorsInformationBlockView *>(QStringLiteral("SynchroErrorsInformationBlockView"));
        fixErrors = block ? block->findChild<QPushButton *>(QStringLiteral("actionButton")) : nullptr;
        return fixErrors && fixErrors->isVisible();
    }));
    fixErrors->click();
    ErrorsView *page = nullptr;
    // The page can be visible before its list exists, and the list is needed from here on.
    ASSERT_TRUE(waitUntil([&] {
        page = window->findChild<ErrorsView *>(QStringLiteral("ErrorsView"));
        return page && page->isVisible() && page->list();
    }));
    // The path is checked as well as the widget: the tab has to be activities, with the errors
    // page last in its details.
    EXPECT_EQ(router()->currentPath().mainTab, MainViewTab::activities);
    EXPECT_EQ(router()->currentPath().details.last().kind(), MainViewDetail::Kind::errors);
    // Waits for the full number, as errors may still be arriving when the page appears; on a
    // timeout the message shows how many came.
    ASSERT_TRUE(waitUntil([&] { return page->viewModel()->errorsCount() == 40; })) << page->viewModel()->errorsCount();
    ErrorsListView *list = page->list();

    // Each kind with a sheet shows it; Close clears it.
    struct SheetKind {
        SynchroErrorKind kind;
        const char *sheet;
    };
    // Pairs each kind with the object name of the sheet it must open. A new kind needs a row here
    // and an error of that kind in the world file.
    const SheetKind sheets[] = {
        {SynchroErrorKind::invalidSyncDirAccess, "InvalidSyncDirAccessReasonsSheet"},
        {SynchroErrorKind::systemSyncDirAccess, "SystemSyncDirAccessReasonsSheet"},
        {SynchroErrorKind::systemSyncDirDiskMissing, "SystemSyncDirDiskMissingReasonsSheet"},
        {SynchroErrorKind::dataSyncDirChanged, "DataSyncDirChangedReasonsSheet"},
        {SynchroErrorKind::localAccess, "LocalAccessErrorSheet"},
    };
    for (const SheetKind &entry : sheets) {
        // Names the sheet in a failure message, as every round of the loop fails on the same
        // lines.
        SCOPED_TRACE(entry.sheet);
        QAbstractButton *action = errorsPageCellAction(*list, errorsPageErrorOfKind(*page, entry.kind));
        ASSERT_NE(action, nullptr);
        action->click();
        // Exactly one: a sheet left over from the round before would make it two.
        ASSERT_TRUE(waitUntil([&] { return list->presentedSheets().size() == 1; }));
        QDialog *sheet = list->presentedSheets().first();
        EXPECT_EQ(sheet->objectName(), QString::fromLatin1(entry.sheet));
        sheet->findChild<QPushButton *>(QStringLiteral("buttonClose"))->click();
        // Waiting for an empty list keeps first() in the next round from returning the sheet just
        // closed.
        ASSERT_TRUE(waitUntil([&] { return list->presentedSheets().isEmpty(); }));
    }

    // "Open parent folder" of the local access sheet opens the real folder around the item.
    errorsPageCellAction(*list, errorsPageErrorOfKind(*page, SynchroErrorKind::localAccess))->click();
    ASSERT_TRUE(waitUntil([&] { return list->presentedSheets().size() == 1; }));
    list->presentedSheets().first()->findChild<QPushButton *>(QStringLiteral("buttonOpenParentFolder"))->click();
    // Nothing has been opened up to here, so the first recorded address belongs to this button.
    ASSERT_TRUE(waitUntil([&] { return !opener->opened.isEmpty(); }));
    EXPECT_TRUE(opener->opened.last().isLocalFile());
    EXPECT_TRUE(opener->opened.last().toLocalFile().startsWith(root)) << opener->opened.last().toString().toStdString();
    // Opening the folder also dismisses the sheet; no Close is clicked here.
    EXPECT_TRUE(list->presentedSheets().isEmpty());

    // The engine refuses the offline switch: the on-demand sheet stays open with the alert.
    errorsPageCellAction(*list, errorsPageErrorOfKind(*page, SynchroErrorKind::systemUnableToStartVFS))->click();
    SystemUnableToStartVFSReasonSheet *offline = nullptr;
    // value(0) gives a null pointer on an empty list, where first() must not be called, so the
    // cast can run in each poll before the sheet is there.
    ASSERT_TRUE(waitUntil([&] {
        offline = qobject_cast<SystemUnableToStartVFSReasonSheet *>(list->presentedSheets().value(0));
        return offline != nullptr;
    }));
    offline->synchronizeOfflineButton()->click();
    QMessageBox *alert = nullptr;
    // The assignment inside the condition is intended: it keeps the alert for closing it below and
    // ends the wait once it is not null.
    ASSERT_TRUE(
        waitUntil([&] { return (alert = offline->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert"))); }));
    // One request shows that the engine was really asked and that the refusal was not followed by
    // a retry.
    EXPECT_EQ(requestCount(RequestNum::SYNC_SETSUPPORTSVIRTUALFILES), 1);
    EXPECT_TRUE(offline->isVisible());
    // After the refusal the sheet must have left its loading state, or the user could not go on
    // from it.
    EXPECT_FALSE(offline->isLoading());
    alert->close();
    offline->closeButton()->click();
    ASSERT_TRUE(waitUntil([&] { return list->presentedSheets().isEmpty(); }));

    // Refresh asks the engine, and the errors come back.
    const qsizetype refreshes = requestCount(RequestNum::ERROR_SYNC_REFRESH);
    page->findChild<LoadingButton *>(QStringLiteral("buttonRefresh"))->click();
    // Counted against the number taken before the click, so refreshes sent earlier do not matter.
    ASSERT_TRUE(waitUntil([&] { return requestCount(RequestNum::ERROR_SYNC_REFRESH) == refreshes + 1; }));
    // The list is asked for again from the page here and below, since a refresh may have replaced
    // the one held in the local variable.
    ASSERT_TRUE(waitUntil([&] { return page->viewModel()->errorsCount() == 40 && page->list(); }));
    EXPECT_EQ(page->list()->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert")), nullptr);

    // The grouped conflicts cell leads to the batch page with both conflicts.
    ManyConflictsCellView *conflicts = page->list()->conflictsCell();
    ASSERT_NE(conflicts, nullptr);
    conflicts->cell()->findChild<QAbstractButton *>(QStringLiteral("action"))->click();
    // isEmpty() is tested first because last() must not be called on an empty list.
    ASSERT_TRUE(waitUntil([&] {
        const auto &details = router()->currentPath().details;
        return !details.isEmpty() && details.last().kind() == MainViewDetail::Kind::quickConflictsResolution;
    }));
    EXPECT_EQ(router()->currentPath().details.last().conflicts().size(), 2);
    // Takes the batch page off the path, which leaves the errors page on top.
    router()->removeLast(1);

    // An error-free synchronisation: the errors page's empty state leads back to the activities.
    select(2);
    // The window shows the new synchronisation's home page first.
    ASSERT_TRUE(waitUntil([&] { return router()->currentPath().mainTab == MainViewTab::home; }));
    // Set only after the wait for home: the change of synchronisation moves the path itself and
    // could overwrite one set earlier.
    router()->setCurrentPath(
        Path<MainViewTab>(MainViewTab::activities, {MainViewDetail::activities(), MainViewDetail::errors()}));
    // The page pointer is fetched anew, as the earlier one belonged to the previous
    // synchronisation's path.
    ASSERT_TRUE(waitUntil([&] {
        page = window->findChild<ErrorsView *>(QStringLiteral("ErrorsView"));
        return page && page->isVisible() && page->emptyState()->isVisible();
    }));
    auto *seeActivities = page->findChild<QPushButton *>(QStringLiteral("buttonSeeActivities"));
    ASSERT_NE(seeActivities, nullptr);
    // The path was just set to activities and errors, so the depth goes from 2 to 1 and activities
    // is left.
    const qsizetype depth = router()->currentPath().details.size();
    seeActivities->click();
    ASSERT_TRUE(waitUntil([&] { return router()->currentPath().details.size() == depth - 1; }))
        << router()->currentPath().details.size();
    EXPECT_EQ(router()->currentPath().mainTab, MainViewTab::activities);
}

} // namespace
