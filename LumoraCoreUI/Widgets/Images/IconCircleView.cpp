#include "LumoraCoreUI/Widgets/Images/IconCircleView.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

IconCircleView::IconCircleView(QIcon icon, std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_icon(std::move(icon)), m_features(std::move(features))
{
    setObjectName(QStringLiteral("IconCircleView"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor IconCircleView::color() const
{
    if (m_color)
        return *m_color;
    return asColor(ColorToken::actionPrimary).resolved(PaletteAppearanceProvider::appearanceOf(palette()));
}

void IconCircleView::setColor(QColor color)
{
    m_color = std::move(color);
    update();
}

QRect IconCircleView::glyphRect() const
{
    // Centred on the view, as the glyph is laid out; the circle stays at the origin.
    return {(width() - kGlyphSide) / 2, (height() - kGlyphSide) / 2, kGlyphSide, kGlyphSide};
}

void IconCircleView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color());
    painter.drawEllipse(circleRect());
    const QPixmap glyph = tintedPixmap(m_icon, QSize(kGlyphSide, kGlyphSide), inkOn(color()), devicePixelRatioF());
    if (glyph.isNull())
        return;
    // Drawn a pixel bolder: the thin strokes of a 12-point symbol do not hold 3:1 on their own.
    for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)})
        painter.drawPixmap(glyphRect().translated(offset), glyph);
}

} // namespace Lumora
