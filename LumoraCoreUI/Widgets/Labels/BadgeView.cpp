/*
 * Paints a rounded square, a white symbol centred in it and, if asked for, a warning dot. The
 * geometry comes from the style alone and is measured from the view's origin, while the colours
 * are resolved from the palette at each paint. sizeHint reports the square, which the fixed size
 * policy makes the size a layout gives the view.
 */
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace Lumora {

// A single colour becomes a pair of equal ones, so painting has one path for both constructors.
BadgeView::BadgeView(QIcon image, QColor color, Style style, bool showErrorDot,
                     std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : BadgeView(std::move(image), DynamicColor{color, color}, style, showErrorDot, std::move(features), parent)
{
}

BadgeView::BadgeView(QIcon image, DynamicColor color, Style style, bool showErrorDot,
                     std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_image(std::move(image)), m_color(std::move(color)), m_style(style),
      m_showErrorDot(showErrorDot), m_features(std::move(features))
{
    setObjectName(QStringLiteral("badge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRectF BadgeView::errorDotRect() const
{
    // In a square of 24 the dot starts at 24 - 8 - 1 = 15 and ends at 23, inside the square.
    return {m_style.squareSize - kErrorDotSide - 1, 2, kErrorDotSide, kErrorDotSide};
}

QRectF BadgeView::iconRect() const
{
    // An icon of 16 in a square of 24 leaves (24 - 16) * 0.5 = 4 on each side.
    const qreal inset = (m_style.squareSize - m_style.iconSize) * 0.5;
    return {inset, inset, m_style.iconSize, m_style.iconSize};
}

QSize BadgeView::sizeHint() const
{
    // Rounded up so that a fractional square is not clipped: 24.5 asks for 25.
    const int side = int(std::ceil(m_style.squareSize));
    return {side, side};
}

void BadgeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = m_color.resolved(PaletteAppearanceProvider::appearanceOf(palette()));
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, m_style.squareSize, m_style.squareSize), m_style.radius, m_style.radius);
    painter.fillPath(shape, fill);

    const QRectF icon = iconRect();
    const QPixmap symbol = tintedPixmap(m_image, icon.size().toSize(), Qt::white, devicePixelRatioF());
    if (!symbol.isNull())
        painter.drawPixmap(icon.toRect(), symbol);

    // Drawn last, so the dot lies over the symbol where they overlap.
    if (m_showErrorDot) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(
            asColor(ColorToken::statusMediumWarning).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
        painter.drawEllipse(errorDotRect());
    }
}

} // namespace Lumora
