/*
 * Paints a single centred disc in a stored colour and schedules a repaint when that colour is set.
 */
#include "Lumora/UI/MainWindow/EnableBackgroundActivity/CircleBackground.h"

#include <QPainter>

#include <algorithm>

namespace Lumora {

CircleBackground::CircleBackground(QColor color, QWidget *parent) : QWidget(parent), m_color(std::move(color))
{
}

void CircleBackground::setColor(QColor color)
{
    m_color = std::move(color);
    update();
}

void CircleBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    // The shorter side is the diameter: in a 40 by 24 widget the disc is 24 across and starts at x
    // = 8.
    const int side = std::min(width(), height());
    painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}

} // namespace Lumora
