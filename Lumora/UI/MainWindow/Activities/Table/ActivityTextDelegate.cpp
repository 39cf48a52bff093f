/*
 * Paints one line of text, shortened in the middle when it is too wide, and works out separately
 * which part of the cell that text covers. Both calculations take the same margin off each side,
 * so a change to one has to be made in the other.
 */
#include "Lumora/UI/MainWindow/Activities/Table/ActivityTextDelegate.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

namespace {
constexpr int kTextCellMargin = 4;
} // namespace

ActivityTextDelegate::ActivityTextDelegate(Style style, QObject *parent) : QStyledItemDelegate(parent), m_style(style)
{
}

// In a cell 100 wide starting at 0, a text 50 wide gives a rectangle from 4, 50 wide; a text of
// 200 is capped at 92.
QRect ActivityTextDelegate::textRect(const QRect &cell, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const QRect room = cell.adjusted(kTextCellMargin, 0, -kTextCellMargin, 0);
    QRect rect(room.left(), 0, qMin(room.width(), metrics.horizontalAdvance(text)), metrics.height());
    // QRect's centre rounds down, hence the 1: a cell 20 high has its centre at 9, and text 14
    // high starts at 9 - 7 + 1 = 3, leaving 3 on both sides.
    rect.moveTop(room.center().y() - metrics.height() / 2 + 1);
    return rect;
}

void ActivityTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = index.data().toString();
    QFont font = option.font;
    font.setUnderline(m_style == Style::link);
    painter->save();
    painter->setFont(font);
    // Measured on the painter's device: a picture may not share the screen's resolution.
    const QFontMetrics metrics = painter->fontMetrics();
    const QRect room = option.rect.adjusted(kTextCellMargin, 0, -kTextCellMargin, 0);
    painter->setPen(
        asColor(ColorToken::textTertiary).resolved(PaletteAppearanceProvider::appearanceOf(option.palette)));
    painter->drawText(room, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(text, Qt::ElideMiddle, room.width()));
    painter->restore();
}

} // namespace Lumora
