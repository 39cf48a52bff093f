/*
 * Paints one frame of a twelve-spoke spinner centred in the given rectangle, holding no state
 * between calls, so the caller's phase alone sets the animation.
 */
#include "LumoraCoreUI/Widgets/Progress/SpinnerPainter.h"

#include <QPainter>
#include <QtMath>

namespace Lumora {

void paintSpinner(QPainter &painter, const QRectF &rect, qreal phase, const QColor &color)
{
    constexpr int kSpokes = 12;
    const qreal side = qMin(rect.width(), rect.height());
    if (side <= 0)
        return;
    // A phase of 0.5 gives spoke 6; the modulo brings a phase of exactly 1.0 back to spoke 0.
    const int leading = int(std::floor(phase * kSpokes)) % kSpokes;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(rect.center());
    QPen pen(color, side / 10.0, Qt::SolidLine, Qt::RoundCap);
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        // The leading spoke is opaque; the ones behind it fade out.
        const int behind = (leading - spoke + kSpokes) % kSpokes;
        QColor spokeColor = color;
        // The leading spoke keeps the colour's own alpha; the last, 11 behind, gets a quarter of
        // it.
        spokeColor.setAlphaF(color.alphaF() * (1.0 - 0.75 * behind / (kSpokes - 1)));
        pen.setColor(spokeColor);
        painter.setPen(pen);
        painter.save();
        painter.rotate(360.0 * spoke / kSpokes);
        painter.drawLine(QPointF(0, -side * 0.25), QPointF(0, -side * 0.45));
        painter.restore();
    }
    painter.restore();
}

} // namespace Lumora
