/*
 * Paints a ringed disc with a tinted icon in its middle, resolving both colours against the
 * palette at each paint, so a palette change shows at the next repaint.
 */
#include "Lumora/UI/MainWindow/BlockingError/DriveLabelBadge.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

DriveLabelBadge::DriveLabelBadge(QIcon icon, DynamicColor backgroundColor, DynamicColor foregroundColor,
                                 QWidget *parent)
    : QWidget(parent), m_icon(std::move(icon)), m_backgroundColor(backgroundColor), m_foregroundColor(foregroundColor)
{
    setObjectName(QStringLiteral("DriveLabelBadge"));
    setFixedSize(kSide, kSide);
    // Clicks on the badge go to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect DriveLabelBadge::iconRect(QSize iconSize)
{
    // Scaling keeps the proportions: 40 by 20 becomes 20 by 10 and sits 5 pixels below the
    // square's top. An empty size has no proportions and takes the full square.
    const QSize fitted =
        iconSize.isEmpty() ? QSize(kIconSide, kIconSide) : iconSize.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio);
    return {kPadding + (kIconSide - fitted.width()) / 2, kPadding + (kIconSide - fitted.height()) / 2, fitted.width(),
            fitted.height()};
}

void DriveLabelBadge::paintEvent(QPaintEvent *)
{
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    const QColor foreground = m_foregroundColor.resolved(appearance);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(m_backgroundColor.resolved(appearance));
    painter.setPen(QPen(foreground, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    // The icon's natural proportions decide the fit, whatever its own size.
    const QList<QSize> sizes = m_icon.availableSizes();
    // Only the ratio of the first listed size counts; an icon that lists no sizes is drawn square.
    const QRect target = iconRect(sizes.isEmpty() ? QSize(kIconSide, kIconSide) : sizes.first());
    painter.drawPixmap(target, tintedPixmap(m_icon, target.size(), foreground, devicePixelRatioF()));
}

} // namespace Lumora
