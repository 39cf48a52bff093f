#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {
constexpr qreal kProminentRadius = 6;
constexpr int kProminentHorizontalPadding = AppPadding::padding12;
constexpr int kProminentMinimumHeight = 28;
} // namespace

BorderedProminentButton::BorderedProminentButton(QWidget *parent) : BorderedProminentButton(QString(), parent)
{
}

BorderedProminentButton::BorderedProminentButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    setObjectName(QStringLiteral("BorderedProminentButton"));
    setCursor(Qt::PointingHandCursor);
}

QColor BorderedProminentButton::bezelColor() const
{
    // Disabled, the bezel loses the accent: grey, so that it reads as off without fading its title.
    return asColor(isEnabled() ? ColorToken::actionPrimary : ColorToken::actionDisabledDimQuaternary)
        .resolved(PaletteAppearanceProvider::appearanceOf(palette()));
}

QColor BorderedProminentButton::titleColor() const
{
    const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
    // On the grey bezel the title is dark in both appearances: the light on-primary colour would
    // not read on it.
    if (!isEnabled() && appearance == Appearance::light)
        return asColor(ColorToken::textPrimary).resolved(appearance);
    return asColor(ColorToken::actionOnPrimary).resolved(appearance);
}

QSize BorderedProminentButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int iconWidth = icon().isNull() ? 0 : iconSize().width() + 6;
    return {metrics.horizontalAdvance(text()) + iconWidth + 2 * kProminentHorizontalPadding,
            std::max(kProminentMinimumHeight, metrics.height() + 10)};
}

void BorderedProminentButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor bezel = bezelColor();
    if (isDown())
        bezel = bezel.darker(115);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kProminentRadius, kProminentRadius);
    painter.fillPath(shape, bezel);
    if (FocusRing::isShown(*this))
        FocusRing::paint(painter, QRectF(rect()), kProminentRadius, bezel, titleColor(),
                         PaletteAppearanceProvider::appearanceOf(palette()));
    QRect content = rect().adjusted(kProminentHorizontalPadding, 0, -kProminentHorizontalPadding, 0);
    if (!icon().isNull()) {
        const QRect iconRect(content.left(), (height() - iconSize().height()) / 2, iconSize().width(),
                             iconSize().height());
        icon().paint(&painter, iconRect);
        content.setLeft(iconRect.right() + 1 + 6);
    }
    painter.setPen(titleColor());
    painter.setFont(font());
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace Lumora
