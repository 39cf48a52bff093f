/*
 * Exercises the whole errors page: header, sections of cells, empty state, and the sheets and
 * alerts raised by its manager. ErrorsPageWorld fills the fakes, builds the main view model and
 * feeds errors by category through the fake observer. Clicks then pass through the real cells into
 * the list's own SynchroErrorManager, and the effects are read from the fake engine, tracker,
 * router and application. Publishing and clicking both drain the event loop, so the widgets can be
 * read straight after. Widgets are found by object name, and a cell's name ends in its error's id.
 */
#include "ErrorCellWorld.h"
#include "Lumora/Routers/PreferencesViewTab.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsHeaderView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsListView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsView.h"
#include "Lumora/UI/MainWindow/Errors/ErrorsViewModel.h"
#include "Lumora/UI/MainWindow/Errors/LocalAccessErrorSheet.h"
#include "Lumora/UI/MainWindow/Errors/ManyConflictsCellView.h"
#include "Lumora/UI/MainWindow/Errors/SynchroErrorManager.h"
#include "Lumora/UI/MainWindow/Errors/SystemSyncDirDiskMissingReasonsSheet.h"
#include "Lumora/UI/MainWindow/Errors/SystemUnableToStartVFSReasonSheet.h"
#include "Lumora/UI/MainWindow/MainView/MainViewModel.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Forms/FormSection.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "support/RecordingAppDelegate.h"
#include "support/TestSupport.h"
#include "support/UsersTreeValues.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

using namespace Lumora;
using Kind = SynchroErrorKind;
using Category = UISynchroErrorCategory;

namespace {

// Synchronisation 5 of drive 40 (or nothing) shown in the main window, whose errors the test
// publishes; the application and the preferences router record where repairs lead.
struct ErrorsPageWorld {
    // Without a synchronisation the cache stays empty, which is how the refresh test gets a page
    // that has nothing to refresh.
    explicit ErrorsPageWorld(bool withSynchro = true)
    {
        using QuorvantixDI::Factory;
        auto &container = services.container();
        // The factories return the shared objects held by this world, so a test sees what the page
        // did to them. They are stored before the view model is built from the container.
        container.store(
            Factory::of<ViewRouter<PreferencesViewTab>>([r = preferences](const auto &, auto &) { return r; }));
        container.store(Factory::of<AppDelegating>([a = app](const auto &, auto &) { return a; }));
        if (withSynchro) {
            // The chain is user 1, account 2, drive 40, synchronisation 5, with each child naming
            // its parent's id.
            services.cache->store(
                {{1, LumoraTest::withAccounts(
                         LumoraTest::makeUser(1),
                         {LumoraTest::withDrives(LumoraTest::makeAccount(2, 1),
                                                 {LumoraTest::withSynchros(LumoraTest::makeDrive(40, 2, 1),
                                                                           {LumoraTest::makeSynchro(5, 40)})})})}});
        }
        // Built after the container and the cache are filled; the drain completes what its
        // construction queued before any page is placed on it.
        model = std::make_unique<MainViewModel>(container, nullptr);
        TestSupport::drainEvents();
    }

    // Returns a page without a parent, so the caller owns it. It refers to the model and the
    // services, so it has to be destroyed before the world; a local declared after the world is.
    std::unique_ptr<ErrorsView> showPage(SynchroErrorsByCategory errors)
    {
        // Assigned without publishing, so the page finds these errors when it is built. Later
        // changes go through publish().
        services.observers.errors->errors = std::move(errors);
        auto page = std::make_unique<ErrorsView>(*model, services.container(), nullptr);
        // The page gets a fixed size and is really shown, because tests compare y positions and
        // visibility, which need a layout that has run.
        page->resize(700, 900);
        page->show();
        TestSupport::drainEvents();
        return page;
    }

    // The argument replaces the whole set: a category left out of it is gone, while one given with
    // an empty list is still present.
    void publish(SynchroErrorsByCategory errors)
    {
        services.observers.errors->publish(std::move(errors));
        TestSupport::drainEvents();
    }

    // The form is category/action/name in tracking order, such as errorPage/click/refreshErrors.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked)
            names << event.category + u'/' + event.action + u'/' + event.name;
        return names;
    }

    LumoraTest::MainContentServices services;
    std::shared_ptr<ViewRouter<PreferencesViewTab>> preferences =
        std::make_shared<ViewRouter<PreferencesViewTab>>(PreferencesViewTab::general);
    std::shared_ptr<LumoraTest::RecordingAppDelegate> app = std::make_shared<LumoraTest::RecordingAppDelegate>();
    // Declared last and so destroyed first, while the container's objects it was built from still
    // exist.
    std::unique_ptr<MainViewModel> model;
};

SynchroError errorsPageError(Kind kind, qint64 dbId)
{
    return LumoraTest::sampleError(kind, dbId);
}

// Ids run from 100, so a count of 3 gives 100, 101 and 102, distinct from each other and clear of
// the single-digit ids used for other errors. A count of 0 gives an empty list.
QList<SynchroError> errorsPageConflicts(int count)
{
    QList<SynchroError> conflicts;
    for (int index = 0; index < count; ++index)
        conflicts << errorsPageError(Kind::conflict, 100 + index);
    return conflicts;
}

// The search is recursive and also finds hidden widgets, so a null result means that the widget
// does not exist or is of another type, not that it is invisible.
template <class T = QWidget>
T *errorsPageChild(const QWidget &root, const QString &name)
{
    return root.findChild<T *>(name);
}

// Gives null both for a missing cell and for a cell without the button; errorsPageClick turns
// either into a failure.
QWidget *errorsPageCellButton(const QWidget &root, qint64 errorId)
{
    QWidget *cell = errorsPageChild(root, QStringLiteral("ErrorCellView_%1").arg(errorId));
    return cell ? cell->findChild<QAbstractButton *>(QStringLiteral("action")) : nullptr;
}

// The argument is cast without a check, so it must be null or really a QAbstractButton. The
// assertion returns from this helper only, and the calling test goes on. Clicking a disabled
// button has no effect in Qt, so a click that changes nothing may mean just that.
void errorsPageClick(QWidget *button)
{
    ASSERT_NE(button, nullptr);
    static_cast<QAbstractButton *>(button)->click();
    TestSupport::drainEvents();
}

} // namespace

// Takes one page from errors to none and back again, using the empty state in between to try its
// button.
TEST(ErrorsPage, CountsEveryErrorAndShowsTheEmptyStateWithoutAny)
{
    ErrorsPageWorld world;
    auto page = world.showPage({{Category::conflicts, errorsPageConflicts(3)},
                                {Category::storage, {errorsPageError(Kind::backErrorDriveAccess, 1)}}});
    // Three conflicts and one storage error: the count adds up errors across categories, not
    // categories or cells.
    EXPECT_EQ(page->viewModel()->errorsCount(), 4);
    auto *header = errorsPageChild<ErrorsHeaderView>(*page, QStringLiteral("ErrorsHeaderView"));
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->isVisible());
    EXPECT_EQ(header->titleLabel()->styledText().plainText(), QStringLiteral("4 sync errors"));
    EXPECT_TRUE(errorsPageChild(*page, QStringLiteral("ErrorsListView"))->isVisible());
    EXPECT_FALSE(errorsPageChild(*page, QStringLiteral("QXContentUnavailableView"))->isVisible());

    // An empty category counts nothing: no error at all is the empty state.
    world.publish({{Category::storage, {}}});
    // Header and list are removed rather than hidden, so pointers taken earlier must not be used
    // from here on; the end of the test asks the page for its header again.
    EXPECT_EQ(page->header(), nullptr);
    EXPECT_EQ(page->list(), nullptr);
    EXPECT_TRUE(errorsPageChild(*page, QStringLiteral("QXContentUnavailableView"))->isVisible());

    // "View activities" records its event and goes back to the page that pushed the errors.
    world.services.router->setCurrentTab(MainViewTab::activities);
    world.services.router->append(MainViewDetail::errors());
    // The errors page is the last detail on the path, so going back must leave one detail fewer
    // than there are now.
    const auto activities = world.services.router->currentPath().details.size() - 1;
    errorsPageClick(errorsPageChild(*page, QStringLiteral("buttonSeeActivities")));
    EXPECT_EQ(world.services.router->currentPath().details.size(), activities);
    EXPECT_EQ(world.events(), QStringList{QStringLiteral("errorPage/click/openActivity")});
    // On the only page of its path it records and changes nothing.
    errorsPageClick(errorsPageChild(*page, QStringLiteral("buttonSeeActivities")));
    EXPECT_EQ(world.services.router->currentPath().details.size(), activities);
    EXPECT_EQ(world.events().size(), 2);

    // Errors coming back make a new header.
    world.publish({{Category::storage, {errorsPageError(Kind::backErrorDriveAccess, 1)}}});
    ASSERT_NE(page->header(), nullptr);
    EXPECT_EQ(page->header()->titleLabel()->styledText().plainText(), QStringLiteral("1 sync error"));
}

// Follows the refresh button through its three outcomes: nothing to ask for, an empty reply and a
// refusal.
TEST(ErrorsPage, RefreshAsksOnlyWithASynchroAndAlertsOnFailure)
{
    struct Case {
        bool withSynchro;
        bool refused;
        QStringList events;
        int requests;
        bool alert;
    };
    // In the first row even the usage event is missing, so the synchronisation is checked before
    // the click is recorded, not just before the request is sent.
    const Case cases[] = {
        {false, false, {}, 0, false},
        {true, false, {QStringLiteral("errorPage/click/refreshErrors")}, 1, false},
        {true, true, {QStringLiteral("errorPage/click/refreshErrors")}, 1, true},
    };
    for (const Case &entry : cases) {
        // Gives 0, 2 and 3 for the three rows, so a failure names its row.
        SCOPED_TRACE(entry.withSynchro * 2 + entry.refused);
        ErrorsPageWorld world(entry.withSynchro);
        if (entry.refused)
            world.services.engine->refuse(RequestNum::ERROR_SYNC_REFRESH, LMC::ExitCode::DataError);
        else
            world.services.engine->replyEmpty(RequestNum::ERROR_SYNC_REFRESH);
        auto page = world.showPage({{Category::storage, {errorsPageError(Kind::backErrorDriveAccess, 1)}}});
        auto *refresh = errorsPageChild<LoadingButton>(*page, QStringLiteral("buttonRefresh"));
        ASSERT_NE(refresh, nullptr);
        errorsPageClick(refresh);
        EXPECT_EQ(world.events(), entry.events);
        EXPECT_EQ(world.services.engine->sent().size(), entry.requests);
        // The last request can be read only if one was sent, which the first row does not do.
        if (entry.requests) {
            EXPECT_EQ(world.services.engine->last().params(), QStringLiteral(R"({"syncDbId":5})"));
        }
        // Checked in the refused case as well: a failure must end the loading state and give the
        // button back, or the user could not try again.
        EXPECT_FALSE(page->header()->isLoading());
        EXPECT_TRUE(refresh->isEnabled());
        EXPECT_EQ(page->header()->isShowingGenericError(), entry.alert);
        auto *alert = page->header()->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert"));
        // The flag and the box are checked apart, since the header could hold the error without
        // showing it. With no box the left side is false, as the first two rows expect.
        EXPECT_EQ(alert && alert->isVisible(), entry.alert);
        if (alert)
            alert->close();
    }
}

// Runs with 0, 1 and 3 conflicts, because the conflicts cell behaves differently for exactly one.
// The category is published in each run, so its section and cell exist even when the list is
// empty.
TEST(ErrorsPage, SectionsFollowTheCategoryOrderAndConflictsShareOneCell)
{
    for (const int conflicts : {0, 1, 3}) {
        SCOPED_TRACE(conflicts);
        ErrorsPageWorld world;
        // The categories are given in another order than the one expected below, and storage lists
        // error 3 before error 1, so neither order can come out right by keeping the input or by
        // sorting ids.
        auto page = world.showPage(
            {{Category::storage, {errorsPageError(Kind::backErrorDriveAccess, 3), errorsPageError(Kind::unknown, 1)}},
             {Category::conflicts, errorsPageConflicts(conflicts)},
             {Category::filesToCheck, {errorsPageError(Kind::localAccess, 2)}},
             {Category::synchronizationDirectories, {}}});
        ErrorsListView *list = page->list();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->categories(), (QList<Category>{Category::conflicts, Category::filesToCheck,
                                                       Category::synchronizationDirectories, Category::storage}));
        QList<QWidget *> order;
        for (const Category category : list->categories())
            order << errorsPageChild(*list, QStringLiteral("section_") + category.id());
        // Starts at 1 to compare each section with the one before it. The comparison is strict, so
        // sections that were never laid out and share one position fail.
        for (qsizetype index = 1; index < order.size(); ++index)
            EXPECT_LT(order[index - 1]->y(), order[index]->y());
        // The empty section keeps its header.
        EXPECT_TRUE(errorsPageChild(*list, QStringLiteral("sectionHeader_synchronizationDirectories"))->isVisible());
        // Rows keep the array's order, not the ids'.
        EXPECT_LT(errorsPageChild(*list, QStringLiteral("ErrorCellView_3"))->mapTo(list, QPoint()).y(),
                  errorsPageChild(*list, QStringLiteral("ErrorCellView_1"))->mapTo(list, QPoint()).y());
        // There is one grouped cell whatever the count, not one cell for each conflict.
        EXPECT_EQ(list->findChildren<ManyConflictsCellView *>().size(), 1);

        // The grouped cell hands every conflict to the manager: one opens the selector, others the batch page.
        errorsPageClick(list->conflictsCell()->cell()->findChild<QAbstractButton *>(QStringLiteral("action")));
        if (conflicts == 1) {
            EXPECT_TRUE(list->manager()->isShowingVersionSelectorSheet());
            ASSERT_EQ(list->presentedSheets().size(), 1);
            EXPECT_EQ(list->presentedSheets().first()->objectName(), QStringLiteral("ConflictVersionSelectorView"));
            // Dismissing the selector has to clear the manager's property as well; the check two
            // lines on would fail if only the dialog had gone.
            list->presentedSheets().first()->reject();
            TestSupport::drainEvents();
            EXPECT_FALSE(list->manager()->isShowingVersionSelectorSheet());
        } else {
            // Both 0 and 3 conflicts lead here. The detail carries the conflicts themselves, so
            // its size is 0 or 3.
            const auto &details = world.services.router->currentPath().details;
            ASSERT_FALSE(details.isEmpty());
            EXPECT_EQ(details.last().kind(), MainViewDetail::Kind::quickConflictsResolution);
            EXPECT_EQ(details.last().conflicts().size(), conflicts);
        }
    }
}

// One publication removes systemAndPermissions and adds filesToCheck while conflicts stays. A new
// section therefore has to be placed by category order among the survivors, not by an index
// counted in the old list.
TEST(ErrorsPage, SectionsKeepTheCategoryOrderAcrossPublications)
{
    ErrorsPageWorld world;
    auto page = world.showPage({{Category::systemAndPermissions, {errorsPageError(Kind::unknown, 1)}},
                                {Category::conflicts, errorsPageConflicts(2)}});
    // This pointer is used again after the publication, so the list must survive as long as some
    // error remains.
    ErrorsListView *list = page->list();
    ASSERT_NE(list, nullptr);
    // The first section goes and another comes in after the one kept.
    world.publish({{Category::conflicts, errorsPageConflicts(2)},
                   {Category::filesToCheck, {errorsPageError(Kind::localAccess, 2)}}});
    // A further drain after the one in publish(), so that layout work posted during the first has
    // run before the y positions are read.
    TestSupport::drainEvents();
    QWidget *conflicts = errorsPageChild(*list, QStringLiteral("section_conflicts"));
    QWidget *files = errorsPageChild(*list, QStringLiteral("section_filesToCheck"));
    ASSERT_TRUE(conflicts && files);
    EXPECT_LT(conflicts->y(), files->y()) << "Version conflicts above Files to verify";
}

// Cells are matched by error id between publications: error 1 keeps its widget, error 2 changes
// its content under the same id, and error 3 makes way for error 4.
TEST(ErrorsPage, RowsAreKeptByIdAndRecomputedOnlyWhenIdsChange)
{
    ErrorsPageWorld world;
    auto page =
        world.showPage({{Category::filesToCheck,
                         {errorsPageError(Kind::localAccess, 1), errorsPageError(Kind::backErrorDriveAccess, 2)}},
                        {Category::storage, {errorsPageError(Kind::backErrorDriveAccess, 3)}}});
    // Kept as an address, because a rebuilt cell would carry the same object name and a lookup by
    // name could not tell the two apart.
    QWidget *kept = errorsPageChild(*page, QStringLiteral("ErrorCellView_1"));
    ASSERT_NE(kept, nullptr);

    // Another error changes: the cell of error 1 stays the same widget.
    SynchroError changed = errorsPageError(Kind::backErrorDriveAccess, 2);
    // Only the path differs; the id is still 2, so this is a changed value and not a new row.
    changed.metadata.path = QStringLiteral("Docs/other.txt");
    world.publish({{Category::filesToCheck, {errorsPageError(Kind::localAccess, 1), changed}},
                   {Category::storage, {errorsPageError(Kind::backErrorDriveAccess, 4)}}});
    EXPECT_EQ(errorsPageChild(*page, QStringLiteral("ErrorCellView_1")), kept);
    EXPECT_NE(errorsPageChild(*page, QStringLiteral("ErrorCellView_4")), nullptr);
    // As the lookup also finds hidden widgets, null shows that the cell was taken out of the page
    // and not just hidden.
    EXPECT_EQ(errorsPageChild(*page, QStringLiteral("ErrorCellView_3")), nullptr);

    // A category gone is a section gone.
    world.publish({{Category::filesToCheck, {errorsPageError(Kind::localAccess, 1)}}});
    EXPECT_EQ(page->list()->categories(), QList<Category>{Category::filesToCheck});
    EXPECT_EQ(errorsPageChild(*page, QStringLiteral("ErrorCellView_1")), kept);
}

// Six kinds of error open six sheets, driven by three properties of the manager. Each round opens
// a sheet from its cell, closes it and expects the three properties to be empty before the next
// round.
TEST(ErrorsPage, EachSheetOpensForItsPropertyAndClosingClearsIt)
{
    ErrorsPageWorld world;
    auto page = world.showPage(
        {{Category::systemAndPermissions,
          {errorsPageError(Kind::localAccess, 1), errorsPageError(Kind::systemUnableToStartVFS, 2),
           errorsPageError(Kind::invalidSyncDirAccess, 3), errorsPageError(Kind::systemSyncDirAccess, 4),
           errorsPageError(Kind::systemSyncDirDiskMissing, 5), errorsPageError(Kind::dataSyncDirChanged, 6)}}});
    ErrorsListView *list = page->list();
    struct Case {
        qint64 errorId;
        const char *sheet;
        const char *mainAction;
    };
    const Case cases[] = {
        {1, "LocalAccessErrorSheet", "buttonOpenParentFolder"},
        {2, "SystemUnableToStartVFSReasonSheet", "buttonSynchronizeOffline"},
        {3, "InvalidSyncDirAccessReasonsSheet", "buttonCreateNewSync"},
        {4, "SystemSyncDirAccessReasonsSheet", "buttonOpenParentFolder"},
        {5, "SystemSyncDirDiskMissingReasonsSheet", "buttonRestartSync"},
        {6, "DataSyncDirChangedReasonsSheet", "buttonCreateNewSync"},
    };
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.sheet);
        errorsPageClick(errorsPageCellButton(*list, entry.errorId));
        // Exactly one: a sheet left over from the previous round would make it two.
        ASSERT_EQ(list->presentedSheets().size(), 1);
        QDialog *sheet = list->presentedSheets().first();
        EXPECT_EQ(sheet->objectName(), QString::fromLatin1(entry.sheet));
        EXPECT_TRUE(sheet->isVisible());
        auto *main = sheet->findChild<QPushButton *>(QString::fromLatin1(entry.mainAction));
        ASSERT_NE(main, nullptr);
        // As the default button it answers the Return key, so it has to be a separate button from
        // Close, which must not trigger it.
        EXPECT_TRUE(main->isDefault());
        // Close never runs the main action: nothing recorded, nothing asked.
        const auto eventsBefore = world.events().size();
        errorsPageClick(sheet->findChild<QPushButton *>(QStringLiteral("buttonClose")));
        EXPECT_EQ(world.events().size(), eventsBefore);
        EXPECT_TRUE(list->presentedSheets().isEmpty());
        EXPECT_FALSE(list->manager()->isShowingLocalAccessSheet());
        EXPECT_FALSE(list->manager()->isShowingActivateOfflineSynchroSheet());
        EXPECT_FALSE(list->manager()->isShowingResolutionTipsSheet());
    }
    // Checked once for the six rounds together: opening and closing sheets sent no request and
    // asked nothing of the application.
    EXPECT_TRUE(world.services.engine->sent().isEmpty());
    EXPECT_TRUE(world.app->calls.isEmpty());
}

// Calls the manager directly, so that the test chooses which error the property receives while a
// sheet is already open.
TEST(ErrorsPage, AnotherValueReplacesTheOpenSheetAndTheSameOneKeepsIt)
{
    ErrorsPageWorld world;
    auto page = world.showPage({{Category::filesToCheck, {errorsPageError(Kind::localAccess, 1)}}});
    SynchroErrorManager *manager = page->list()->manager();
    manager->showLocalAccessSheet(errorsPageError(Kind::localAccess, 1));
    TestSupport::drainEvents();
    // Indexing with value(0) gives null for an empty list instead of failing, and the assertion
    // below reports it. The QPointer turns null if the replaced sheet is deleted.
    QPointer<QDialog> first = page->list()->presentedSheets().value(0);
    ASSERT_TRUE(first);
    // A separately built error with the same contents: the open sheet is kept because the value is
    // equal, not because it is the same object.
    manager->showLocalAccessSheet(errorsPageError(Kind::localAccess, 1));
    TestSupport::drainEvents();
    EXPECT_EQ(page->list()->presentedSheets().value(0), first.data());

    manager->showLocalAccessSheet(errorsPageError(Kind::localAccess, 2));
    TestSupport::drainEvents();
    ASSERT_EQ(page->list()->presentedSheets().size(), 1);
    auto *second = qobject_cast<LocalAccessErrorSheet *>(page->list()->presentedSheets().first());
    ASSERT_NE(second, nullptr);
    // The id tells the new sheet from the old one, as both are of the same class.
    EXPECT_EQ(second->error().id(), 2);
    EXPECT_FALSE(first && first->isVisible());
    // The replaced sheet's end left the new value in place.
    ASSERT_TRUE(manager->isShowingLocalAccessSheet());
    EXPECT_EQ(manager->isShowingLocalAccessSheet()->id(), 2);
}

// The refused start reaches the manager while the sheet is still open. The steps must run in this
// order: the manager raises its error, the sheet closes, and only then does the list show the
// alert, as its own child.
TEST(ErrorsPage, AFailedResumeShowsTheAlertOverThePageOnceTheSheetHasClosed)
{
    ErrorsPageWorld world;
    // Set before the click, so the start request made by the sheet's button meets the refusal.
    world.services.engine->refuse(RequestNum::SYNC_START, LMC::ExitCode::DataError);
    auto page =
        world.showPage({{Category::synchronizationDirectories, {errorsPageError(Kind::systemSyncDirDiskMissing, 5)}}});
    ErrorsListView *list = page->list();
    errorsPageClick(errorsPageCellButton(*list, 5));
    auto *sheet = qobject_cast<SystemSyncDirDiskMissingReasonsSheet *>(list->presentedSheets().value(0));
    ASSERT_NE(sheet, nullptr);
    QMessageBox *alert = nullptr;
    // When the manager raises its alert, the sheet is still open and the alert waits.
    QStringList whenRaised;
    // The counts have to be taken inside the signal, because afterwards only the final state can
    // be seen. The signal tells only that the property changed, so the early return leaves out the
    // change that clears it. For an open sheet and no alert the entry reads "sheets 1 alert 0".
    QObject::connect(list->manager(), &SynchroErrorManager::genericErrorChanged, list, [&] {
        if (!list->manager()->isShowingGenericError())
            return;
        whenRaised << QStringLiteral("sheets %1 alert %2")
                          .arg(list->presentedSheets().size())
                          .arg(list->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert")) != nullptr);
    });
    errorsPageClick(sheet->findChild<QPushButton *>(QStringLiteral("buttonRestartSync")));
    // The alert comes some time after the click, once the sheet has ended, so it is polled for;
    // the lambda keeps the pointer for the checks below.
    ASSERT_TRUE(TestSupport::waitUntil([&] {
        alert = list->findChild<QMessageBox *>(QStringLiteral("genericErrorAlert"));
        return alert != nullptr;
    }));
    // A single entry also shows that the error was raised once.
    EXPECT_EQ(whenRaised, QStringList{QStringLiteral("sheets 1 alert 0")});
    EXPECT_TRUE(list->presentedSheets().isEmpty());
    EXPECT_FALSE(list->manager()->isShowingResolutionTipsSheet());
    // A child of the list and not of the sheet, so the end of the sheet does not take the alert
    // with it.
    EXPECT_EQ(alert->parentWidget(), list);
    EXPECT_TRUE(alert->isVisible());
    // Exactly one start request: the refusal is not followed by another attempt.
    EXPECT_EQ(world.services.engine->sentNumbers(), QList<RequestNum>{RequestNum::SYNC_START});
    EXPECT_TRUE(world.events().contains(QStringLiteral("errors/click/syncDirDiskMissingRestartSync")));
    alert->close();
    TestSupport::drainEvents();
    // Closing the box has to clear the manager's error too, otherwise the property would still
    // claim an alert that is no longer there.
    EXPECT_FALSE(list->manager()->isShowingGenericError());
}
