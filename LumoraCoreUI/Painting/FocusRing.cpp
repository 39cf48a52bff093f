/*
 * Decides whether a widget shows the keyboard focus, picks a ring colour that reads on the
 * background, and strokes the ring inside the shape. paint() does not ask isShown(); that check is
 * left to its caller.
 */
#include "LumoraCoreUI/Painting/FocusRing.h"

#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace Lumora {

namespace {
constexpr double kRingContrast = 3.0;
}

bool FocusRing::isShown(const QWidget &widget)
{
    // Qt keeps this attribute on the window, not on the focused widget, hence the detour through
    // window().
    return widget.hasFocus() && widget.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QColor FocusRing::color(const QColor &background, const QColor &preferred, Appearance appearance)
{
    if (contrastRatio(preferred, background) >= kRingContrast)
        return preferred;
    const QColor text = asColor(ColorToken::textPrimary).resolved(appearance);
    if (contrastRatio(text, background) >= kRingContrast)
        return text;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Last resort when neither candidate reaches the required contrast: the better of the two
    // extremes, with black winning a tie.
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

void FocusRing::paint(QPainter &painter, const QRectF &shape, qreal radius, const QColor &background,
                      const QColor &preferred, Appearance appearance)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color(background, preferred, appearance), width));
    // The pen centred half its width inside the shape keeps the whole ring within the widget.
    const qreal inset = width / 2;
    // The corner shrinks with the inset to stay concentric with the shape: radius 4 and width 2
    // give 3. A radius below the inset stops at 0, a square corner, instead of going negative.
    const qreal innerRadius = std::max<qreal>(0, radius - inset);
    painter.drawRoundedRect(shape.adjusted(inset, inset, -inset, -inset), innerRadius, innerRadius);
    painter.restore();
}

} // namespace Lumora
