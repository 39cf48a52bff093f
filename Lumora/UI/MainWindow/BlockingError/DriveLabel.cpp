/*
 * Draws a drive's name beside its tinted icon on a rounded plate and keeps a child badge at the
 * plate's top-right corner. All geometry starts from the widget's font and the drive's name:
 * plateSize measures them, sizeHint adds room for the badge, and plateRect places the plate within
 * the widget's current width. Resizing moves the badge and painting draws the plate from that same
 * plateRect, so the two stay aligned.
 */
#include "Lumora/UI/MainWindow/BlockingError/DriveLabel.h"

#include "Lumora/UI/MainWindow/BlockingError/DriveLabelBadge.h"
#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {
constexpr int kDriveLabelIconSpacing = 6;
} // namespace

DriveLabel::DriveLabel(UIDrive drive, QIcon badgeIcon, DynamicColor badgeBackgroundColor, DynamicColor badgeColor,
                       QWidget *parent)
    : QWidget(parent), m_drive(std::move(drive)),
      m_badge(new DriveLabelBadge(std::move(badgeIcon), badgeBackgroundColor, badgeColor, this))
{
    setObjectName(QStringLiteral("DriveLabel"));
    setFont(Font::Tokens::title3());
    // Fixed in both directions, so a layout holds the widget at sizeHint, where plate and badge
    // fit exactly.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(m_drive.name);
}

int DriveLabel::iconSide() const
{
    // The icon is as tall as a line of text, so it follows the font instead of having a size of
    // its own.
    return QFontMetrics(font()).height();
}

QSize DriveLabel::plateSize() const
{
    const QFontMetrics metrics(font());
    return {2 * kHorizontalPadding + iconSide() + kDriveLabelIconSpacing + metrics.horizontalAdvance(m_drive.name),
            2 * kVerticalPadding + std::max(iconSide(), metrics.height())};
}

QSize DriveLabel::sizeHint() const
{
    // Room for the badge above and on both sides, so the plate stays centred.
    return plateSize() + QSize(2 * kBadgeOffset, kBadgeOffset);
}

QRect DriveLabel::plateRect() const
{
    const QSize plate = plateSize();
    // At the hinted width the side gap is (plate + 32 - plate) / 2 = 16, the badge's offset; a
    // wider widget splits the surplus between both sides.
    return {(width() - plate.width()) / 2, kBadgeOffset, plate.width(), plate.height()};
}

QColor DriveLabel::iconColor() const
{
    if (const auto color = m_drive.color())
        return *color;
    return palette().color(QPalette::Highlight);
}

void DriveLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Centred on the plate's top-trailing corner, moved out by the offset on both axes.
    const QRect plate = plateRect();
    // QRect::right() is one less than the true edge, hence the + 1. The badge then ends 16 pixels
    // past the plate's right edge and starts at y = 16 - 16 = 0, just filling the room sizeHint
    // reserves.
    m_badge->move(plate.right() + 1 + kBadgeOffset - DriveLabelBadge::kSide, plate.top() - kBadgeOffset);
}

void DriveLabel::paintEvent(QPaintEvent *)
{
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect plate = plateRect();
    // The plate sits on a page of its own colour: a field's surface inside the outline every
    // control boundary has, which reads at 3:1 on both.
    QPainterPath shape;
    // Half a pixel in on each side, so the one-pixel outline, centred on the path, stays inside
    // the plate and falls on whole pixels.
    shape.addRoundedRect(QRectF(plate).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter.fillPath(shape, palette().color(QPalette::Base));
    painter.setPen(QPen(ApplicationStyle::checkBoxOutline(palette(), true), 1));
    painter.drawPath(shape);

    const QRect content = plate.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding);
    const int side = iconSide();
    const QRect iconRect(content.left(), content.top() + (content.height() - side) / 2, side, side);
    painter.drawPixmap(iconRect, tintedPixmap(LumoraResources::lumoraFoldersStackedFilled().image(), iconRect.size(),
                                              iconColor(), devicePixelRatioF()));
    painter.setPen(asColor(ColorToken::textSecondary).resolved(appearance));
    // The text starts after the icon and the gap. plateSize summed the same parts, so the width
    // left over is the name's own advance.
    painter.drawText(content.adjusted(side + kDriveLabelIconSpacing, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     m_drive.name);
}

} // namespace Lumora
