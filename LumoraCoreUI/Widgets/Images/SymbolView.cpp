/*
 * Paints an icon in a colour worked out at each paint from the token and the current palette, so
 * no stored tint has to be refreshed when the appearance changes.
 */
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

SymbolView::SymbolView(QIcon symbol, ColorToken token, int side, QWidget *parent)
    : QWidget(parent), m_symbol(std::move(symbol)), m_token(token), m_side(side)
{
    setFixedSize(side, side);
    // Clicks go to the widget behind, so a symbol laid over a button does not block it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QColor SymbolView::tint() const
{
    return asColor(m_token).resolved(PaletteAppearanceProvider::appearanceOf(palette()));
}

void SymbolView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QSize square(m_side, m_side);
    const QRect at(QPoint((width() - m_side) / 2, (height() - m_side) / 2), square);
    painter.drawPixmap(at, tintedPixmap(m_symbol, square, tint(), devicePixelRatioF()));
}

} // namespace Lumora
