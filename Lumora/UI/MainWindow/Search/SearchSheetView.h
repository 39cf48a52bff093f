#pragma once

#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "Platform/Async/Clock.h"

#include <QWidget>

#include <memory>

class QGridLayout;
class QListView;

namespace Lumora {

class ContentUnavailableView;
class SearchBarView;
class SearchResultsModel;
class SearchViewModel;
class Spinner;

// The search sheet's content: the field over the list of its model's results, the empty state
// over the list when there is nothing to show, and a spinner under the list while a further page
// loads. Placeholders and the results of a running search are shown redacted and cannot be
// picked. Typing goes to the field, Down moves into the list, Enter or a click opens a result;
// closing is the host's work.
class SearchSheetView final : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal emptyImageMaxWidth = 200;

    SearchSheetView(SearchViewModel &model, const LumoraLocalizable &texts, std::shared_ptr<Platform::Clock> clock,
                    QWidget *parent);

    SearchBarView *searchBar() const { return m_searchBar; }
    QListView *resultList() const { return m_list; }
    SearchResultsModel *resultsModel() const { return m_results; }
    ContentUnavailableView *emptyState() const { return m_empty; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class EmptyState { prompt, noResults, failed };

    void refresh();
    void refreshEmptyState();
    void openRow(int row);
    // Only a last row actually in view loads a page: the list also asks for more rows while it
    // is not laid out yet. Called when the list asks, and after each change of the model (the
    // list asks only when its geometry or scrolling changes).
    void loadNextPageIfLastRowShows();
    bool handleFieldKey(QKeyEvent *event);
    bool handleListKey(QKeyEvent *event);

    SearchViewModel &m_model;
    // A copy: it stays valid whatever becomes of the caller's.
    LumoraLocalizable m_texts;
    SearchBarView *m_searchBar;
    SearchResultsModel *m_results;
    QListView *m_list;
    QGridLayout *m_content;
    ContentUnavailableView *m_empty = nullptr;
    EmptyState m_emptyState = EmptyState::prompt;
    QWidget *m_footer;
    Spinner *m_spinner;
};

} // namespace Lumora
