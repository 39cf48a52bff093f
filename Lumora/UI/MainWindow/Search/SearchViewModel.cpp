/*
 * Runs the search behind the sheet: throttled text starts a first page, a cursor leads to the
 * following ones, and a chosen result is opened by URL. performSearch and loadNextPage each start
 * a coroutine with a guard; the coroutine fetches, tests the guard, and only then writes the
 * results and emits changed. A new search cancels both kinds of task, so a late answer to older
 * text is dropped at its guard. The paused state comes from an observer and, together with the
 * result itself, decides where a file opens.
 */
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "Lumora/Observers/UISynchroStateObserving.h"
#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Jobs/DriveJobs.h"
#include "LumoraCore/Services/NodeURLs/NodeURLGenerator.h"
#include "LumoraCoreUI/Utils/MatomoUtils.h"
#include "Platform/Async/Clock.h"
#include "Platform/Async/Spawn.h"
#include "Platform/Workspace/URLOpening.h"

namespace Lumora {

namespace {

// The search's log lines. The query is never written: it is what the user typed.
constexpr char kOpenResultLog[] = "[LM] [Search] Open result syncDbId=";
// Each prefix ends with the name of the id that is appended straight after it: the browser lines
// take the drive id, the others the syncDbId.
constexpr char kLocalOpenAcceptedLog[] = "[LM] [Search] Local open accepted syncDbId=";
constexpr char kLocalOpenFailedLog[] = "[LM] [Search] Local open failed syncDbId=";
constexpr char kInvalidBrowserURLLog[] = "[LM] [Search] Invalid browser URL driveId=";
constexpr char kBrowserOpenAcceptedLog[] = "[LM] [Search] Browser open accepted driveId=";
constexpr char kBrowserOpenFailedLog[] = "[LM] [Search] Browser open failed driveId=";
constexpr char kSearchFailedLog[] = "[LM] [Search] Search failed syncDbId=";
constexpr char kNextPageFailedLog[] = "[LM] [Search] Next page failed syncDbId=";

QString flag(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The owner is whichever id the prefix names: kOpenResultLog with owner 7 and file "42" ends in
// "syncDbId=7 fileId=42".
QString withFileId(const char *line, qint64 owner, const QString &fileId)
{
    return QString::fromLatin1(line) + QString::number(owner) + QStringLiteral(" fileId=") + fileId;
}

QList<UISearchResponse> convertedItems(const DriveSearchPage &page, QuorvantixDI::SimpleResolvable &container)
{
    QList<UISearchResponse> results;
    results.reserve(page.items.size());
    for (const SearchResponse &item : page.items)
        results.append(UISearchResponse(item, container));
    return results;
}

} // namespace

SearchViewModel::SearchViewModel(qint32 syncDbId, qint64 driveId, QUrl synchroLocalPath,
                                 QuorvantixDI::SimpleResolvable &container, QObject *parent)
    : QObject(parent), m_syncDbId(syncDbId), m_driveId(driveId), m_synchroLocalPath(std::move(synchroLocalPath)),
      m_container(container)
{
    setupSearchSubscription();
    setupSynchroStateSubscription();
}

SearchViewModel::~SearchViewModel() = default;

const QList<UISearchResponse> &SearchViewModel::placeholderResults()
{
    // Built on the first call and kept: the ids, placeholder-0 to placeholder-4, and the date stay
    // the same, so a refresh during a search finds these rows unchanged.
    static const QList<UISearchResponse> placeholders = [] {
        const QDateTime firstUse = QDateTime::currentDateTime();
        QList<UISearchResponse> rows;
        for (int index = 0; index < 5; ++index)
            rows.append(UISearchResponse(QStringLiteral("placeholder-") + QString::number(index),
                                         QStringLiteral("Loading file name"), UINodeType::file,
                                         QStringLiteral("/Placeholder/Path"), firstUse, 1024, true, true));
        return rows;
    }();
    return placeholders;
}

std::optional<bool> SearchViewModel::pausedState(const UISynchroState &state, qint32 syncDbId)
{
    // A state without an id, with an unknown status or of another synchronisation says nothing
    // about this one, which is not the same as "not paused".
    if (!state.syncDbId || !state.isStatusKnown || *state.syncDbId != syncDbId)
        return std::nullopt;
    return state.status.isPaused();
}

void SearchViewModel::setSearchText(const QString &text)
{
    if (text == m_searchText.value())
        return;
    m_searchText = text;
    // Emitted without waiting for the throttle: until performSearch takes up the new text, it
    // differs from m_currentQuery and canLoadNextPage answers false.
    Q_EMIT changed();
}

QList<UISearchResponse> SearchViewModel::displayedResults() const
{
    if (hasResults())
        return m_searchResults;
    if (isSearching())
        return placeholderResults();
    return {};
}

void SearchViewModel::setupSearchSubscription()
{
    // The first value, the empty text, passes at once and clears nothing there is to clear.
    const QPointer<SearchViewModel> self(this);
    m_bindStore.push_back(m_searchText.publisher()
                              .throttle(throttleInterval, m_container.resolve<Platform::Clock>())
                              .sink([self](const QString &text) {
                                  if (self)
                                      self->performSearch(text);
                              }));
}

void SearchViewModel::setupSynchroStateSubscription()
{
    const auto observer = m_container.resolve<UISynchroStateObserving>();
    // Read once directly, so opensLocally has a state to go by before the publisher delivers
    // anything.
    m_isSynchroPaused = pausedState(observer->synchroState(), m_syncDbId);
    const QPointer<SearchViewModel> self(this);
    // The id is captured by value, so the steps before receiveOnMain do not touch the model. The
    // sink after it goes through a QPointer, which is null once the model is deleted.
    m_bindStore.push_back(
        observer->synchroStatePublisher()
            .map([syncDbId = m_syncDbId](const UISynchroState &state) { return pausedState(state, syncDbId); })
            .removeDuplicates()
            .receiveOnMain()
            .sink([self](const std::optional<bool> &paused) {
                // removeDuplicates compares values within the stream only; this test also drops a
                // first value equal to the state read above.
                if (!self || self->m_isSynchroPaused == paused)
                    return;
                self->m_isSynchroPaused = paused;
                Q_EMIT self->changed();
            }));
}

Platform::TaskGuard SearchViewModel::startTask(TaskKind kind)
{
    Platform::TaskGeneration &generation = kind == TaskKind::search ? m_searches : m_nextPages;
    (kind == TaskKind::search ? m_isSearching : m_isLoadingNextPage) = true;
    // Advanced before the guard is made, so the guard belongs to the new generation and those
    // handed out earlier for this kind no longer hold.
    generation.advance();
    return Platform::TaskGuard(this, generation, m_container.lifetime());
}

void SearchViewModel::cancelTasks()
{
    // Lowered here because a cancelled task leaves at its guard, before the line that would reset
    // its flag.
    m_isSearching = false;
    m_isLoadingNextPage = false;
    m_searches.advance();
    m_nextPages.advance();
}

void SearchViewModel::performSearch(const QString &query)
{
    // Needed for an empty query too: a search still running would otherwise fill the list that is
    // cleared below.
    cancelTasks();
    m_searchFailed = false;
    // The cursor belongs to the previous query and must not be sent with the new one.
    m_nextCursor.clear();
    m_hasMorePages = false;
    if (query.isEmpty()) {
        m_currentQuery.clear();
        m_searchResults.clear();
        Q_EMIT changed();
        return;
    }
    // The previous results stay, redacted, until the new ones arrive.
    m_currentQuery = query;
    // startTask runs in the capture list, so now and not on the next turn: m_isSearching is
    // already true when changed is emitted below. The coroutine takes its arguments by value and
    // so does not depend on the lambda once it is suspended.
    Platform::spawnNextTurn(
        [guard = startTask(TaskKind::search), self = this, query] { return fetchSearchResults(guard, self, query); },
        QStringLiteral("search first page"));
    Q_EMIT changed();
}

void SearchViewModel::loadNextPageIfNeeded(const UISearchResponse &currentItem)
{
    // Compared with the real results, so a placeholder's id does not match. With results a, b and
    // c, only c starts a page.
    if (!m_searchResults.isEmpty() && m_searchResults.constLast().id == currentItem.id)
        loadNextPage();
}

bool SearchViewModel::canLoadNextPage() const
{
    // The last condition covers the wait for the throttle: with results for "rep" and "repo"
    // already typed, another page for "rep" would soon be thrown away.
    return !m_isSearching && !m_isLoadingNextPage && m_hasMorePages && searchText() == m_currentQuery;
}

void SearchViewModel::loadNextPage()
{
    // A second call while a page loads ends here, so the same cursor is not fetched and appended
    // twice.
    if (!canLoadNextPage())
        return;
    Platform::spawnNextTurn([guard = startTask(TaskKind::nextPage), self = this, query = m_currentQuery,
                             cursor = m_nextCursor] { return fetchNextPage(guard, self, query, cursor); },
                            QStringLiteral("search next page"));
    Q_EMIT changed();
}

void SearchViewModel::applyPage(const DriveSearchPage &page, bool append)
{
    QList<UISearchResponse> items = convertedItems(page, m_container);
    if (append)
        m_searchResults.append(std::move(items));
    else
        m_searchResults = std::move(items);
    // Cursor and flag come from the same page as the items, so the next request continues right
    // after the last result held.
    m_nextCursor = page.nextCursor;
    m_hasMorePages = page.hasMore;
}

QCoro::Task<> SearchViewModel::fetchSearchResults(Platform::TaskGuard guard, SearchViewModel *self, QString query)
{
    std::optional<DriveSearchPage> page;
    bool failed = false;
    try {
        page = co_await fetchPageSkippingEmptyPages(guard, self, query, QString());
    } catch (...) {
        // Only noted here: a failed task, too, has to test its guard before it touches self.
        failed = true;
    }
    // The model is gone or a newer search has taken over. In the second case m_isSearching belongs
    // to that search, so it is left alone.
    if (!guard)
        co_return;
    if (failed) {
        // The sheet shows its error view only when there are no rows, so the previous results have
        // to go.
        self->m_searchResults.clear();
        self->m_searchFailed = true;
        Logger(Logger::generalCategory(), self->m_container)
            .warning(QString::fromLatin1(kSearchFailedLog) + QString::number(self->m_syncDbId));
    } else if (page) {
        self->applyPage(*page, false);
    }
    // Lowered before the signal, since the sheet reads it during changed to decide whether rows
    // are redacted.
    self->m_isSearching = false;
    Q_EMIT self->changed();
}

QCoro::Task<> SearchViewModel::fetchNextPage(Platform::TaskGuard guard, SearchViewModel *self, QString query,
                                             QString cursor)
{
    std::optional<DriveSearchPage> page;
    bool failed = false;
    try {
        page = co_await fetchPageSkippingEmptyPages(guard, self, query, cursor);
    } catch (...) {
        failed = true;
    }
    if (!guard)
        co_return;
    // If m_hasMorePages stayed true, the signal below would make the sheet ask for the same page
    // again while its last row is in view, and a lasting failure would repeat without end. A later
    // successful search sets it anew.
    if (failed) {
        // The results shown stay; paging stops.
        self->m_hasMorePages = false;
        Logger(Logger::generalCategory(), self->m_container)
            .warning(QString::fromLatin1(kNextPageFailedLog) + QString::number(self->m_syncDbId));
    } else if (page) {
        self->applyPage(*page, true);
    }
    // Lowered before the signal: the sheet's refresh asks canLoadNextPage, which is false while
    // this is set.
    self->m_isLoadingNextPage = false;
    Q_EMIT self->changed();
}

QCoro::Task<std::optional<DriveSearchPage>> SearchViewModel::fetchPageSkippingEmptyPages(Platform::TaskGuard guard,
                                                                                         SearchViewModel *self,
                                                                                         QString query, QString cursor)
{
    // Example: the first request, with an empty cursor, brings no items, more to follow and cursor
    // "c1"; the loop asks again with "c1" and returns that page if it has items. If it is empty
    // and names "c1" once more, it is returned as it is. Through a long run of empty pages, the
    // guard ends the loop after a cancel.
    for (;;) {
        if (!guard)
            co_return std::nullopt;
        const DriveJobs jobs(&self->m_container);
        DriveSearchPage page = co_await jobs.driveSearch(self->m_syncDbId, query, cursor);
        if (!guard)
            co_return std::nullopt;
        // An empty page that says more follow moves on, unless its cursor would send the same
        // request again.
        if (!page.items.isEmpty() || !page.hasMore || page.nextCursor == cursor)
            co_return page;
        cursor = page.nextCursor;
    }
}

void SearchViewModel::openFile(const UISearchResponse &result)
{
    // Decided once, so the log line, the usage event and the way the file opens agree even if the
    // paused state changes later.
    const bool local = opensLocally(result);
    const QString paused = m_isSynchroPaused ? flag(*m_isSynchroPaused) : QStringLiteral("unknown");
    Logger(Logger::generalCategory(), m_container)
        .info(withFileId(kOpenResultLog, m_syncDbId, result.id) + QStringLiteral(" isAvailableLocally=") +
              flag(result.isAvailableLocally) + QStringLiteral(" isHydrated=") + flag(result.isHydrated) +
              QStringLiteral(" isSynchroPaused=") + paused + QStringLiteral(" opensLocally=") + flag(local));
    m_container.resolve<MatomoUtils>()->track(MatomoUtils::EventCategory::search(), MatomoUtils::UserAction::click,
                                              local ? QStringLiteral("openItem") : QStringLiteral("openItemWeb"));
    if (local)
        openInFinder(result);
    else
        openInBrowser(result);
}

void SearchViewModel::openInFinder(const UISearchResponse &file)
{
    const Logger logger(Logger::generalCategory(), m_container);
    // Without a URL the && below stops before open is called, and the failure is logged.
    const std::optional<QUrl> url = m_container.resolve<NodeURLGenerator>()->localURL(file.path, m_synchroLocalPath);
    // A path that would lead out of the synchronisation folder is refused like a failed open.
    if (url && m_container.resolve<Platform::URLOpening>()->open(*url))
        logger.info(withFileId(kLocalOpenAcceptedLog, m_syncDbId, file.id));
    else
        logger.error(withFileId(kLocalOpenFailedLog, m_syncDbId, file.id));
}

void SearchViewModel::openInBrowser(const UISearchResponse &file)
{
    const Logger logger(Logger::generalCategory(), m_container);
    const std::optional<QUrl> url = m_container.resolve<NodeURLGenerator>()->redirectURL(m_driveId, file.id);
    // Logged apart from a refused open, so the log tells a URL that could not be built from one
    // that was not accepted.
    if (!url) {
        logger.error(withFileId(kInvalidBrowserURLLog, m_driveId, file.id));
        return;
    }
    if (m_container.resolve<Platform::URLOpening>()->open(*url))
        logger.info(withFileId(kBrowserOpenAcceptedLog, m_driveId, file.id));
    else
        logger.error(withFileId(kBrowserOpenFailedLog, m_driveId, file.id));
}

} // namespace Lumora
