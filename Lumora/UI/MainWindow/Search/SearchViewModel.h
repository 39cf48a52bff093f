#pragma once

#include "LumoraCore/ServerBridge/Jobs/DTOs/DriveSearchPage.h"
#include "LumoraCoreUI/DisplayValues/Synchro/UISynchroState.h"
#include "LumoraCoreUI/DisplayValues/UISearchResponse.h"
#include "Platform/Async/TaskGuard.h"
#include "Platform/Reactive/Cancellable.h"
#include "Platform/Reactive/Published.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <optional>
#include <vector>

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The search in one synchronisation's drive, for one presentation of the search sheet: the
// typed text becomes at most one engine search every half second, pages follow as the last row
// shows (empty pages are skipped), and a picked result opens on this computer or in the browser.
// Closing the sheet deletes the model: every task checks it still exists, and is still the
// current one, after each await, so nothing of a search outlives the sheet.
class SearchViewModel final : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds throttleInterval{500};

    SearchViewModel(qint32 syncDbId, qint64 driveId, QUrl synchroLocalPath, QuorvantixDI::SimpleResolvable &container,
                    QObject *parent);
    ~SearchViewModel() override;

    // Five rows of the shape of a result, shown redacted while a first search has nothing yet.
    static const QList<UISearchResponse> &placeholderResults();
    // Absent when the state is another synchronisation's or not known yet.
    static std::optional<bool> pausedState(const UISynchroState &state, qint32 syncDbId);

    qint32 syncDbId() const { return m_syncDbId; }
    qint64 driveId() const { return m_driveId; }
    const QUrl &synchroLocalPath() const { return m_synchroLocalPath; }

    const QString &searchText() const { return m_searchText.value(); }
    void setSearchText(const QString &text);

    const QList<UISearchResponse> &searchResults() const { return m_searchResults; }
    std::optional<bool> isSynchroPaused() const { return m_isSynchroPaused; }
    const QString &currentQuery() const { return m_currentQuery; }
    const QString &nextCursor() const { return m_nextCursor; }
    bool hasMorePages() const { return m_hasMorePages; }
    // The latest first page failed (the list then shows an error instead of "No results found").
    bool searchFailed() const { return m_searchFailed; }

    bool hasResults() const { return !m_searchResults.isEmpty(); }
    bool isSearching() const { return m_isSearching; }
    bool shouldRedact() const { return isSearching(); }
    bool isLoadingNextPage() const { return m_isLoadingNextPage; }
    // Untrimmed: a text of spaces is a query.
    bool hasSearchQuery() const { return !searchText().isEmpty(); }
    // The results; while a first search runs without any, the placeholders; else nothing.
    QList<UISearchResponse> displayedResults() const;
    bool opensLocally(const UISearchResponse &result) const { return result.opensLocally(m_isSynchroPaused); }

    // A row coming into view: only the last real result asks for the next page.
    void loadNextPageIfNeeded(const UISearchResponse &currentItem);
    // No search or page runs, a page follows, and no newer text waits for its search.
    bool canLoadNextPage() const;
    // Starts the next page when it can.
    void loadNextPage();
    // Logs, records the usage event, then opens the result locally or in the browser.
    void openFile(const UISearchResponse &result);

Q_SIGNALS:
    // Any shown value changed: the text, the results, the tasks, the paused state or the failure.
    void changed();

private:
    enum class TaskKind { search, nextPage };

    void setupSearchSubscription();
    void setupSynchroStateSubscription();
    void performSearch(const QString &query);
    void cancelTasks();
    // A new task of the kind: the one running before it is dropped.
    Platform::TaskGuard startTask(TaskKind kind);
    void applyPage(const DriveSearchPage &page, bool append);
    void openInFinder(const UISearchResponse &file);
    void openInBrowser(const UISearchResponse &file);

    // `self` is touched only while the guard holds.
    static QCoro::Task<> fetchSearchResults(Platform::TaskGuard guard, SearchViewModel *self, QString query);
    static QCoro::Task<> fetchNextPage(Platform::TaskGuard guard, SearchViewModel *self, QString query, QString cursor);
    // Absent when the task was cancelled or its model is gone; an engine failure is thrown on.
    static QCoro::Task<std::optional<DriveSearchPage>>
    fetchPageSkippingEmptyPages(Platform::TaskGuard guard, SearchViewModel *self, QString query, QString cursor);

    qint32 m_syncDbId;
    qint64 m_driveId;
    QUrl m_synchroLocalPath;
    QuorvantixDI::SimpleResolvable &m_container;
    Platform::Published<QString> m_searchText;
    QList<UISearchResponse> m_searchResults;
    std::optional<bool> m_isSynchroPaused;
    std::vector<Platform::Cancellable> m_bindStore;
    // Set while a task of the kind runs; a newer task or a cancel advances the kind's generation.
    bool m_isSearching = false;
    bool m_isLoadingNextPage = false;
    Platform::TaskGeneration m_searches;
    Platform::TaskGeneration m_nextPages;
    QString m_currentQuery;
    QString m_nextCursor;
    bool m_hasMorePages = false;
    bool m_searchFailed = false;
};

} // namespace Lumora
