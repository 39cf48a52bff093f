#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QRect>

#include <optional>

class QBrush;
class QPainter;
class QRectF;
class QWidget;

namespace Lumora {

// The one look of a card: the primary surface inside an edge that tells it from the page in both
// appearances (the surface alone is next to the page's colour in the light one). An overlay (a
// glow) is drawn over the surface, under the edge. The widget keeps where its card is, so that
// whoever judges the screen finds it.
void paintCard(QPainter &painter, QWidget &owner, const QRectF &rect, qreal radius, Appearance appearance);
void paintCard(QPainter &painter, QWidget &owner, const QRectF &rect, qreal radius, Appearance appearance,
               const QBrush &overlay);

// Where a widget last drew its card, in its own coordinates.
std::optional<QRect> cardRectOf(const QWidget &widget);

} // namespace Lumora
