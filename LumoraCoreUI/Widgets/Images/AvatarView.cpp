/*
 * Draws the centred square of an image inside the largest circle that fits the view, leaving the
 * rest unpainted.
 */
#include "LumoraCoreUI/Widgets/Images/AvatarView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace Lumora {

AvatarView::AvatarView(QImage image, QWidget *parent) : QWidget(parent), m_image(std::move(image))
{
    setObjectName(QStringLiteral("avatar"));
}

QRect AvatarView::croppedSource(QSize imageSize)
{
    // A 300 × 200 picture gives side 200 at (50, 0), losing 50 pixels on the left and right.
    const int side = std::min(imageSize.width(), imageSize.height());
    return {(imageSize.width() - side) / 2, (imageSize.height() - side) / 2, side, side};
}

void AvatarView::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int side = std::min(width(), height());
    const QRect target((width() - side) / 2, (height() - side) / 2, side, side);
    QPainterPath circle;
    circle.addEllipse(QRectF(target));
    // The clip must be set before drawing, as it is what rounds the square image.
    painter.setClipPath(circle);
    painter.drawImage(target, m_image, croppedSource(m_image.size()));
}

} // namespace Lumora
