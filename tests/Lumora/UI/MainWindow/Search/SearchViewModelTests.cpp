/*
 * Runs a SearchViewModel over a scripted engine, a clock moved by hand and a fake opener, tracker
 * and log, then checks what it sends, shows and records. A search test queues its replies first,
 * types a text, moves the clock past the throttle and drains events, because the model does its
 * work from the event loop. Holding a request keeps its search running, so a test can change the
 * text, clear it or destroy the model before the answer arrives. Opening a result needs no search:
 * the shown synchronisation state and the flags of the result decide where it goes.
 */
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"

#include "LumoraCore/ServerBridge/Jobs/DTOs/SearchResponse.h"

#include "support/LogCapture.h"
#include "support/MainContentServices.h"
#include "support/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Lumora;
using namespace std::chrono_literals;

namespace {

// The expected log lines spell this value out as "syncDbId=7", so the two must change together.
constexpr qint32 kSyncDbId = 7;
// Appears literally in the expected web path and in the browser log lines, as 1003.
constexpr qint64 kDriveId = 1003;

// Builds a result as the engine would send it. The name is the last segment of the path:
// "Docs/plan.txt" gives "plan.txt", and "x", having no slash, gives "x".
SearchResponse hit(const QString &id, const QString &path, LMC::NodeType type = LMC::NodeType::File,
                   bool availableLocally = true, bool hydrated = true)
{
    SearchResponse item;
    item.id = id;
    item.name = path.section(u'/', -1);
    item.type = type;
    item.path = path;
    item.modifiedTime = 1767225600;
    item.size = 2048;
    item.isAvailableLocally = availableLocally;
    item.isHydrated = hydrated;
    return item;
}

struct SearchWorld {
    SearchWorld()
    {
        // Set before the model is built, so the model starts on a known, idle synchronisation and
        // isSynchroPaused() begins as false instead of empty.
        services.observers.state->state = UISynchroState(0, UISynchroStatus::idle, kSyncDbId, true);
        model = std::make_unique<SearchViewModel>(
            kSyncDbId, kDriveId, QUrl::fromLocalFile(QStringLiteral("/srv/Drive")), services.container(), nullptr);
        // Work queued by the construction runs here, so a test that finds no request sent is not
        // merely looking too early.
        TestSupport::drainEvents();
    }
    // Requests still held are let go, so no search is left waiting.
    ~SearchWorld()
    {
        // A destructor body runs before the members are destroyed, so the released searches can
        // still reach the engine and the log. A gate that a test takes from holdNext() itself is
        // not in this list, and that test has to resolve it.
        for (const Platform::OneShot<> &gate : held)
            gate.resolve();
        TestSupport::drainEvents();
    }

    // The next search request waits until the test ends.
    void hold() { held.push_back(services.engine->holdNext(RequestNum::DRIVE_SEARCH)); }

    // Queues one answer for a search request. Answers are used in the order they were queued, so a
    // test lists its pages in the order it expects them to be asked for.
    void page(QList<SearchResponse> items, bool hasMore, const QString &cursor)
    {
        services.engine->reply(RequestNum::DRIVE_SEARCH, SearchInfoList{std::move(items), hasMore, cursor});
    }
    // Types the text and lets the throttle's window end.
    void search(const QString &text)
    {
        model->setSearchText(text);
        // The window ends by moving the fake clock, not by waiting. The drain after it runs the
        // search and handles the answers that are not held, so the caller can check the result at
        // once.
        services.clock->advance(SearchViewModel::throttleInterval);
        TestSupport::drainEvents();
    }
    void settle() { TestSupport::drainEvents(); }

    // The search strings and cursors sent, in order.
    QStringList queries() const
    {
        // Walks every request the engine received, whatever its kind, so it suits only worlds
        // where nothing but searches is sent.
        QStringList sent;
        for (const auto &request : services.engine->sent()) {
            const Json params = request.parsed().at("params");
            // Both values travel as Base64 of UTF-8. Decoded and joined with a bar, a first page
            // for "rep" reads "rep|" and the page after cursor c1 of "plan" reads "plan|c1".
            sent.append(QString::fromUtf8(QByteArray::fromBase64(
                            QByteArray::fromStdString(params.at("searchString").get<std::string>()))) +
                        u'|' +
                        QString::fromUtf8(
                            QByteArray::fromBase64(QByteArray::fromStdString(params.at("cursor").get<std::string>()))));
            // Checked here so that a test reading the queries also checks which synchronisation
            // each request names.
            EXPECT_EQ(params.at("syncDbId").get<int>(), kSyncDbId);
        }
        return sent;
    }
    // Reads the displayed rows, not searchResults(): these include the placeholders of a first
    // search and the previous rows that stay while a new text is searched.
    QStringList ids() const
    {
        QStringList shown;
        for (const UISearchResponse &result : model->displayedResults())
            shown.append(result.id);
        return shown;
    }
    QStringList searchLines() const { return log.messagesStartingWith(QStringLiteral("[LM] [Search] ")); }

    // Members are destroyed in reverse order: the gates, the model, the log and last the services,
    // which the model and the log were built over. Keep the services first.
    LumoraTest::MainContentServices services;
    LumoraTest::LogCapture log{services.container()};
    // Held by pointer so that a test can destroy the model while its search is still running.
    std::unique_ptr<SearchViewModel> model;
    std::vector<Platform::OneShot<>> held;
};

} // namespace

// The first value opens a window, and later values in that window replace one another. When it
// ends, only the newest text is searched: "r", "re", "rep" become the single request "rep|".
TEST(SearchViewModelTest, TheInitialEmptyTextSendsNothingAndABurstSendsOneSearchPerIntervalWithTheFullText)
{
    SearchWorld w;
    EXPECT_TRUE(w.services.engine->sent().isEmpty());
    EXPECT_FALSE(w.model->isSearching());
    w.page({hit(QStringLiteral("1"), QStringLiteral("report.pdf"))}, false, QString());

    for (const QString &text : {QStringLiteral("r"), QStringLiteral("re"), QStringLiteral("rep")})
        w.model->setSearchText(text);
    w.settle();
    EXPECT_TRUE(w.services.engine->sent().isEmpty()) << "the window opened by the first value is still open";
    w.services.clock->advance(SearchViewModel::throttleInterval);
    w.settle();
    EXPECT_EQ(w.queries(), QStringList{QStringLiteral("rep|")});

    w.model->setSearchText(QStringLiteral("repo"));
    w.model->setSearchText(QStringLiteral("report"));
    // Stops one millisecond before the end of the window opened by "repo", so the count is still
    // 1. The last millisecond then sends "report", and "repo" is never sent.
    w.services.clock->advance(SearchViewModel::throttleInterval - 1ms);
    w.settle();
    EXPECT_EQ(w.queries().size(), 1);
    w.services.clock->advance(1ms);
    w.settle();
    EXPECT_EQ(w.queries(), (QStringList{QStringLiteral("rep|"), QStringLiteral("report|")}));
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(w.model->currentQuery(), QStringLiteral("report"));
}

// The text is not trimmed: three spaces reach the engine as three spaces and count as a query,
// whereas an empty text sends nothing.
TEST(SearchViewModelTest, ATextOfSpacesIsSearchedAsTyped)
{
    SearchWorld w;
    w.page({}, false, QString());
    w.search(QStringLiteral("   "));
    EXPECT_EQ(w.queries(), QStringList{QStringLiteral("   |")});
    EXPECT_TRUE(w.model->hasSearchQuery());
}

TEST(SearchViewModelTest, ClearingTheFieldCancelsTheRunningSearchAndSendsNothing)
{
    SearchWorld w;
    // The page has an item, a cursor and more to come, so if the cancelled search wrote anything,
    // searchResults() or hasMorePages() would show it below.
    w.page({hit(QStringLiteral("1"), QStringLiteral("a.txt"))}, true, QStringLiteral("c1"));
    const Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    w.search(QStringLiteral("a"));
    ASSERT_TRUE(w.model->isSearching());
    EXPECT_EQ(w.ids().size(), 5) << "placeholders while the first search runs";
    EXPECT_TRUE(w.ids().first().startsWith(QStringLiteral("placeholder-")));

    w.search(QString());
    EXPECT_FALSE(w.model->isSearching());
    EXPECT_FALSE(w.model->hasSearchQuery());
    EXPECT_TRUE(w.ids().isEmpty());

    // The answer is let through only after the field was cleared. The count of 1 is the search for
    // "a"; the empty text added no request of its own.
    gate.resolve();
    w.settle();
    EXPECT_EQ(w.queries().size(), 1);
    EXPECT_TRUE(w.model->searchResults().isEmpty()) << "the cancelled search writes nothing";
    EXPECT_FALSE(w.model->hasMorePages());
    EXPECT_FALSE(w.model->isSearching());
}

// One search may take several requests. Each empty page that says there is more and brings a new
// cursor leads straight to the next: the empty cursor gives c1, c1 gives c2, c2 gives c3, and c3
// gives two items, which ends the loop.
TEST(SearchViewModelTest, EmptyPagesWithMovingCursorsAreSkippedUntilAPageHasItems)
{
    SearchWorld w;
    w.page({}, true, QStringLiteral("c1"));
    w.page({}, true, QStringLiteral("c2"));
    w.page({}, true, QStringLiteral("c3"));
    w.page({hit(QStringLiteral("4"), QStringLiteral("Docs/plan.txt")), hit(QStringLiteral("5"), QStringLiteral("x"))},
           true, QStringLiteral("c4"));
    w.search(QStringLiteral("plan"));

    EXPECT_EQ(w.queries(), (QStringList{QStringLiteral("plan|"), QStringLiteral("plan|c1"), QStringLiteral("plan|c2"),
                                        QStringLiteral("plan|c3")}));
    EXPECT_EQ(w.ids(), (QStringList{QStringLiteral("4"), QStringLiteral("5")}));
    // The cursor of the page that had items is kept for the next page, not the cursor that fetched
    // it (c3).
    EXPECT_EQ(w.model->nextCursor(), QStringLiteral("c4"));
    EXPECT_TRUE(w.model->hasMorePages());
    EXPECT_FALSE(w.model->isSearching());
}

// The first request has an empty cursor and gets "same", which is new, so a second one follows.
// That one sends "same" and gets "same" back, and the search stops after two requests instead of
// asking for the same page forever.
TEST(SearchViewModelTest, AnEmptyPageWhoseCursorDoesNotMoveEndsTheLoop)
{
    SearchWorld w;
    w.page({}, true, QStringLiteral("same"));
    w.page({}, true, QStringLiteral("same"));
    w.search(QStringLiteral("plan"));

    EXPECT_EQ(w.queries(), (QStringList{QStringLiteral("plan|"), QStringLiteral("plan|same")}));
    EXPECT_TRUE(w.model->searchResults().isEmpty());
    // Stopping is neither a failure nor the end of the results: the server's word that there is
    // more is kept as it came.
    EXPECT_TRUE(w.model->hasMorePages());
    EXPECT_FALSE(w.model->isSearching());
    EXPECT_FALSE(w.model->searchFailed());
}

TEST(SearchViewModelTest, APageOfAnOlderTextIsDroppedAndTheOldResultsShowUntilTheNewOnesArrive)
{
    SearchWorld w;
    w.page({hit(QStringLiteral("1"), QStringLiteral("a.txt"))}, false, QString());
    w.search(QStringLiteral("a"));
    ASSERT_EQ(w.ids(), QStringList{QStringLiteral("1")});

    // Keeps the search for "ab" unanswered while a newer text overtakes it.
    const Platform::OneShot<> older = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    w.search(QStringLiteral("ab"));
    EXPECT_TRUE(w.model->shouldRedact());
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("1")}) << "the previous results, redacted";

    // The request for "ab" is still held, so this page goes to the search for "abc".
    w.page({hit(QStringLiteral("2"), QStringLiteral("ab.txt"))}, false, QString());
    w.search(QStringLiteral("abc"));
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("2")});

    // Queued after "abc" has had its page, so it is left for the older request. It claims more
    // pages, so writing any part of it would change either the rows or hasMorePages().
    w.page({hit(QStringLiteral("3"), QStringLiteral("stale.txt"))}, true, QStringLiteral("stale"));
    older.resolve();
    w.settle();
    EXPECT_EQ(w.ids(), QStringList{QStringLiteral("2")});
    EXPECT_FALSE(w.model->hasMorePages());
    EXPECT_FALSE(w.model->isSearching());
}

TEST(SearchViewModelTest, AFailedFirstPageEmptiesTheListAndLogsWithoutTheQuery)
{
    SearchWorld w;
    w.page({hit(QStringLiteral("1"), QStringLiteral("a.txt"))}, false, QString());
    w.search(QStringLiteral("a"));
    w.services.engine->refuse(RequestNum::DRIVE_SEARCH, LMC::ExitCode::SystemError);
    // An unusual text, so that finding a piece of it in a log line can only mean the query was
    // logged.
    w.search(QStringLiteral("secret words"));

    EXPECT_TRUE(w.model->searchResults().isEmpty());
    EXPECT_TRUE(w.model->searchFailed());
    EXPECT_FALSE(w.model->isSearching());
    const QString line = QStringLiteral("[LM] [Search] Search failed syncDbId=7");
    EXPECT_EQ(w.log.levelOf(line), LogLevel::warning);
    // Looks at all captured lines, not just the search ones, because the query must stay out of
    // the whole log.
    for (const QString &message : w.log.messages())
        EXPECT_FALSE(message.contains(QStringLiteral("secret"))) << qPrintable(message);

    // A new text forgets the failure.
    w.page({hit(QStringLiteral("2"), QStringLiteral("b.txt"))}, false, QString());
    w.search(QStringLiteral("b"));
    EXPECT_FALSE(w.model->searchFailed());
}

TEST(SearchViewModelTest, TheLastRowLoadsTheNextPageOnceAndAFailedNextPageKeepsTheResults)
{
    SearchWorld w;
    w.page({hit(QStringLiteral("1"), QStringLiteral("a")), hit(QStringLiteral("2"), QStringLiteral("b"))}, true,
           QStringLiteral("c1"));
    w.search(QStringLiteral("q"));
    // A copy taken before the list grows. Row "2" at index 1 is the last row at this point, and
    // row "1" at index 0 is not.
    const QList<UISearchResponse> first = w.model->searchResults();

    w.page({hit(QStringLiteral("3"), QStringLiteral("c"))}, true, QStringLiteral("c2"));
    const Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    w.model->loadNextPageIfNeeded(first.at(0));
    w.settle();
    EXPECT_EQ(w.queries().size(), 1) << "not the last row";
    w.model->loadNextPageIfNeeded(first.at(1));
    // Asks again for the same row while its page is still held. Only one "q|c1" may be sent, or
    // row "3" would be added twice.
    w.model->loadNextPageIfNeeded(first.at(1));
    w.settle();
    EXPECT_TRUE(w.model->isLoadingNextPage());
    gate.resolve();
    w.settle();
    EXPECT_EQ(w.queries(), (QStringList{QStringLiteral("q|"), QStringLiteral("q|c1")}));
    EXPECT_EQ(w.ids(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(w.model->nextCursor(), QStringLiteral("c2"));
    EXPECT_FALSE(w.model->isLoadingNextPage());

    w.services.engine->refuse(RequestNum::DRIVE_SEARCH, LMC::ExitCode::SystemError);
    w.model->loadNextPage();
    w.settle();
    EXPECT_EQ(w.ids().size(), 3);
    // After a refused next page the model stops offering more, and the three rows stay.
    // searchFailed() remains false, unlike after a refused first page, which empties the list.
    EXPECT_FALSE(w.model->hasMorePages());
    EXPECT_FALSE(w.model->searchFailed());
    EXPECT_EQ(w.log.levelOf(QStringLiteral("[LM] [Search] Next page failed syncDbId=7")), LogLevel::warning);
}

// Each case starts from the same point, a search for "q" with one row and more pages at c1, and
// then changes one thing. Only the unchanged start may send a request.
TEST(SearchViewModelTest, NextPageGuards)
{
    const struct {
        const char *name;
        std::function<void(SearchWorld &)> arrange;
        bool loads;
    } cases[] = {
        {"results with more pages", [](SearchWorld &) {}, true},
        {"a first page running",
         [](SearchWorld &w) {
             w.hold();
             w.search(QStringLiteral("qq"));
         },
         false},
        {"a next page running",
         [](SearchWorld &w) {
             w.hold();
             w.model->loadNextPage();
             w.settle();
         },
         false},
        {"the last page shown",
         [](SearchWorld &w) {
             w.page({hit(QStringLiteral("9"), QStringLiteral("z"))}, false, QString());
             w.search(QStringLiteral("zz"));
         },
         false},
        {"a newer text waiting for its search",
         [](SearchWorld &w) {
             // The clock is not moved, so "q2" is still waiting for its window to end. A next page
             // now would extend the results of "q", a text the person has already left.
             w.model->setSearchText(QStringLiteral("q2"));
             w.settle();
         },
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SearchWorld w;
        w.page({hit(QStringLiteral("1"), QStringLiteral("a"))}, true, QStringLiteral("c1"));
        w.search(QStringLiteral("q"));
        c.arrange(w);
        // Counted after the case is arranged, since arranging may itself send a request, such as
        // the held search for "qq". The difference is then due to the call below alone.
        const qsizetype before = w.services.engine->sent().size();
        w.model->loadNextPage();
        w.settle();
        EXPECT_EQ(w.services.engine->sent().size() - before, c.loads ? 1 : 0);
    }
}

TEST(SearchViewModelTest, PlaceholderRowsNeverLoadAPage)
{
    SearchWorld w;
    w.hold();
    w.search(QStringLiteral("q"));
    for (const UISearchResponse &placeholder : w.model->displayedResults())
        w.model->loadNextPageIfNeeded(placeholder);
    w.settle();
    // The one request is the held first page. The last placeholder is also a last row, yet
    // reaching it asks for nothing.
    EXPECT_EQ(w.services.engine->sent().size(), 1);
    EXPECT_FALSE(w.model->isLoadingNextPage());
}

TEST(SearchViewModelTest, APageLoopDoesNotOutliveItsModel)
{
    SearchWorld w;
    const Platform::OneShot<> gate = w.services.engine->holdNext(RequestNum::DRIVE_SEARCH);
    // An empty page with a new cursor would normally make the loop ask again with c1, so a loop
    // that survived its model would show up as a second request.
    w.page({}, true, QStringLiteral("c1"));
    w.search(QStringLiteral("q"));
    // Makes sure the search is really under way before the model is destroyed; without this the
    // last check could pass for nothing.
    ASSERT_EQ(w.services.engine->sent().size(), 1);
    w.model.reset();
    gate.resolve();
    w.settle();
    EXPECT_EQ(w.services.engine->sent().size(), 1) << "no further page is asked for";
}

// The paused state has three values: true or false when the published state is known and belongs
// to this synchronisation, and empty otherwise. The cases share one world and run in order, each
// replacing the state before it.
TEST(SearchViewModelTest, ThePausedStateFollowsTheShownSynchronisationAndDropsRepeats)
{
    SearchWorld w;
    EXPECT_EQ(w.model->isSynchroPaused(), std::optional<bool>(false));
    QSignalSpy changes(w.model.get(), &SearchViewModel::changed);
    const struct {
        const char *name;
        UISynchroState state;
        std::optional<bool> paused;
    } cases[] = {
        {"paused", UISynchroState(0, UISynchroStatus::paused, kSyncDbId, true), true},
        {"another synchronisation", UISynchroState(0, UISynchroStatus::paused, kSyncDbId + 1, true), std::nullopt},
        {"status not known", UISynchroState(0, UISynchroStatus::paused, kSyncDbId, false), std::nullopt},
        {"no synchronisation", UISynchroState(0, UISynchroStatus::paused, std::nullopt, true), std::nullopt},
        {"running", UISynchroState(0, UISynchroStatus::running, kSyncDbId, true), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        w.services.observers.state->publish(c.state);
        w.settle();
        EXPECT_EQ(w.model->isSynchroPaused(), c.paused);
    }
    const qsizetype before = changes.size();
    // This state differs from the last one in its first value, 3 instead of 0, but is still
    // running. The paused state stays false, so changed is not emitted.
    w.services.observers.state->publish(UISynchroState(3, UISynchroStatus::running, kSyncDbId, true));
    w.settle();
    EXPECT_EQ(changes.size(), before) << "the same paused state again";
}

// In these cases an item goes to the local opener when it is on this computer and is also a
// folder, hydrated, or in a synchronisation known to be running. Otherwise it opens in the
// browser: a file that is not hydrated goes there when the state is paused or unknown, as does
// anything not available locally.
TEST(SearchViewModelTest, OpeningAResultLogsRecordsAndOpensWhereItIs)
{
    const QString local = QStringLiteral("file:///srv/Drive/Docs/item");
    // Only the path, made of the drive 1003 and the file 42; the host in front of it is not
    // compared.
    const QString web = QStringLiteral("/app/drive/1003/redirect/42");
    const struct {
        const char *name;
        bool available;
        bool hydrated;
        bool folder;
        // Empty stands for a state that is not known, which the log writes as "unknown".
        std::optional<bool> paused;
        bool openerAccepts;
        QString logged;
        QString event;
        QString url;
        QString outcome;
    } cases[] = {
        {"hydrated file, running", true, true, false, false, true,
         "isAvailableLocally=true isHydrated=true isSynchroPaused=false opensLocally=true", "openItem", local,
         "[LM] [Search] Local open accepted syncDbId=7 fileId=42"},
        {"hydrated file, paused", true, true, false, true, true,
         "isAvailableLocally=true isHydrated=true isSynchroPaused=true opensLocally=true", "openItem", local,
         "[LM] [Search] Local open accepted syncDbId=7 fileId=42"},
        {"folder, state unknown", true, false, true, std::nullopt, true,
         "isAvailableLocally=true isHydrated=false isSynchroPaused=unknown opensLocally=true", "openItem", local,
         "[LM] [Search] Local open accepted syncDbId=7 fileId=42"},
        {"not hydrated, running", true, false, false, false, false,
         "isAvailableLocally=true isHydrated=false isSynchroPaused=false opensLocally=true", "openItem", local,
         "[LM] [Search] Local open failed syncDbId=7 fileId=42"},
        {"not hydrated, paused", true, false, false, true, true,
         "isAvailableLocally=true isHydrated=false isSynchroPaused=true opensLocally=false", "openItemWeb", web,
         "[LM] [Search] Browser open accepted driveId=1003 fileId=42"},
        {"not hydrated, state unknown", true, false, false, std::nullopt, true,
         "isAvailableLocally=true isHydrated=false isSynchroPaused=unknown opensLocally=false", "openItemWeb", web,
         "[LM] [Search] Browser open accepted driveId=1003 fileId=42"},
        {"not on this computer", false, true, false, false, false,
         "isAvailableLocally=false isHydrated=true isSynchroPaused=false opensLocally=false", "openItemWeb", web,
         "[LM] [Search] Browser open failed driveId=1003 fileId=42"},
        {"folder not on this computer", false, false, true, true, true,
         "isAvailableLocally=false isHydrated=false isSynchroPaused=true opensLocally=false", "openItemWeb", web,
         "[LM] [Search] Browser open accepted driveId=1003 fileId=42"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SearchWorld w;
        if (c.paused)
            w.services.observers.state->publish(
                UISynchroState(0, *c.paused ? UISynchroStatus::paused : UISynchroStatus::running, kSyncDbId, true));
        else
            w.services.observers.state->publish(UISynchroState::reset(kSyncDbId));
        w.settle();
        // The choice depends on this value, so the case stops here if the published state did not
        // reach the model.
        ASSERT_EQ(w.model->isSynchroPaused(), c.paused);
        // Decides whether the opener reports success, which turns the second log line into
        // "accepted" at info level or "failed" at error level.
        w.services.opener->result = c.openerAccepts;

        const UISearchResponse result(QStringLiteral("42"), QStringLiteral("item"),
                                      c.folder ? UINodeType::directory : UINodeType::file, QStringLiteral("Docs/item"),
                                      QDateTime::currentDateTime(), 1, c.available, c.hydrated);
        w.model->openFile(result);
        w.settle();

        // Exactly two lines, in this order: the decision with the values behind it, then the
        // outcome.
        EXPECT_EQ(
            w.searchLines(),
            (QStringList{QStringLiteral("[LM] [Search] Open result syncDbId=7 fileId=42 ") + c.logged, c.outcome}));
        EXPECT_EQ(w.log.levelOf(c.outcome), c.openerAccepts ? LogLevel::info : LogLevel::error);
        // The event is recorded once even in the cases where the opener refuses.
        ASSERT_EQ(w.services.tracker->tracked.size(), 1u);
        EXPECT_EQ(w.services.tracker->tracked.front().category, QStringLiteral("search"));
        EXPECT_EQ(w.services.tracker->tracked.front().name, c.event);
        ASSERT_EQ(w.services.opener->opened.size(), 1);
        const QString opened = w.services.opener->opened.front().toString();
        // A local address must match in full. A web one, known by its leading slash in the table,
        // need only end with the expected path.
        EXPECT_TRUE(opened == c.url || (c.url.startsWith(u'/') && opened.endsWith(c.url))) << qPrintable(opened);
    }
}

TEST(SearchViewModelTest, APathLeadingOutOfTheSynchronisationIsNotOpened)
{
    SearchWorld w;
    // Marked available and hydrated, so the local route is chosen. Under /srv/Drive the two steps
    // up would lead to /etc/passwd, outside the synchronised folder. The opener is not called at
    // all, so there is no fallback to the browser either.
    const UISearchResponse result(QStringLiteral("9"), QStringLiteral("passwd"), UINodeType::file,
                                  QStringLiteral("../../etc/passwd"), QDateTime::currentDateTime(), 1, true, true);
    w.model->openFile(result);
    w.settle();
    EXPECT_TRUE(w.services.opener->opened.isEmpty());
    EXPECT_EQ(w.log.levelOf(QStringLiteral("[LM] [Search] Local open failed syncDbId=7 fileId=9")), LogLevel::error);
}
