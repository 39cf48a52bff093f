#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineView.h"

#include "LumoraCoreUI/Widgets/Sidebar/ClickableOutlineViewDelegate.h"
#include "LumoraCoreUI/Widgets/Sidebar/SidebarItemRole.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>

namespace Lumora {

namespace {

// The rows draw their selection themselves, rounded and inset as the platform's source lists
// draw it; the tree must not fill the whole row under them as well.
class SourceListStyle final : public QProxyStyle {
public:
    SourceListStyle() : QProxyStyle(QApplication::style()->name()) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ItemView_ShowDecorationSelected)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

ClickableOutlineView::ClickableOutlineView(QWidget *parent) : QTreeView(parent)
{
    setObjectName(QStringLiteral("ClickableOutlineView"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    // A sidebar's source list: one row selected at a time, no frame, no focus ring.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    auto *style = new SourceListStyle;
    style->setParent(this);
    setStyle(style);
}

qreal ClickableOutlineView::rowAlpha(const QModelIndex &index) const
{
    return m_dimmedRow.isValid() && m_dimmedRow == index.siblingAtColumn(0) ? dimmedAlpha : 1.0;
}

void ClickableOutlineView::mousePressEvent(QMouseEvent *event)
{
    endPress();
    handleClick(*event);
    QTreeView::mousePressEvent(event);
    // Dimmed until the press ends: at its release, or when it is cut short.
    if (event->button() == Qt::LeftButton)
        m_pressedRow = clickableRowAt(*event);
    else
        restoreRow(*event);
}

void ClickableOutlineView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeView::mouseReleaseEvent(event);
    endPress();
}

void ClickableOutlineView::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        endPress();
}

void ClickableOutlineView::hideEvent(QHideEvent *event)
{
    QTreeView::hideEvent(event);
    endPress();
}

void ClickableOutlineView::endPress()
{
    // Whatever the window: a press that dimmed nothing leaves the row as it was.
    const QModelIndex pressed = std::exchange(m_pressedRow, QPersistentModelIndex());
    if (pressed.isValid())
        setRowAlpha(pressed, 1.0);
}

QModelIndex ClickableOutlineView::clickableRowAt(const QMouseEvent &event) const
{
    const QModelIndex index = indexAt(event.position().toPoint());
    if (!index.isValid())
        return {};
    // A row that is no ClickableItem answers nothing for the role.
    const QVariant clickable = index.data(SidebarItemRole::isClickable);
    if (!clickable.isValid() || !clickable.toBool())
        return {};
    return index.siblingAtColumn(0);
}

void ClickableOutlineView::handleClick(const QMouseEvent &event)
{
    if (!isActiveWindow())
        return;
    const QModelIndex item = clickableRowAt(event);
    if (!item.isValid())
        return;
    if (m_clickDelegate && !m_clickDelegate->outlineViewCanClick(*this, item))
        return;
    setRowAlpha(item, dimmedAlpha);
    if (m_clickDelegate)
        m_clickDelegate->outlineViewDidClick(*this, item);
}

void ClickableOutlineView::restoreRow(const QMouseEvent &event)
{
    // Whatever the window: a press that dimmed nothing leaves the row as it was.
    const QModelIndex item = clickableRowAt(event);
    if (item.isValid())
        setRowAlpha(item, 1.0);
}

void ClickableOutlineView::setRowAlpha(const QModelIndex &index, qreal alpha)
{
    if (alpha < 1.0)
        m_dimmedRow = index;
    else if (m_dimmedRow == index)
        m_dimmedRow = QPersistentModelIndex();
    viewport()->update(visualRect(index));
    Q_EMIT rowAlphaChanged(index, alpha);
}

void ClickableOutlineView::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    const qreal alpha = rowAlpha(index);
    if (alpha >= 1.0) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    painter->save();
    painter->setOpacity(painter->opacity() * alpha);
    QTreeView::drawRow(painter, option, index);
    painter->restore();
}

} // namespace Lumora
