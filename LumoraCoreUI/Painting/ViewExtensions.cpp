/*
 * Helpers that make widgets, palettes and icons follow the colour tokens and show caller text
 * literally. A tinted symbol goes from tintedPixmap to the shared cache, and on a miss to
 * rasteriseTinted, which places the glyph with resizableAt and then colours it. tintedIcon defers
 * that path to paint time through an engine, whereas setForeground writes a resolved colour into
 * the palette at once.
 */
#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Painting/TintedIconEngine.h"
#include "LumoraCoreUI/Painting/TintedPictureCache.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <QAbstractScrollArea>
#include <QFontMetricsF>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QTextDocument>
#include <QWidget>
#include <QtMath>

namespace Lumora {

namespace {
const char *const kFormStyleProperty = "lumoraFormStyle";
}

QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Set before the text, because a label's default format guesses from the content whether it is
    // markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(font);
    return label;
}

QString plainToolTip(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Rich text that reads as the text: escaped, its spaces kept.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

int textWidthRoundedUp(const QString &text, const QFont &font, const QWidget &on)
{
    return qCeil(QFontMetricsF(font, &on).horizontalAdvance(text));
}

void setForeground(QWidget *widget, ColorToken token)
{
    setForeground(widget, asColor(token));
}

void setForeground(QWidget *widget, const DynamicColor &dynamicColor)
{
    // The roles are changed on a copy and handed over once. The colour is fixed by this call, so a
    // later change of appearance needs another one.
    QPalette palette = widget->palette();
    const QColor color = dynamicColor.resolved(PaletteAppearanceProvider::appearanceOf(palette));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        setRoleColor(palette, role, color);
    widget->setPalette(palette);
}

void setRoleColor(QPalette &palette, QPalette::ColorRole role, const QColor &color)
{
    if (role != QPalette::WindowText && role != QPalette::Text && role != QPalette::ButtonText) {
        // Without a group, setColor fills Active, Inactive and Disabled alike.
        palette.setColor(role, color);
        return;
    }
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
}

QRectF resizableAt(QSizeF imageSize, const QRectF &frame)
{
    // A size with no width or height has no proportions to keep, so the result is an empty
    // rectangle at the centre.
    if (imageSize.isEmpty())
        return {frame.center(), QSizeF(0, 0)};
    // A 40 × 20 image in a 20 × 20 frame becomes 20 × 10, and centring then puts its top 5 below
    // the frame's.
    const QSizeF fitted = imageSize.scaled(frame.size(), Qt::KeepAspectRatio);
    QRectF drawn(QPointF(0, 0), fitted);
    drawn.moveCenter(frame.center());
    return drawn;
}

namespace {
QPixmap rasteriseTinted(const QIcon &icon, QSize size, const QColor &color, qreal devicePixelRatio)
{
    // An SVG renders at its own proportions inside the size asked for: it is placed in a canvas of
    // the full size, so whoever draws the result into a square never squashes it.
    const QPixmap glyph = icon.pixmap(size, devicePixelRatio);
    if (glyph.isNull() || size.isEmpty())
        return glyph;
    // The canvas holds size times ratio in real pixels: 16 × 16 at 1.5 makes 24 × 24. The ratio is
    // set before the painter opens, so the drawing below is measured in points.
    QPixmap canvas(size * devicePixelRatio);
    canvas.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap's content is undefined, and the tint relies on everything outside the glyph
    // being transparent.
    canvas.fill(Qt::transparent);
    QPainter tint(&canvas);
    tint.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame(QPointF(0, 0), QSizeF(size));
    tint.drawPixmap(resizableAt(glyph.deviceIndependentSize(), frame), glyph, QRectF(glyph.rect()));
    // SourceIn keeps the glyph's shape and replaces its colours, multiplying the alphas: a
    // half-covered edge pixel under a colour of alpha 0.4 ends at 0.2.
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(frame, color);
    return canvas;
}
} // namespace

QPixmap tintedPixmap(const QIcon &icon, QSize size, const QColor &color, qreal devicePixelRatio)
{
    if (icon.isNull() || size.isEmpty())
        return {};
    // The lambda borrows the arguments by reference, so it may run only during this call and must
    // not be kept.
    return TintedPictureCache::shared().picture(icon, size, color, devicePixelRatio,
                                                [&] { return rasteriseTinted(icon, size, color, devicePixelRatio); });
}

QIcon tintedIcon(const QIcon &symbol, ColorToken token)
{
    // The QIcon takes ownership of the engine.
    return QIcon(new TintedIconEngine(symbol, token));
}

QWidget *groupedFormatStyle(QWidget *form, const PlatformFeatures &features)
{
    const bool grouped = features.hasGroupedForms();
    // The property is written in both cases, so a form styled again as ungrouped loses its earlier
    // mark.
    form->setProperty(kFormStyleProperty, grouped ? QStringLiteral("grouped") : QString());
    const int margin = grouped ? kGroupedFormInset : kUngroupedFormPadding;
    // Margins go to the layout if the form already has one, so install it before this call.
    if (QLayout *layout = form->layout())
        layout->setContentsMargins(margin, margin, margin, margin);
    else
        form->setContentsMargins(margin, margin, margin, margin);
    if (grouped) {
        // Sections stand out on the window's secondary surface.
        form->setBackgroundRole(QPalette::AlternateBase);
        // A child widget does not paint its background role unless it is told to fill itself.
        form->setAutoFillBackground(true);
    }
    return form;
}

bool hasGroupedFormStyle(const QWidget *form)
{
    return form->property(kFormStyleProperty).toString() == QStringLiteral("grouped");
}

QAbstractScrollArea *scrollBounceBehaviorBasedOnSize(QAbstractScrollArea *scrollArea)
{
    return scrollArea;
}

} // namespace Lumora
