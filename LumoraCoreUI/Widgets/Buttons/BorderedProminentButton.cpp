/*
 * Draws a filled, rounded push button by hand. The static functions derive colours from any
 * button's enabled state and palette, so another button can borrow the look without inheriting
 * from this one. Painting lays down the bezel first, with the focus ring on top when one is shown,
 * then the icon and title over it.
 */
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Tokens/AppControlSize.h"

#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {
constexpr qreal kProminentRadius = 6;
constexpr int kProminentHorizontalPadding = AppPadding::padding12;
constexpr int kProminentMinimumHeight = AppControlSize::buttonHeight;
} // namespace

BorderedProminentButton::BorderedProminentButton(QWidget *parent) : BorderedProminentButton(QString(), parent)
{
}

BorderedProminentButton::BorderedProminentButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    setObjectName(QStringLiteral("BorderedProminentButton"));
    setCursor(Qt::PointingHandCursor);
}

QColor BorderedProminentButton::bezelColor(const QPushButton &button)
{
    // Disabled, the bezel loses the accent: grey, so that it reads as off without fading its title.
    return asColor(button.isEnabled() ? ColorToken::actionPrimary : ColorToken::actionDisabledDimQuaternary)
        .resolved(PaletteAppearanceProvider::appearanceOf(button.palette()));
}

// Disabled in the light appearance takes the primary text colour; each other case falls through to
// the on-primary colour.
QColor BorderedProminentButton::titleColor(const QPushButton &button)
{
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(button.palette());
    // On the grey bezel the title is dark in both appearances: the light on-primary colour would
    // not read on it.
    if (!button.isEnabled() && appearance == Appearance::light)
        return asColor(ColorToken::textPrimary).resolved(appearance);
    return asColor(ColorToken::actionOnPrimary).resolved(appearance);
}

void BorderedProminentButton::paintBezel(QPainter &painter, const QPushButton &button)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QColor bezel = bezelColor(button);
    // The press darkens the fill before the focus ring is painted, so the ring is given the colour
    // really on screen.
    if (button.isDown())
        bezel = bezel.darker(115);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(button.rect()), kProminentRadius, kProminentRadius);
    painter.fillPath(shape, bezel);
    if (FocusRing::isShown(button))
        FocusRing::paint(painter, QRectF(button.rect()), kProminentRadius, bezel, titleColor(button),
                         PaletteAppearanceProvider::appearanceOf(button.palette()));
    painter.restore();
}

QSize BorderedProminentButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The 6 is the gap between icon and title, repeated in paintEvent; change both together or the
    // title outgrows its room.
    const int iconWidth = icon().isNull() ? 0 : iconSize().width() + 6;
    return {metrics.horizontalAdvance(text()) + iconWidth + 2 * kProminentHorizontalPadding,
            std::max(kProminentMinimumHeight, metrics.height() + 10)};
}

void BorderedProminentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintBezel(painter, *this);
    // paintBezel restored the painter on leaving, which dropped its antialiasing hint, so it is
    // set again here.
    painter.setRenderHint(QPainter::Antialiasing);
    QRect content = rect().adjusted(kProminentHorizontalPadding, 0, -kProminentHorizontalPadding, 0);
    if (!icon().isNull()) {
        const QRect iconRect(content.left(), (height() - iconSize().height()) / 2, iconSize().width(),
                             iconSize().height());
        icon().paint(&painter, iconRect);
        // QRect::right() is the last pixel inside, hence the 1 before the gap: an icon 16 wide at
        // x = 10 ends at 25, and the title's area starts at 32.
        content.setLeft(iconRect.right() + 1 + 6);
    }
    painter.setPen(titleColor());
    painter.setFont(font());
    // Centred in what the icon leaves, not in the whole button.
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace Lumora
