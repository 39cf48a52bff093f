/*
 * Draws the Status cell and answers its tooltips. Both paint and helpEvent take their places from
 * the same three rectangle functions, so a hint belongs to the glyph that is seen under the
 * pointer. The rectangles build on each other from left to right: moving the first one moves the
 * second. Each call derives a fresh ActivityRowStatus from the row's context, while the ring's
 * fraction is asked of the shared m_progress by context id.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableStatusView.h"

#include "Lumora/UI/MainWindow/Activities/Table/ActivitiesTableModel.h"
#include "Lumora/UI/MainWindow/Activities/Table/ActivityRowStatus.h"
#include "Lumora/UI/MainWindow/Activities/Table/ProgressIndicatorView.h"
#include "Lumora/UI/MainWindow/Activities/Table/StatusIndicatorView.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace Lumora {

namespace {

constexpr int kStatusCellMargin = 4;

// Centres a square of the given side vertically in the cell. The added 1 makes up for center()
// rounding down on even heights: in a cell from y 0 with height 44, center is 21, so a side of 16
// starts at 21 - 8 + 1 = 14 and leaves 14 pixels above and below.
QRect glyphRect(const QRect &cell, int left, int side)
{
    QRect rect(left, 0, side, side);
    rect.moveTop(cell.center().y() - side / 2 + 1);
    return rect;
}

} // namespace

ActivitiesTableStatusView::ActivitiesTableStatusView(std::shared_ptr<const LocalizedTextLookup> lookup, QObject *parent)
    : QStyledItemDelegate(parent), m_lookup(std::move(lookup)), m_texts(*m_lookup),
      m_progress(new ProgressIndicatorView(this))
{
}

QRect ActivitiesTableStatusView::directionRect(const QRect &cell)
{
    return glyphRect(cell, cell.left() + kStatusCellMargin, StatusIndicatorView::kSide);
}

// QRect::right() is the last pixel inside, so 1 is added to reach the first free one before the
// spacing.
QRect ActivitiesTableStatusView::stateRect(const QRect &cell)
{
    return glyphRect(cell, directionRect(cell).right() + 1 + kSpacing, StatusIndicatorView::kSide);
}

// In a cell from x 0 with width 120, right() is 119 and the button starts at 119 - 4 - 16 = 99. In
// a narrow column qMax keeps it from sliding left over the state glyph.
QRect ActivitiesTableStatusView::optionButtonRect(const QRect &cell)
{
    // The button takes the remaining width; its glyph sits at the trailing edge.
    return glyphRect(cell, qMax(stateRect(cell).right() + 1 + kSpacing, cell.right() - kStatusCellMargin - kButtonSide),
                     kButtonSide);
}

void ActivitiesTableStatusView::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    // Rows are read straight from this model, so an index of another model, a proxy included,
    // draws nothing.
    const auto *model = qobject_cast<const ActivitiesTableModel *>(index.model());
    if (!model)
        return;
    const UISynchroNodeContext &context = model->contextAt(index.row());
    const ActivityRowStatus status(context.node);
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(option.palette);
    const QRect cell = option.rect;

    // The view's painter goes on to other cells, so its state is put back at the end; the early
    // return above comes before the save and keeps the pair balanced.
    painter->save();
    StatusIndicatorView::paint(*painter, directionRect(cell), DirectionIndicator::of(status.direction(), m_texts),
                               appearance);
    if (status.progress())
        ProgressIndicatorView::paint(*painter, stateRect(cell), m_progress->fraction(context.id(), *status.progress()),
                                     appearance);
    else
        StatusIndicatorView::paint(*painter, stateRect(cell), StateIndicator::of(status.state(), m_texts), appearance);
    if (status.shouldDisplayOptionButton()) {
        const QRect button = optionButtonRect(cell);
        // The dots are tinted at the device's pixel ratio to stay sharp on dense screens.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(button.topLeft(),
                            tintedPixmap(LumoraResources::dotsVertical().image(), button.size(),
                                         asColor(ColorToken::textPrimary).resolved(appearance), ratio));
    }
    painter->restore();
}

bool ActivitiesTableStatusView::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                          const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const auto *model = qobject_cast<const ActivitiesTableModel *>(index.model());
    if (!model || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const ActivityRowStatus status(model->contextAt(index.row()).node);
    QString text;
    if (directionRect(option.rect).contains(event->pos()))
        text = DirectionIndicator::of(status.direction(), m_texts).hint;
    else if (stateRect(option.rect).contains(event->pos()))
        text = status.progress() ? ProgressIndicatorView::tooltip(*status.progress())
                                 : StateIndicator::of(status.state(), m_texts).hint;
    else if (status.shouldDisplayOptionButton() && optionButtonRect(option.rect).contains(event->pos()))
        text = m_texts.buttonShowOption();
    // The gaps between glyphs, and the button's place in a row without one, have no text. Hiding
    // removes a tip left by a neighbouring glyph, and true marks the event as handled.
    if (text.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(event->globalPos(), text, view);
    return true;
}

} // namespace Lumora
