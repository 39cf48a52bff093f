/*
 * Fills the view's bounds with a rounded square of the given colour and paints a white glyph in
 * its centre. The square grows with the view, while the glyph and the corner radius keep their
 * size.
 */
#include "LumoraCoreUI/Widgets/Images/DriveSquareView.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraResources/Assets/LumoraResources.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

DriveSquareView::DriveSquareView(QColor color, std::shared_ptr<const PlatformFeatures> features, QWidget *parent)
    : QWidget(parent), m_color(std::move(color)), m_features(std::move(features))
{
    setObjectName(QStringLiteral("DriveSquareView"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QRect DriveSquareView::glyphRect() const
{
    // At 20 × 20 the glyph starts at (4, 4). Integer division puts an odd leftover point on the
    // right or bottom.
    return {(width() - kGlyphSide) / 2, (height() - kGlyphSide) / 2, kGlyphSide, kGlyphSide};
}

void DriveSquareView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = m_color;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(shape, fill);
    const QPixmap glyph = tintedPixmap(LumoraResources::lumoraFoldersStackedFilled().swiftUIImage(),
                                       QSize(kGlyphSide, kGlyphSide), Qt::white, devicePixelRatioF());
    // If no glyph could be made, the plain coloured square remains.
    if (!glyph.isNull())
        painter.drawPixmap(glyphRect(), glyph);
}

} // namespace Lumora
