/*
 * Recolours an icon with a SourceIn fill: the pixmap's own alpha scales the colour, so transparent
 * areas and soft edges survive.
 */
#include "LumoraCoreUI/UI/Declarative/TintedIcon.h"

#include <QPainter>

namespace Lumora {

QPixmap tintedPixmap(const QIcon &icon, QSize size, qreal devicePixelRatio, const QColor &color)
{
    QPixmap shape = icon.pixmap(size, devicePixelRatio);
    QPainter tint(&shape);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(shape.rect(), color);
    return shape;
}

} // namespace Lumora
