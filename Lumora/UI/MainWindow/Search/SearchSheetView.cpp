#include "Lumora/UI/MainWindow/Search/SearchSheetView.h"

#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultRowView.h"
#include "Lumora/UI/MainWindow/Search/SearchViewModel.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Lumora {

SearchSheetView::SearchSheetView(SearchViewModel &model, const LumoraLocalizable &texts,
                                 const AppearanceProviding &appearance, QWidget *parent)
    : QWidget(parent), m_model(model), m_texts(texts), m_appearance(appearance),
      m_searchBar(new SearchBarView(texts, this)), m_resultList(new QWidget), m_resultLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("SearchSheetView"));
    m_resultList->setObjectName(QStringLiteral("results"));
    m_resultLayout->setContentsMargins(16, 0, 16, 16);
    m_resultLayout->setSpacing(0);
    m_resultLayout->addStretch(1);
    m_resultList->setLayout(m_resultLayout);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(m_resultList);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_searchBar);
    layout->addWidget(scroll, 1);

    m_searchBar->setSearchText(m_model.searchText());
    connect(m_searchBar, &SearchBarView::searchTextChanged, &m_model, &SearchViewModel::setSearchText);
    connect(&m_model, &SearchViewModel::resultsChanged, this, &SearchSheetView::showResults);
    m_searchBar->focusSearchField();
    showResults();
}

void SearchSheetView::showResults()
{
    while (m_resultLayout->count() > 1) {
        QLayoutItem *item = m_resultLayout->takeAt(0);
        if (QWidget *row = item->widget())
            row->deleteLater();
        delete item;
    }
    const std::optional<bool> paused = m_model.isSynchroPaused();
    int position = 0;
    for (const UISearchResponse &result : m_model.results()) {
        auto *row = new SearchResultRowView(result, result.opensLocally(paused), paused, m_texts, m_appearance);
        row->setCursor(Qt::PointingHandCursor);
        row->installEventFilter(this);
        row->setProperty("resultIndex", position++);
        m_resultLayout->insertWidget(m_resultLayout->count() - 1, row);
    }
}

bool SearchSheetView::eventFilter(QObject *watched, QEvent *event)
{
    // A whole row is the button that opens its result.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        const int index = watched->property("resultIndex").toInt();
        if (watched->property("resultIndex").isValid() && index < m_model.results().size()) {
            m_model.open(m_model.results().at(index));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Lumora
