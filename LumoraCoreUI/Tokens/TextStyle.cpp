#include "LumoraCoreUI/Tokens/TextStyle.h"

#include <QGuiApplication>

namespace Lumora {

namespace {

// Points of each style for a 13-point body.
qreal pointsAtBody13(TextStyle style)
{
    switch (style) {
    case TextStyle::largeTitle:
        return 26;
    case TextStyle::title1:
        return 22;
    case TextStyle::title2:
        return 17;
    case TextStyle::title3:
        return 15;
    case TextStyle::headline:
    case TextStyle::body:
        return 13;
    case TextStyle::callout:
        return 12;
    case TextStyle::subheadline:
        return 11;
    }
    return 13;
}

} // namespace

QFont preferredFont(TextStyle style)
{
    QFont font = QGuiApplication::font();
    // A font set in pixels has no point size; scale whichever the application font carries.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * pointsAtBody13(style) / 13);
    else if (font.pixelSize() > 0)
        font.setPixelSize(qRound(font.pixelSize() * pointsAtBody13(style) / 13));
    if (style == TextStyle::headline)
        font.setWeight(QFont::Bold);
    return font;
}

} // namespace Lumora
