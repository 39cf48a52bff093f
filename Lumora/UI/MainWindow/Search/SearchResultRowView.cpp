/*
 * Shows a single search result as a widget of its own, drawn by the same painter as the list's
 * rows. The texts are built once in the constructor, so a different pause state or opening place
 * needs a new view. After that, entering and leaving only switch the highlight, and each paint
 * asks the provider for the appearance, so the provider must outlive the view.
 */
#include "Lumora/UI/MainWindow/Search/SearchResultRowView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include "Lumora/UI/MainWindow/Search/SearchResultRowPainter.h"
#include "LumoraResources/Assets/AppearanceProviding.h"

#include <QEnterEvent>
#include <QPainter>

namespace Lumora {

SearchResultRowView::SearchResultRowView(const UISearchResponse &file, bool opensLocally,
                                         std::optional<bool> isSynchroPaused, const LumoraLocalizable &texts,
                                         const AppearanceProviding &appearance, QWidget *parent)
    : QWidget(parent), m_appearance(appearance), m_file(file),
      m_content(SearchResultRowContent::make(file, opensLocally, isSynchroPaused, texts, QLocale(), [](qint64 size) {
          // Sizes and dates both follow the application's default locale as it is at construction.
          return SearchResultRowContent::fileSizeText(size, QLocale());
      }))
{
    setObjectName(QStringLiteral("SearchResultRowView_") + file.id);
    setAttribute(Qt::WA_Hover);
    setAccessibleName(file.name);
    setAccessibleDescription(m_content.accessibilityHint);
    setToolTip(plainToolTip(m_content.tooltip));
}

QSize SearchResultRowView::sizeHint() const
{
    return SearchResultRowPainter::sizeHint();
}

void SearchResultRowView::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    setHovered(true);
}

void SearchResultRowView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
}

void SearchResultRowView::setHovered(bool hovered)
{
    // Only a real change schedules a repaint.
    if (m_isHovered == hovered)
        return;
    m_isHovered = hovered;
    update();
}

void SearchResultRowView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Hover alone lights the plate here, and the row is never drawn redacted.
    SearchResultRowPainter::paint(painter, rect(), {m_file, m_content, m_isHovered, false}, m_appearance.appearance());
}

} // namespace Lumora
