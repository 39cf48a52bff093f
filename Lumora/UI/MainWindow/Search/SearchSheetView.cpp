/*
 * Lays out a search field, a result list sharing its grid cell with an empty state, and a paging
 * footer, and keeps them in step with the search model. Text goes from the field to the model; the
 * model's changed signal leads back to refresh, which reads the whole state again instead of
 * tracking what differs. Clicks and Enter meet in openRow. An event filter on the field and the
 * list moves the focus between them, so the keyboard treats the two as one control.
 */
#include "Lumora/UI/MainWindow/Search/SearchSheetView.h"

#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultDelegate.h"
#include "Lumora/UI/MainWindow/Search/SearchResultsModel.h"
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"
#include "LumoraCoreUI/Widgets/Content/ContentUnavailableView.h"
#include "LumoraCoreUI/Widgets/Progress/Spinner.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

namespace Lumora {

namespace {
constexpr int footerPadding = 8;
} // namespace

SearchSheetView::SearchSheetView(SearchViewModel &model, const LumoraLocalizable &texts,
                                 std::shared_ptr<Platform::Clock> clock, QWidget *parent)
    : QWidget(parent), m_model(model), m_texts(texts), m_searchBar(new SearchBarView(m_texts, this)),
      m_results(new SearchResultsModel(m_texts, this)), m_list(new QListView(this)), m_footer(new QWidget(this)),
      m_spinner(new Spinner(std::move(clock), Spinner::kSmall, m_footer))
{
    setObjectName(QStringLiteral("SearchSheetView"));
    setAccessibleName(m_texts.accessibilitySearchSheetLabel());
    m_spinner->setObjectName(QStringLiteral("nextPageSpinner"));
    m_footer->setObjectName(QStringLiteral("nextPageFooter"));

    m_list->setObjectName(QStringLiteral("results"));
    m_list->setModel(m_results);
    m_list->setItemDelegate(new SearchResultDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    // The list measures one row and takes its size for all, so the delegate has to give rows of
    // equal height.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    // The list keeps its place while hidden, so the empty state stays where the list would be.
    QSizePolicy kept = m_list->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    m_list->setSizePolicy(kept);

    auto *footerLayout = new QHBoxLayout(m_footer);
    footerLayout->setContentsMargins(0, footerPadding, 0, footerPadding);
    footerLayout->addStretch(1);
    footerLayout->addWidget(m_spinner);
    footerLayout->addStretch(1);

    m_content = new QGridLayout;
    m_content->setContentsMargins(0, 0, 0, 0);
    m_content->addWidget(m_list, 0, 0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_searchBar);
    layout->addLayout(m_content, 1);
    layout->addWidget(m_footer);

    // Set before the connection below, so the model's own text is not sent back to it.
    m_searchBar->setSearchText(m_model.searchText());
    m_searchBar->field()->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_searchBar, &SearchBarView::searchTextChanged, &m_model, &SearchViewModel::setSearchText);
    connect(&m_model, &SearchViewModel::changed, this, &SearchSheetView::refresh);
    connect(m_results, &SearchResultsModel::nextPageWanted, this, &SearchSheetView::loadNextPageIfLastRowShows);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) { openRow(index.row()); });
    // The first call also creates m_empty, which is null until then.
    refresh();
}

void SearchSheetView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_searchBar->focusSearchField();
}

void SearchSheetView::refresh()
{
    const bool redacted = m_model.shouldRedact();
    const QList<UISearchResponse> shown = m_model.displayedResults();
    // Set before the rows, so canFetchMore already answers for the new state if the list asks
    // while its rows change.
    m_results->setCanLoadNextPage(m_model.canLoadNextPage());
    m_results->setResults(
        shown, [this](const UISearchResponse &file) { return m_model.opensLocally(file); }, m_model.isSynchroPaused(),
        redacted);
    // While the list is disabled, handleFieldKey also leaves Down to the field.
    m_list->setEnabled(!redacted);
    m_list->setAccessibleName(redacted ? m_texts.accessibilitySearching() : QString());
    m_list->setVisible(!shown.isEmpty());
    refreshEmptyState();
    // Comes after refreshEmptyState, which may just have replaced the view or, on the first call,
    // created it.
    m_empty->setVisible(shown.isEmpty());
    m_footer->setVisible(m_model.isLoadingNextPage());
    if (m_model.canLoadNextPage()) {
        const QPointer<SearchSheetView> self(this);
        // Queued because loading a page emits changed, which would start another refresh inside
        // this one. The check also lets a page too short to fill the list lead on to the next
        // without any scrolling.
        QMetaObject::invokeMethod(
            this,
            [self] {
                if (self)
                    self->loadNextPageIfLastRowShows();
            },
            Qt::QueuedConnection);
    }
}

void SearchSheetView::refreshEmptyState()
{
    // Failure is tested first: a failed search for "abc" has a query too and would otherwise read
    // as one without results.
    const EmptyState state = m_model.searchFailed()     ? EmptyState::failed
                             : m_model.hasSearchQuery() ? EmptyState::noResults
                                                        : EmptyState::prompt;
    // m_emptyState starts as prompt, so the null test is what lets the first call build the view.
    if (m_empty && state == m_emptyState)
        return;
    m_emptyState = state;
    QString title = m_texts.searchYourFiles();
    QString subtitle = m_texts.typeToStartSearching();
    if (state == EmptyState::failed) {
        title = m_texts.unexpectedErrorTeachingTipTitle();
        subtitle = m_texts.unexpectedErrorTeachingTipContent();
    } else if (state == EmptyState::noResults) {
        title = m_texts.noResultsFound();
        subtitle = m_texts.tryDifferentSearchTerm();
    }
    // Made anew for other texts: the view sizes itself once, for the texts it is given.
    if (m_empty) {
        // The old view lives on until the event loop deletes it; without its name, a lookup by
        // name finds just the new one.
        m_empty->setObjectName(QString());
        m_empty->hide();
        m_content->removeWidget(m_empty);
        m_empty->deleteLater();
    }
    m_empty = new ContentUnavailableView(LumoraResources::mountainsTreesSun().image(), emptyImageMaxWidth, title,
                                         subtitle, std::nullopt, this);
    m_empty->setObjectName(QStringLiteral("QXContentUnavailableView"));
    // One line: a wrapped title would not fit the sheet's least height under the picture.
    m_empty->titleLabel()->setWordWrap(false);
    m_content->addWidget(m_empty, 0, 0);
}

void SearchSheetView::loadNextPageIfLastRowShows()
{
    const int count = m_results->rowCount();
    if (!m_list->isVisible() || count == 0 || !m_results->canFetchMore({}))
        return;
    // Both rectangles are in viewport coordinates. With 20 rows, row 19 has to overlap the visible
    // area, and a partly shown row is enough.
    if (m_list->viewport()->rect().intersects(m_list->visualRect(m_results->index(count - 1))))
        m_model.loadNextPageIfNeeded(m_results->row(count - 1).file);
}

void SearchSheetView::openRow(int row)
{
    // The row is -1 when Enter is pressed in a list without a current row.
    if (row < 0 || row >= m_results->rowCount() || m_results->row(row).redacted)
        return;
    // A copy: opening may change the model's rows.
    const UISearchResponse file = m_results->row(row).file;
    m_model.openFile(file);
}

// Returning true keeps the key from the watched widget; false lets the widget handle it as usual.
bool SearchSheetView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_searchBar->field())
            return handleFieldKey(key);
        if (watched == m_list)
            return handleListKey(key);
    }
    return QWidget::eventFilter(watched, event);
}

bool SearchSheetView::handleFieldKey(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Down || !m_list->isEnabled() || !m_list->isVisible() || m_results->rowCount() == 0)
        return false;
    m_list->setFocus(Qt::TabFocusReason);
    // A current row from an earlier visit to the list is kept; otherwise Down lands on the first
    // row.
    if (!m_list->currentIndex().isValid())
        m_list->setCurrentIndex(m_results->index(0));
    return true;
}

bool SearchSheetView::handleListKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openRow(m_list->currentIndex().row());
        return true;
    case Qt::Key_Up:
        // From row 2, Up is left to the list, which moves to row 1. From row 0, or with no current
        // row (-1), it goes back to the field.
        if (m_list->currentIndex().row() > 0)
            return false;
        m_searchBar->focusSearchField();
        return true;
    default:
        break;
    }
    // Typing goes on in the field.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        m_searchBar->focusSearchField();
        // sendEvent delivers at once and does not take ownership, so an event on the stack will
        // do. It passes through this filter again as a key of the field, where handleFieldKey lets
        // everything but Down through.
        QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(m_searchBar->field(), &forwarded);
        return true;
    }
    // Keys without printable text, such as Page Down, stay with the list.
    return false;
}

} // namespace Lumora
