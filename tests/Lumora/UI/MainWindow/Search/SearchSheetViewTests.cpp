/*
 * Uses the search sheet as a person would, with keys, clicks and scrolling, and checks the rows,
 * the empty state, the focus and the opened files. Typed text reaches the fake engine once the
 * throttle interval has passed on the fake clock; the reply then fills the results model behind
 * the list, and the empty view shows when there are no rows. Replies are prepared, and held back
 * where needed, before the action that sends the request. SheetWorld assembles all of this anew
 * for each test.
 */
#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultsModel.h"
#include "Lumora/UI/MainWindow/Search/SearchSheetView.h"
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"
#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"

#include "support/EnglishTexts.h"
#include "support/MainContentServices.h"
#include "support/TestSupport.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The number appears in both the id and the path, so a row or an opened URL can be traced back to
// its hit.
SearchResponse sheetHit(int id)
{
    SearchResponse item;
    item.id = QString::number(id);
    item.name = QStringLiteral("file-%1.txt").arg(id);
    item.type = LMC::NodeType::File;
    item.path = QStringLiteral("Docs/") + item.name;
    item.modifiedTime = 1767225600;
    item.size = 100;
    item.isAvailableLocally = true;
    item.isHydrated = true;
    return item;
}

// Covers `from` up to `from + count - 1`: a start of 21 with a count of 3 gives 21, 22 and 23,
// which continues a first page of 1 to 20 without overlap.
QList<SearchResponse> sheetHits(int from, int count)
{
    QList<SearchResponse> items;
    for (int id = from; id < from + count; ++id)
        items.append(sheetHit(id));
    return items;
}

struct SheetWorld {
    SheetWorld()
    {
        // The running state is set before the model is created, so the model starts out with it.
        services.observers.state->state = UISynchroState(0, UISynchroStatus::running, 7, true);
        // The model and the view are children of `host`, which deletes them; the raw pointers here
        // own nothing.
        model = new SearchViewModel(7, 1003, QUrl::fromLocalFile(QStringLiteral("/srv/Drive")), services.container(),
                                    &host);
        view = new SearchSheetView(*model, english.texts, services.clock, &host);
        // Follows the results model through its changes and checks that its rows, indexes and
        // signals agree. In Warning mode a breach is written to the log and the test goes on.
        tester = std::make_unique<QAbstractItemModelTester>(view->resultsModel(),
                                                            QAbstractItemModelTester::FailureReportingMode::Warning);
        // The fixed size decides how many rows fit. The paging test needs twenty rows to be taller
        // than this.
        host.resize(600, 368);
        view->resize(600, 368);
        host.show();
        TestSupport::drainEvents();
    }

    template <class T = QWidget>
    T *child(const char *name) const
    {
        // The search goes by object name and gives null when there is no such child of type T.
        return view->findChild<T *>(QString::fromLatin1(name));
    }
    QLineEdit *field() const { return child<QLineEdit>("searchText"); }
    QListView *list() const { return child<QListView>("results"); }
    ContentUnavailableView *empty() const { return child<ContentUnavailableView>("QXContentUnavailableView"); }
    QStringList emptyTexts() const { return {empty()->titleLabel()->text(), empty()->subtitleLabel()->text()}; }
    QStringList rowIds() const
    {
        QStringList ids;
        for (const SearchResultRow &row : view->resultsModel()->rows())
            ids.append(row.file.id);
        return ids;
    }
    void page(QList<SearchResponse> items, bool hasMore, const QString &cursor)
    {
        // Sends nothing by itself: it sets what the engine answers to a search. `hasMore` and
        // `cursor` describe whether and where another page follows.
        services.engine->reply(RequestNum::DRIVE_SEARCH, SearchInfoList{std::move(items), hasMore, cursor});
    }
    void type(const QString &text)
    {
        // All the keys arrive before the clock moves, so a word typed here leads to one search
        // instead of one for each letter.
        QTest::keyClicks(field(), text);
        services.clock->advance(SearchViewModel::throttleInterval);
        TestSupport::drainEvents();
    }
    void clickRow(int row)
    {
        // `visualRect` is in the coordinates of the viewport, so the click goes to the viewport
        // and not to the list. The row has to be scrolled into view for the click to reach it.
        const QRect rect = list()->visualRect(view->resultsModel()->index(row));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, rect.center());
        TestSupport::drainEvents();
    }

    // Members are destroyed from the last to the first: the tester goes before the results model
    // it watches, and `host` deletes the view and the model while the services and texts they use
    // still exist.
    LumoraTest::MainContentServices services;
    LumoraTest::EnglishTexts english;
    QWidget host;
    SearchViewModel *model = nullptr;
    SearchSheetView *view = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace

TEST(SearchSheetViewTest, OnOpeningTheFieldHasTheFocusAndThePromptShows)
{
    SheetWorld w;
    EXPECT_EQ(QApplication::focusWidget(), w.field());
    EXPECT_EQ(w.view->accessibleName(), QStringLiteral("Search your files"));
    EXPECT_TRUE(w.empty()->isVisible());
    EXPECT_FALSE(w.list()->isVisible());
    EXPECT_EQ(w.emptyTexts(),
              (QStringList{QStringLiteral("Search your files"), QStringLiteral("Type to start searching")}));
    EXPECT_FALSE(w.child("nextPageSpinner")->isVisible());
}

TEST(SearchSheetViewTest, RedactedRowsCannotBePickedAndSaySearching)
{
    SheetWorld w;
    // The search is held open so that the sheet can be examined while it waits. The reply set on
    // the next line arrives when the gate is resolved.
    Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    w.page(sheetHits(1, 2), false, QString());
    w.type(QStringLiteral("fi"));

    // With no earlier results to show, five placeholder rows fill the list.
    EXPECT_EQ(w.rowIds(), (QStringList{QStringLiteral("placeholder-0"), QStringLiteral("placeholder-1"),
                                       QStringLiteral("placeholder-2"), QStringLiteral("placeholder-3"),
                                       QStringLiteral("placeholder-4")}));
    EXPECT_TRUE(w.list()->isVisible());
    EXPECT_FALSE(w.empty()->isVisible());
    EXPECT_EQ(w.list()->accessibleName(), QStringLiteral("Searching…"));
    EXPECT_FALSE(w.view->resultsModel()->flags(w.view->resultsModel()->index(0)).testFlag(Qt::ItemIsEnabled));
    w.clickRow(0);
    EXPECT_TRUE(w.services.opener->opened.isEmpty());

    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_EQ(w.rowIds(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(w.list()->accessibleName().isEmpty());
    // Row 1 is the second hit. Its relative path is joined to the local folder the model was
    // given, "/srv/Drive".
    w.clickRow(1);
    ASSERT_EQ(w.services.opener->opened.size(), 1);
    EXPECT_EQ(w.services.opener->opened.front(), QUrl::fromLocalFile(QStringLiteral("/srv/Drive/Docs/file-2.txt")));

    // A later search shows the previous results redacted until its own arrive.
    gate = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    // The field now reads "fil". The ids stay those of the previous results, so the `redacted`
    // flag is what marks them as out of date and keeps a click from opening them.
    w.type(QStringLiteral("l"));
    EXPECT_EQ(w.rowIds(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_TRUE(w.view->resultsModel()->row(0).redacted);
    w.clickRow(0);
    EXPECT_EQ(w.services.opener->opened.size(), 1);
    gate.resolve();
    TestSupport::drainEvents();
    EXPECT_FALSE(w.view->resultsModel()->row(0).redacted);
}

TEST(SearchSheetViewTest, TheEmptyStateSaysWhyTheListIsEmpty)
{
    SheetWorld w;
    // The test goes through three reasons for an empty list in turn: no match, a failed search and
    // an empty field.
    w.page({}, false, QString());
    w.type(QStringLiteral("zz"));
    EXPECT_FALSE(w.list()->isVisible());
    EXPECT_EQ(w.emptyTexts(),
              (QStringList{QStringLiteral("No results found"), QStringLiteral("Try a different search term")}));

    w.services.engine->refuse(RequestNum::DRIVE_SEARCH, LMC::ExitCode::SystemError);
    w.type(QStringLiteral("z"));
    EXPECT_EQ(
        w.emptyTexts(),
        (QStringList{
            QStringLiteral("An unexpected error occurred"),
            QStringLiteral("Please try again in a few moments.\nIf the problem persists, please contact support.")}));

    // Clearing the field brings the prompt back without a request: the two that were sent belong
    // to "zz" and "zzz".
    w.field()->clear();
    w.services.clock->advance(SearchViewModel::throttleInterval);
    TestSupport::drainEvents();
    EXPECT_EQ(w.emptyTexts(),
              (QStringList{QStringLiteral("Search your files"), QStringLiteral("Type to start searching")}));
    EXPECT_EQ(w.services.engine->sent().size(), 2);
}

TEST(SearchSheetViewTest, TheLastRowShowingLoadsOnePageWithASpinnerUnderTheList)
{
    SheetWorld w;
    w.page(sheetHits(1, 20), true, QStringLiteral("c1"));
    w.type(QStringLiteral("file"));
    ASSERT_EQ(w.rowIds().size(), 20);
    EXPECT_EQ(w.services.engine->sent().size(), 1) << "the last row is below the fold";

    // The second page is prepared and held before scrolling, since reaching the last row is what
    // asks for it.
    w.page(sheetHits(21, 3), false, QString());
    Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    w.list()->scrollToBottom();
    TestSupport::drainEvents();
    // Reaching the bottom again while the page is still on its way must not send another request.
    w.list()->scrollToBottom();
    TestSupport::drainEvents();
    EXPECT_EQ(w.services.engine->sent().size(), 2);
    EXPECT_TRUE(w.child("nextPageSpinner")->isVisible());

    gate.resolve();
    TestSupport::drainEvents();
    w.list()->scrollToBottom();
    TestSupport::drainEvents();
    // 20 rows and 3 more make 23. The second page says that nothing follows, so the scroll just
    // before this adds no third request.
    EXPECT_EQ(w.rowIds().size(), 23);
    EXPECT_EQ(w.services.engine->sent().size(), 2);
    EXPECT_FALSE(w.child("nextPageSpinner")->isVisible());
}

TEST(SearchSheetViewTest, DownMovesIntoTheResultsEnterOpensAndTypingGoesBackToTheField)
{
    SheetWorld w;
    w.page(sheetHits(1, 3), false, QString());
    w.type(QStringLiteral("f"));
    ASSERT_EQ(w.rowIds().size(), 3);

    // The first Down only moves the focus to the list, at row 0. The second Down, sent to the
    // list, goes to row 1, which is why Return opens file-2.
    QTest::keyClick(w.field(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), w.list());
    EXPECT_EQ(w.list()->currentIndex().row(), 0);
    QTest::keyClick(w.list(), Qt::Key_Down);
    QTest::keyClick(w.list(), Qt::Key_Return);
    ASSERT_EQ(w.services.opener->opened.size(), 1);
    EXPECT_EQ(w.services.opener->opened.front(), QUrl::fromLocalFile(QStringLiteral("/srv/Drive/Docs/file-2.txt")));
    ASSERT_EQ(w.services.tracker->tracked.size(), 1u);
    EXPECT_EQ(w.services.tracker->tracked.front().name, QStringLiteral("openItem"));

    // The letter typed in the list is added to the text already in the field, turning "f" into
    // "fi", and the focus follows it.
    QTest::keyClicks(w.list(), QStringLiteral("i"));
    EXPECT_EQ(QApplication::focusWidget(), w.field());
    EXPECT_EQ(w.field()->text(), QStringLiteral("fi"));
}
