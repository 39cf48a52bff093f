/*
 * Paints a button with no bezel: one tint colours both the icon and the title, and opacity alone
 * shows the disabled and pressed states. The tint is resolved against the palette at each paint,
 * so it follows a change of appearance. The size hint and the painting share the icon gap and the
 * two-pixel side inset.
 */
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"

#include "LumoraCoreUI/Painting/FocusRing.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>

namespace Lumora {

namespace {
constexpr int kBorderlessIconGap = AppPadding::padding4;
}

BorderlessButton::BorderlessButton(QWidget *parent) : BorderlessButton(QString(), parent)
{
}

BorderlessButton::BorderlessButton(const QString &title, QWidget *parent) : QPushButton(title, parent)
{
    setObjectName(QStringLiteral("BorderlessButton"));
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

QColor BorderlessButton::tintColor() const
{
    return m_tint.value_or(asColor(ColorToken::actionPrimary))
        .resolved(PaletteAppearanceProvider::appearanceOf(palette()));
}

void BorderlessButton::setTint(DynamicColor tint)
{
    // Only colour changes, so a repaint is enough and the layout is not asked again.
    m_tint = tint;
    update();
}

QSize BorderlessButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // An icon alone gets no gap: 16 wide, it asks for 16 + 4 = 20 in all.
    const int iconWidth = icon().isNull() ? 0 : iconSize().width() + (text().isEmpty() ? 0 : kBorderlessIconGap);
    // The icon's height counts even with no icon set, so buttons with and without one line up in
    // height.
    return {metrics.horizontalAdvance(text()) + iconWidth + 4, std::max(metrics.height(), iconSize().height()) + 4};
}

void BorderlessButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!isEnabled())
        painter.setOpacity(0.5);
    else if (isDown())
        painter.setOpacity(0.75);
    const QColor tint = tintColor();
    QRect content = rect().adjusted(2, 0, -2, 0);
    if (!icon().isNull()) {
        const QRect iconRect(content.left(), (height() - iconSize().height()) / 2, iconSize().width(),
                             iconSize().height());
        painter.drawPixmap(iconRect, tintedPixmap(icon(), iconSize(), tint, devicePixelRatioF()));
        content.setLeft(iconRect.right() + 1 + kBorderlessIconGap);
    }
    painter.setPen(tint);
    painter.setFont(font());
    painter.drawText(content, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    // Full opacity again before the ring, which would otherwise fade with a pressed label.
    painter.setOpacity(1);
    // No frame to mark: the keyboard's focus is the application's ring around the label.
    if (FocusRing::isShown(*this)) {
        const Appearance appearance = PaletteAppearanceProvider::appearanceOf(palette());
        FocusRing::paint(painter, QRectF(rect()), AppRadius::radius4, palette().color(QPalette::Window), tint,
                         appearance);
    }
}

} // namespace Lumora
