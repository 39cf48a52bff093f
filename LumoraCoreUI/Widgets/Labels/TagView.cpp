/*
 * Paints one line of text centred on a rounded, filled background. The size follows from the
 * font's metrics plus padding, and painting takes the same padding off again, so the text gets
 * just the space measured for it.
 */
#include "LumoraCoreUI/Widgets/Labels/TagView.h"
#include "LumoraCoreUI/Tokens/AppPadding.h"
#include "LumoraCoreUI/Tokens/AppRadius.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QPainter>
#include <QPainterPath>

namespace Lumora {

namespace {
constexpr int kTagHorizontalPadding = AppPadding::padding4;
constexpr int kTagVerticalPadding = AppPadding::padding2;
constexpr qreal kTagRadius = AppRadius::radius4;
} // namespace

TagView::TagView(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setObjectName(QStringLiteral("tag"));
    setFont(Font::Tokens::callout());
    // Fixed in both directions makes layouts hold the widget at sizeHint(), so the background hugs
    // the text instead of stretching.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

QSize TagView::sizeHint() const
{
    const QFontMetrics metrics(font());
    // The padding counts twice, once for each side, to match the four insets in paintEvent().
    return {metrics.horizontalAdvance(m_text) + 2 * kTagHorizontalPadding, metrics.height() + 2 * kTagVerticalPadding};
}

void TagView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kTagRadius, kTagRadius);
    // The appearance is read from the palette at each paint, so no stored colour can go stale when
    // the palette changes.
    painter.fillPath(
        shape, asColor(ColorToken::statusLightSuccess).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
    painter.setPen(
        asColor(ColorToken::statusStrongSuccess).resolved(PaletteAppearanceProvider::appearanceOf(palette())));
    painter.drawText(
        rect().adjusted(kTagHorizontalPadding, kTagVerticalPadding, -kTagHorizontalPadding, -kTagVerticalPadding),
        Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace Lumora
