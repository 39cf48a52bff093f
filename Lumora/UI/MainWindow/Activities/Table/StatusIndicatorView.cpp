/*
 * Tints an indicator's icon for the given appearance and draws it from the frame's top left
 * corner.
 */
#include "Lumora/UI/MainWindow/Activities/Table/StatusIndicatorView.h"

#include "Lumora/UI/MainWindow/Activities/Table/StatusIndicator.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QPainter>

namespace Lumora {

void StatusIndicatorView::paint(QPainter &painter, const QRect &frame, const StatusIndicator &indicator,
                                Appearance appearance)
{
    // At a ratio of 2 a 12 × 12 frame covers 24 × 24 device pixels; without a device the ratio is
    // 1.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap glyph =
        tintedPixmap(indicator.icon.image(), frame.size(), indicator.color.resolved(appearance), ratio);
    painter.drawPixmap(frame.topLeft(), glyph);
}

} // namespace Lumora
