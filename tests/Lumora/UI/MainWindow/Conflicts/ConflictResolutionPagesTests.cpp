/*
 * These tests cover the two pages for resolving conflicts: the batch page, which applies one
 * strategy to all files, and the list, where conflicts are searched and handed to the version
 * selector. Each has a world that builds the view over fake services and gives shortcuts to its
 * tracked events and widgets. Tests press real buttons, then wait for the engine's answer or drain
 * the event loop, and compare requests, log lines, events and the route. Sample conflicts get
 * ascending ids from 20, which the expected lists rely on.
 */
#include "../Errors/ErrorCellWorld.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictCellView.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListView.h"
#include "Lumora/UI/MainWindow/Conflicts/ConflictsListViewModel.h"
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionView.h"
#include "Lumora/UI/MainWindow/Conflicts/QuickConflictsResolutionViewModel.h"
#include "Lumora/UI/MainWindow/Conflicts/StrategyView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorView.h"
#include "Lumora/UI/MainWindow/Shared/Conflicts/ConflictVersionSelectorViewModel.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Buttons/LoadingButton.h"
#include "LumoraCoreUI/Widgets/Labels/TagView.h"
#include "support/LogCapture.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lumora;
using Strategy = UIConflictResolutionStrategy;

namespace {

// Gives the errors ascending ids in the order of the paths: three paths with the default start
// become 20, 21 and 22. Only the path and the id differ between them.
QList<SynchroError> pagesConflicts(const QStringList &paths, qint64 firstId = 20)
{
    QList<SynchroError> errors;
    for (const QString &path : paths) {
        SynchroError error = LumoraTest::sampleError(SynchroErrorKind::conflict, firstId++);
        error.metadata.path = path;
        errors.append(error);
    }
    return errors;
}

// Seven conflicts with the ids 20 to 26; the 7 comes back in the page's texts and in the log
// lines.
QList<SynchroError> sevenPagesConflicts()
{
    QStringList paths;
    for (int index = 0; index < 7; ++index)
        paths << QStringLiteral("Docs/file %1.txt").arg(index);
    return pagesConflicts(paths);
}

// The batch page over the fakes, shown from a route that holds it.
struct QuickPageWorld {
    // The order matters. The depth is measured before the page is put on the route, so that
    // leaving can be recognised by the route returning to it. The errors are copied into the route
    // first and moved into the view last, since nothing may use them after the move.
    explicit QuickPageWorld(QList<SynchroError> errors)
    {
        services.router->setCurrentTabIfNecessary(MainViewTab::activities);
        rootDepth = services.router->currentPath().details.size();
        services.router->append(MainViewDetail::quickConflictsResolution(errors));
        page = std::make_unique<QuickConflictsResolutionView>(services.container(), std::move(errors), nullptr);
        page->show();
    }

    // Returns the event names only, and checks on the way that each belongs to the batch page and
    // carries no value.
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked) {
            EXPECT_EQ(event.category, QStringLiteral("batchConflictResolutionPage"));
            EXPECT_FALSE(event.value);
            names << event.name;
        }
        return names;
    }
    // Finds an option by its object name, which is built from the strategy's raw value; a changed
    // raw value makes this return null.
    StrategyView *option(Strategy strategy) const
    {
        return page->findChild<StrategyView *>(QStringLiteral("StrategyView_") + rawValue(strategy));
    }
    // The page has taken itself off the route.
    bool pageLeft() const { return services.router->currentPath().details.size() == rootDepth; }
    LoadingButton *apply() const { return page->findChild<LoadingButton *>(QStringLiteral("buttonApplyToXFiles")); }
    // Counts only the batch requests, so other traffic to the engine doesn't disturb the checks
    // for a double press.
    qsizetype sentQuick() const
    {
        return services.engine->sentNumbers().count(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
    }

    // Members are destroyed in reverse order, so the page goes before the log and the services it
    // works with. The log also needs the container of the services at its construction.
    LumoraTest::MainContentServices services;
    LumoraTest::LogCapture log{services.container()};
    std::unique_ptr<QuickConflictsResolutionView> page;
    qsizetype rootDepth = 0;
};

// Choosing a strategy is tracked only when the selection really changes, and Apply then sends the
// ids of all conflicts with the engine's number for the strategy.
TEST(QuickConflictsResolution, StrategyGoesToTheEngineWithItsEventOnlyWhenItChanges)
{
    // keepMostRecent is selected from the start, so clicking it tracks nothing and only "apply"
    // remains. The engine's numbers don't follow the order of the options: keepRemote is 3 and
    // keepLocal is 2.
    const struct {
        Strategy strategy;
        int engineValue;
        QStringList events;
    } cases[] = {
        {Strategy::keepMostRecent, 1, {"apply"}},
        {Strategy::keepRemote, 3, {"keepRemote", "apply"}},
        {Strategy::keepLocal, 2, {"keepLocal", "apply"}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(rawValue(entry.strategy).toStdString());
        QuickPageWorld world(sevenPagesConflicts());
        world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
        world.option(entry.strategy)->click();
        world.option(entry.strategy)->click(); // the chosen one again
        EXPECT_TRUE(world.option(entry.strategy)->isChecked());
        EXPECT_EQ(world.page->viewModel()->selectedStrategy(), entry.strategy);
        world.apply()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.pageLeft(); }));
        EXPECT_EQ(world.events(), entry.events);
        EXPECT_EQ(world.services.engine->last().params(),
                  QStringLiteral(R"({"errorDbIdList":[20,21,22,23,24,25,26],"strategy":%1})").arg(entry.engineValue));
        // Both lines must appear in this order: the request before the engine answers, and the
        // acceptance after it.
        EXPECT_EQ(world.log.messagesStartingWith(QStringLiteral("[LM] Batch")),
                  QStringList({QuickConflictsResolutionViewModel::requestedLine(
                                   LMC::ConflictResolutionStrategy{entry.engineValue}, 7),
                               QuickConflictsResolutionViewModel::acceptedLine(7)}));
    }
    // The loop compares the log with the functions that build its lines, so a changed wording
    // would pass there. These literals fix the wording itself.
    EXPECT_EQ(QuickConflictsResolutionViewModel::requestedLine(LMC::ConflictResolutionStrategy{1}, 7),
              QStringLiteral("[LM] Batch conflict resolution requested strategy=1 count=7"));
    EXPECT_EQ(QuickConflictsResolutionViewModel::acceptedLine(7),
              QStringLiteral("[LM] Batch conflict resolution accepted count=7"));
    EXPECT_EQ(QuickConflictsResolutionViewModel::failedLine(7),
              QStringLiteral("[LM] Batch conflict resolution failed count=7"));
}

// Raw values must survive the way to text and back, and the page's texts must carry the number of
// files where it matters.
TEST(QuickConflictsResolution, StrategiesReadTheirRawValuesAndTexts)
{
    for (const Strategy strategy : conflictResolutionStrategyAllCases)
        EXPECT_EQ(conflictResolutionStrategy(rawValue(strategy)), strategy);
    // Reading a raw value is sensitive to case, so an unknown spelling gives no strategy instead
    // of a near match.
    EXPECT_FALSE(conflictResolutionStrategy(QStringLiteral("KeepLocal")));
    QuickPageWorld world(sevenPagesConflicts());
    EXPECT_EQ(world.page->findChild<QLabel *>(QStringLiteral("labelManyConflictTitle"))->text(),
              QStringLiteral("7 files have been modified both on your computer and on Lumora."));
    EXPECT_EQ(world.apply()->labelView()->text(), QStringLiteral("Apply to 7 files"));
    // Keeping one side affects all seven files alike, so those two descriptions name the number.
    // The description of keepMostRecent doesn't contain it.
    EXPECT_TRUE(world.option(Strategy::keepRemote)->descriptionLabel()->text().contains(u'7'));
    EXPECT_TRUE(world.option(Strategy::keepLocal)->descriptionLabel()->text().contains(u'7'));
    EXPECT_FALSE(world.option(Strategy::keepMostRecent)->descriptionLabel()->text().contains(u'7'));
    EXPECT_TRUE(world.option(Strategy::keepMostRecent)->isChecked());
    EXPECT_TRUE(world.option(Strategy::keepMostRecent)->tag());
    EXPECT_FALSE(world.option(Strategy::keepRemote)->tag());
    EXPECT_FALSE(world.option(Strategy::keepLocal)->tag());
    // Counts the tags across the whole page, which also rules out one placed outside the three
    // options.
    EXPECT_EQ(world.page->findChildren<TagView *>().size(), 1);
}

TEST(QuickConflictsResolution, ArrowKeysMoveBetweenStrategies)
{
    QuickPageWorld world(sevenPagesConflicts());
    // A widget reports focus only inside the active window, so the page is made active before the
    // option asks for focus.
    QApplication::setActiveWindow(world.page.get());
    world.option(Strategy::keepMostRecent)->setFocus();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.option(Strategy::keepMostRecent)->hasFocus(); }));
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // Sent straight to the focused option, so the result doesn't depend on how the platform
    // delivers keys.
    QApplication::sendEvent(world.option(Strategy::keepMostRecent), &down);
    // Moving with the arrow selects as well: the option below is checked, the view model follows,
    // and the event is the same as for a click.
    EXPECT_TRUE(world.option(Strategy::keepRemote)->isChecked());
    EXPECT_EQ(world.page->viewModel()->selectedStrategy(), Strategy::keepRemote);
    EXPECT_EQ(world.events(), QStringList{"keepRemote"});
}

// A refused batch leaves the user where they were, with the chosen strategy still set, so pressing
// Apply again is possible.
TEST(QuickConflictsResolution, FailureKeepsThePageWithOneAlertAndTheSelection)
{
    QuickPageWorld world(sevenPagesConflicts());
    world.services.engine->refuse(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK, LMC::ExitCode::DataError);
    world.option(Strategy::keepLocal)->click();
    world.apply()->click();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.page->viewModel()->isShowingGenericError(); }));
    // Waited for separately, because the alert may be raised before the button has finished
    // loading.
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.apply()->isEnabled(); }));
    // A failure still logs the request first, here with 2 for keepLocal, and then the failed line
    // in place of the accepted one.
    EXPECT_EQ(world.log.messagesStartingWith(QStringLiteral("[LM] Batch")),
              QStringList({QuickConflictsResolutionViewModel::requestedLine(LMC::ConflictResolutionStrategy{2}, 7),
                           QuickConflictsResolutionViewModel::failedLine(7)}));
    EXPECT_EQ(world.log.levelOf(QuickConflictsResolutionViewModel::failedLine(7)), LogLevel::warning);
    EXPECT_EQ(world.services.reporting.client->captures.size(), 1u);
    EXPECT_EQ(world.page->findChildren<QMessageBox *>().size(), 1);
    EXPECT_TRUE(world.option(Strategy::keepLocal)->isChecked());
    EXPECT_FALSE(world.pageLeft()) << "the page stays";
}

// Presses made before and during the request must lead to one request and one event, however many
// there are.
TEST(QuickConflictsResolution, DoublePressSendsOneRequest)
{
    QuickPageWorld world(sevenPagesConflicts());
    world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
    // Taken before the first press: the engine's answer is held back until the gate is resolved,
    // which keeps the button loading for as long as the test needs.
    Platform::OneShot<> gate = world.services.engine->holdNext(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
    world.apply()->tap();
    world.apply()->tap();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.sentQuick() == 1; }));
    // Gives a second request the chance to show up; without this, the count of 1 could simply have
    // been read too early.
    TestSupport::drainEvents();
    world.apply()->tap(); // still loading while the engine has not answered
    TestSupport::drainEvents();
    EXPECT_EQ(world.sentQuick(), 1);
    EXPECT_FALSE(world.apply()->isEnabled());
    gate.resolve();
    ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.pageLeft(); }));
    EXPECT_EQ(world.sentQuick(), 1);
    EXPECT_EQ(world.events(), QStringList{"apply"});
}

// While the engine works, the way to the individual list is closed. On success the page removes
// itself only if it is still on top; otherwise it would take away a page the user opened later.
TEST(QuickConflictsResolution, WhileApplyRunsTheListStaysClosedAndSuccessPopsOnlyTheBatchPageStillShown)
{
    struct Case {
        const char *name;
        // Moves the route on while Apply waits for the engine, or leaves it.
        bool routeMovesOn;
    };
    for (const Case c : {Case{"page still shown", false}, Case{"route moved on", true}}) {
        SCOPED_TRACE(c.name);
        QuickPageWorld world(sevenPagesConflicts());
        world.services.engine->replyEmpty(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
        Platform::OneShot<> gate = world.services.engine->holdNext(RequestNum::ERROR_RESOLVE_CONFLICTS_QUICK);
        world.apply()->click();
        ASSERT_TRUE(TestSupport::waitUntil([&world] { return world.sentQuick() == 1; }));
        auto *individually = world.page->findChild<QPushButton *>(QStringLiteral("buttonManageIndividually"));
        EXPECT_FALSE(individually->isEnabled());
        // Qt ignores a click on a disabled button, so this alone would prove little about the view
        // model. The direct call after it checks that the view model refuses too.
        individually->click();
        world.page->viewModel()->navigateToConflictList(); // a press that came before the button was disabled
        // One level above the root is the batch page itself, so neither attempt has added the
        // list.
        EXPECT_EQ(world.services.router->currentPath().details.size(), world.rootDepth + 1);
        if (c.routeMovesOn)
            world.services.router->append(MainViewDetail::conflictsList());
        // Copied after the route has moved on, so that the comparison below shows whether the
        // finished request changed anything.
        const Lumora::Path<MainViewTab> before = world.services.router->currentPath();

        gate.resolve();
        TestSupport::drainEvents();
        if (c.routeMovesOn) {
            EXPECT_EQ(world.services.router->currentPath(), before) << "the list moved to stays";
        } else {
            EXPECT_TRUE(world.pageLeft());
        }
        // The blocked attempts leave no event either, so the tracker doesn't count an opening that
        // never took place.
        EXPECT_EQ(world.events(), QStringList{"apply"});
    }
}

// The list is placed on top of the batch page instead of replacing it, hence two levels above the
// root, and going back returns to the batch page.
TEST(QuickConflictsResolution, ManageIndividuallyOpensTheListOverThePage)
{
    QuickPageWorld world(sevenPagesConflicts());
    world.page->findChild<QPushButton *>(QStringLiteral("buttonManageIndividually"))->click();
    EXPECT_EQ(world.events(), QStringList{"openIndividualResolution"});
    const auto &details = world.services.router->currentPath().details;
    ASSERT_EQ(details.size(), world.rootDepth + 2);
    EXPECT_EQ(details.last().kind(), MainViewDetail::Kind::conflictsList);
    EXPECT_TRUE(world.services.engine->sent().isEmpty());
}

// The conflicts list over the fakes, with these errors under conflicts.
struct ConflictsListWorld {
    // The errors are put in place before the view is created, so the list is filled from the start
    // and no event loop has to run first.
    explicit ConflictsListWorld(QList<SynchroError> conflicts)
    {
        services.observers.errors->errors[UISynchroErrorCategory::conflicts] = std::move(conflicts);
        view = std::make_unique<ConflictsListView>(services.container(), nullptr);
        view->show();
    }

    // Returns the ids the view model lets through, and checks that the view agrees: each id has a
    // cell, and the number shown is the same.
    QList<qint64> shownIds() const
    {
        QList<qint64> ids;
        for (const SynchroError &error : view->viewModel()->filteredErrors()) {
            EXPECT_TRUE(view->cell(error.id())) << error.id();
            ids << error.id();
        }
        EXPECT_EQ(view->shownCount(), ids.size());
        return ids;
    }
    QStringList events() const
    {
        QStringList names;
        for (const auto &event : services.tracker->tracked) {
            EXPECT_EQ(event.category, QStringLiteral("individualConflictResolutionPage"));
            names << event.name;
        }
        return names;
    }
    // Records every sheet the list asks for: its id and its conflicts' ids.
    void recordSheets()
    {
        // The signal also comes when a sheet is closed, and then there is no value, so only
        // openings are recorded. The view is the context object, so the connection ends with it.
        QObject::connect(view->viewModel(), &ConflictsListViewModel::versionSelectorSheetChanged, view.get(), [this] {
            if (const auto &sheet = view->viewModel()->isShowingVersionSelectorSheet()) {
                QList<qint64> ids;
                for (const SynchroError &error : sheet->errors)
                    ids << error.id();
                sheets.append({sheet->id(), ids});
            }
        });
    }
    // Closes the sheet still open, before it loads anything.
    void closeSheet()
    {
        // Rejecting the sheet has to clear the view model's state as well; if it didn't, the list
        // would still believe that a sheet is open.
        if (ConflictVersionSelectorView *sheet = view->versionSelector())
            sheet->reject();
        EXPECT_FALSE(view->viewModel()->isShowingVersionSelectorSheet());
    }

    // Declared before the view, so it still exists while the view is being destroyed and the
    // recorder could last be called.
    QList<std::pair<QString, QList<qint64>>> sheets;
    LumoraTest::MainContentServices services;
    std::unique_ptr<ConflictsListView> view;
};

// The search matches any part of the path, folders included, and takes the text exactly as typed.
TEST(ConflictsList, SearchFiltersPathsIgnoringCaseWithoutTrimming)
{
    const QList<SynchroError> errors =
        pagesConflicts({QStringLiteral("Docs/Annual REPORT.pdf"), QStringLiteral("Docs/summary.pdf"),
                        QStringLiteral("Reports/x.jpg"), QStringLiteral("a b.txt")});
    // "report" finds 20 by its file name and 22 by its folder "Reports". A single space is a
    // search of its own and finds 20 and 23, the two paths with a space in them; trimming it would
    // show all four.
    const struct {
        const char *search;
        QList<qint64> shown;
    } cases[] = {
        {"", {20, 21, 22, 23}}, {"report", {20, 22}}, {"REPORT", {20, 22}},
        {" ", {20, 23}},        {"docs/", {20, 21}},  {"nothing", {}},
    };
    ConflictsListWorld world(errors);
    auto *search = world.view->findChild<QLineEdit *>(QStringLiteral("search"));
    auto *count = world.view->findChild<QLabel *>(QStringLiteral("labelManyConflictTitle"));
    ASSERT_TRUE(search && count);
    EXPECT_EQ(world.view->focusProxy(), search) << "the search field takes focus first";
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.search);
        search->setText(QString::fromUtf8(entry.search));
        EXPECT_EQ(world.shownIds(), entry.shown);
        EXPECT_EQ(count->text(), QStringLiteral("4 files have been modified both on your computer and on Lumora."))
            << "the header counts every conflict";
    }
    // An empty search brings all rows back, including the ones the last case had removed.
    search->clear();
    ASSERT_TRUE(world.view->cell(20));
    EXPECT_EQ(world.view->cell(20)->pathLabel()->text(), QStringLiteral("Docs/Annual REPORT.pdf"));
    EXPECT_EQ(world.view->cell(20)->objectName(), QStringLiteral("ConflictCellView_20"));
}

// The start button always hands over the full list of conflicts, whatever the search hides, while
// a row's button hands over its own conflict alone.
TEST(ConflictsList, StartHandsEveryConflictAndARowOnlyItsOwn)
{
    // In the first case the search leaves only "b.txt" visible, yet the sheet gets 20, 21 and 22.
    // Without conflicts the sheet still opens, with an empty list.
    const struct {
        const char *name;
        QStringList paths;
        const char *search;
        bool row;
        QList<qint64> sheet;
        const char *event;
    } cases[] = {
        {"start with a search", {"a.txt", "b.txt", "c.txt"}, "b", false, {20, 21, 22}, "startChoices"},
        {"start without conflicts", {}, "", false, {}, "startChoices"},
        {"one row", {"a.txt", "b.txt"}, "", true, {21}, "manageSingleConflict"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        ConflictsListWorld world(pagesConflicts(entry.paths));
        world.recordSheets();
        world.view->searchField()->setText(QString::fromUtf8(entry.search));
        if (entry.row)
            world.view->cell(21)->findChild<QPushButton *>(QStringLiteral("conflictErrorAction"))->click();
        else
            world.view->findChild<QPushButton *>(QStringLiteral("buttonStartConflictsResolution"))->click();
        // Closed before the event loop runs again, so the sheet has no chance to load its
        // conflicts; the check for an idle engine below depends on it.
        world.closeSheet();
        ASSERT_EQ(world.sheets.size(), 1);
        // The sheet's id is made of its paths joined with commas, as in "a.txt,b.txt,c.txt", and
        // is empty when there are none.
        EXPECT_EQ(world.sheets[0].first, entry.row ? QStringLiteral("b.txt") : entry.paths.join(u','));
        EXPECT_EQ(world.sheets[0].second, entry.sheet);
        EXPECT_EQ(world.events(), QStringList{QString::fromUtf8(entry.event)});
        TestSupport::drainEvents();
        EXPECT_TRUE(world.services.engine->sent().isEmpty()) << "closed before it loaded";
    }
}

// The list reacts to which ids are present, not to other changes in the errors, and it keeps the
// widgets of the rows that stay.
TEST(ConflictsList, FollowsTheIdsUnderConflictsOnly)
{
    QList<SynchroError> errors = pagesConflicts({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    // An error of another kind is placed among the conflicts to show that the list goes by each
    // error's kind as well as by the category it arrives in.
    SynchroError other = LumoraTest::sampleError(SynchroErrorKind::localAccess, 30);
    ConflictsListWorld world(errors + QList<SynchroError>{other});
    EXPECT_EQ(world.shownIds(), (QList<qint64>{20, 21})) << "only conflicts";
    // Remembered so that the address can be compared after an update; an equal one shows that the
    // row wasn't built again.
    ConflictCellView *kept = world.view->cell(21);

    // The same ids with a new path: nothing changes.
    QList<SynchroError> renamed = errors;
    renamed[0].metadata.path = QStringLiteral("renamed.txt");
    world.services.observers.errors->publish({{UISynchroErrorCategory::conflicts, renamed}});
    TestSupport::drainEvents();
    EXPECT_EQ(world.view->cell(20)->pathLabel()->text(), QStringLiteral("a.txt"));

    // A resolved conflict leaves the list by itself.
    world.services.observers.errors->publish({{UISynchroErrorCategory::conflicts, {renamed[1]}}});
    TestSupport::drainEvents();
    EXPECT_EQ(world.shownIds(), QList<qint64>{21});
    EXPECT_EQ(world.view->cell(21), kept) << "a kept row keeps its widget";
    // An update without the conflicts category means that there are none left, so the list empties
    // instead of keeping its last rows.
    world.services.observers.errors->publish({});
    TestSupport::drainEvents();
    EXPECT_TRUE(world.shownIds().isEmpty());
}

} // namespace
