#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace Lumora {

// Draws one frame of the indeterminate spinner: twelve spokes fading behind the leading one.
// phase in [0, 1) is one turn; painted views drive it from one timer of their own.
void paintSpinner(QPainter &painter, const QRectF &rect, qreal phase, const QColor &color);

} // namespace Lumora
