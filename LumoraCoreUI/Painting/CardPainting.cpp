/*
 * Draws a card and records its rectangle as a dynamic property on the owning widget, from which
 * cardRectOf() reads it back. Both paintCard() overloads go through one helper and differ only in
 * whether they pass an overlay. The record follows the latest paint, so a widget that draws
 * several cards keeps the last one.
 */
#include "LumoraCoreUI/Painting/CardPainting.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <QWidget>

namespace Lumora {

namespace {

const char *const kCardRectProperty = "lumoraCardRect";

void paint(QPainter &painter, QWidget &owner, const QRectF &rect, qreal radius, Appearance appearance,
           const QBrush *overlay)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The edge is a one-pixel line on the pixel grid, inside the rectangle.
    const QRectF edge = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(edge, radius, radius);
    painter.fillPath(shape, asColor(ColorToken::surfacePrimary).resolved(appearance));
    if (overlay)
        painter.fillPath(shape, *overlay);
    // The edge is stroked after the fills because they cover the same path and would hide the
    // inner half of the line.
    painter.setPen(QPen(asColor(ColorToken::surfaceQuaternary).resolved(appearance), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.restore();
    // Rounded outwards to whole pixels: a card from 0.5 to 10.5 is recorded as 0 to 11.
    const QRect where = rect.toAlignedRect();
    // Setting a dynamic property sends the widget a change event, so repaints of an unmoved card
    // skip it.
    if (owner.property(kCardRectProperty).toRect() != where)
        owner.setProperty(kCardRectProperty, where);
}

} // namespace

void paintCard(QPainter &painter, QWidget &owner, const QRectF &rect, qreal radius, Appearance appearance)
{
    paint(painter, owner, rect, radius, appearance, nullptr);
}

void paintCard(QPainter &painter, QWidget &owner, const QRectF &rect, qreal radius, Appearance appearance,
               const QBrush &overlay)
{
    paint(painter, owner, rect, radius, appearance, &overlay);
}

std::optional<QRect> cardRectOf(const QWidget &widget)
{
    const QVariant rect = widget.property(kCardRectProperty);
    // An invalid value means the property was never set, which differs from a recorded empty
    // rectangle.
    if (!rect.isValid())
        return std::nullopt;
    return rect.toRect();
}

} // namespace Lumora
