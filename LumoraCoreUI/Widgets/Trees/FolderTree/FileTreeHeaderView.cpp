/*
 * Lays a checkbox or spinner over one column of an ordinary horizontal header and reports
 * left-button releases on it. The owner pushes in column, state, loading flag and spinner phase; a
 * click changes none of them, so the box keeps its look until setCheckState is called. While
 * loading, mouse events on the box go to the base header like those elsewhere.
 */
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeHeaderView.h"

#include "LumoraCoreUI/Widgets/Progress/SpinnerPainter.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeCheckboxDelegate.h"

#include <QMouseEvent>
#include <QPainter>

namespace Lumora {

FileTreeHeaderView::FileTreeHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("FileTreeHeaderView"));
    setSectionsClickable(false);
    setSectionsMovable(false);
}

void FileTreeHeaderView::setCheckboxColumnIndex(int column)
{
    m_checkboxColumnIndex = column;
    viewport()->update();
}

void FileTreeHeaderView::setCheckState(Qt::CheckState state)
{
    if (m_checkState == state)
        return;
    m_checkState = state;
    viewport()->update();
}

void FileTreeHeaderView::setCheckboxLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    viewport()->update();
}

void FileTreeHeaderView::setSpinnerPhase(qreal phase)
{
    // The phase is kept even when no spinner shows, so one that starts later begins at the current
    // phase. Only the box is repainted, as this may be called for every animation step.
    m_phase = phase;
    if (m_loading)
        viewport()->update(checkboxRect());
}

QRect FileTreeHeaderView::checkboxRect() const
{
    // The empty rectangle contains no point, so with a column out of range every mouse event falls
    // through to the base class.
    if (m_checkboxColumnIndex < 0 || m_checkboxColumnIndex >= count())
        return {};
    // The viewport position follows scrolling and column widths, which keeps the hit area over the
    // box that paintSection draws.
    const QRect section(sectionViewportPosition(m_checkboxColumnIndex), 0, sectionSize(m_checkboxColumnIndex),
                        height());
    return FileTreeCheckboxDelegate::indicatorRect(section);
}

void FileTreeHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The header style puts back the clip it found as a region; a painter without clipping
    // (a grab) would then clip everything drawn after it.
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex != m_checkboxColumnIndex)
        return;
    // Drawn after the base section, whose background would otherwise cover it.
    const QRect box = FileTreeCheckboxDelegate::indicatorRect(rect);
    if (m_loading)
        paintSpinner(*painter, box, m_phase, palette().color(QPalette::Text));
    else
        FileTreeCheckboxDelegate::paintIndicator(*painter, box, m_checkState, true, this);
}

void FileTreeHeaderView::mousePressEvent(QMouseEvent *event)
{
    // Keeps the press from the base header, which would otherwise handle it as a press on the
    // section.
    if (!m_loading && checkboxRect().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    QHeaderView::mousePressEvent(event);
}

void FileTreeHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_loading && event->button() == Qt::LeftButton && checkboxRect().contains(event->position().toPoint())) {
        event->accept();
        Q_EMIT checkboxClicked();
        return;
    }
    QHeaderView::mouseReleaseEvent(event);
}

} // namespace Lumora
