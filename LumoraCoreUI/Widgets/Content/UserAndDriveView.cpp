/*
 * Paints a round avatar with a small drive badge in one fixed-size widget. The setters store a new
 * value and ask for a repaint, and the paint step works everything out from the stored picture,
 * the stored colour and the current palette. It goes from back to front: picture, ring, badge
 * disc, folder glyph.
 */
#include "LumoraCoreUI/Widgets/Content/UserAndDriveView.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Images/AvatarView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

UserAndDriveView::UserAndDriveView(std::optional<QImage> avatar, std::optional<QColor> driveColor, QWidget *parent)
    : QWidget(parent), m_avatar(std::move(avatar)), m_driveColor(std::move(driveColor))
{
    setObjectName(QStringLiteral("UserAndDriveView"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void UserAndDriveView::setAvatar(std::optional<QImage> avatar)
{
    m_avatar = std::move(avatar);
    update();
}

void UserAndDriveView::setDriveColor(std::optional<QColor> driveColor)
{
    m_driveColor = std::move(driveColor);
    update();
}

// The default is resolved from the palette at each call, so it follows the appearance, while a
// colour that was set is returned unchanged.
QColor UserAndDriveView::badgeColor() const
{
    return m_driveColor.value_or(
        asColor(ColorToken::driveDefaultColor).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
}

void UserAndDriveView::paintEvent(QPaintEvent *)
{
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF circle(kPadding, kPadding, kAvatarSide, kAvatarSide);
    QPainterPath clip;
    clip.addEllipse(circle);
    // The round clip is for the picture only. Without the restore below it would also cut the
    // badge, which reaches beyond the circle.
    painter.save();
    painter.setClipPath(clip);
    // A null image counts as no picture and gets the plain fill.
    if (m_avatar && !m_avatar->isNull())
        painter.drawImage(circle, *m_avatar, AvatarView::croppedSource(m_avatar->size()));
    else
        painter.fillRect(circle, asColor(ColorToken::surfaceTertiary).resolved(appearance));
    painter.restore();
    painter.setPen(
        QPen(asColor(ColorToken::actionPrimary).resolved(appearance), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // A pen of width 1 straddles its path, so moving the path in by 0.5 keeps the ring's outer
    // edge on the 44-wide circle.
    painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));

    // The badge shares the whole view's bottom-right corner and sits over the avatar.
    const QRectF badge(kSide - kBadgeSide, kSide - kBadgeSide, kBadgeSide, kBadgeSide);
    painter.setPen(Qt::NoPen);
    // A disc in the window colour separates the glyph from the avatar beneath it.
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawEllipse(badge);
    // (20 - 12) / 2 = 4 on each side.
    const int inset = (kBadgeSide - kBadgeIconSide) / 2;
    const QRect iconRect = badge.toRect().adjusted(inset, inset, -inset, -inset);
    painter.drawPixmap(iconRect, tintedPixmap(LumoraResources::lumoraFoldersStackedFilled().image(), iconRect.size(),
                                              badgeColor(), devicePixelRatioF()));
}

} // namespace Lumora
