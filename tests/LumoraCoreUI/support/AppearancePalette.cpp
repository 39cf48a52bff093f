/*
 * Supplies palettes for light and dark appearances and measures colours in rendered images. One
 * palette is derived from a few base greys, the other lays dark colours over the light one. The
 * image helpers find the pixel farthest from a known background and hand it on for a contrast
 * ratio, or compare two colours within a tolerance.
 */
#include "support/AppearancePalette.h"

namespace LumoraTest {

QPalette fusionPalette(Lumora::Appearance appearance)
{
    // Built the way Qt builds Fusion's palette, dark colours included.
    const bool dark = appearance == Lumora::Appearance::dark;
    const QColor windowText = dark ? QColor(240, 240, 240) : QColor(Qt::black);
    const QColor background = dark ? QColor(50, 50, 50) : QColor(239, 239, 239);
    // Scales the brightness by 1.5. The dark grey goes from 50 to 75; the light one would pass 255
    // and is capped, which makes it white.
    const QColor light = background.lighter(150);
    const QColor mid = background.darker(130);
    const QColor midLight = mid.lighter(110);
    const QColor base = dark ? background.darker(140) : QColor(Qt::white);
    const QColor disabledBase(background);
    const QColor darkColour = background.darker(150);
    const QColor darkDisabled = QColor(209, 209, 209).darker(110);
    const QColor text = dark ? windowText : QColor(Qt::black);
    const QColor highlight(48, 140, 198);
    const QColor highlightedText = dark ? windowText : QColor(Qt::white);
    const QColor disabledText = dark ? QColor(130, 130, 130) : QColor(190, 190, 190);
    // Darkened twice: for the dark background 50 becomes about 33, then about 24.
    const QColor shadow = darkColour.darker(135);
    const QColor disabledShadow = shadow.lighter(150);
    const QColor disabledHighlight(145, 145, 145);
    QColor placeholder = text;
    // The text colour at about half opacity, so it takes on some of whatever lies beneath.
    placeholder.setAlpha(128);

    QPalette palette(windowText, background, light, darkColour, mid, text, base);
    palette.setBrush(QPalette::Midlight, midLight);
    palette.setBrush(QPalette::Button, background);
    // Without a group this sets all three, so it has to come before the Disabled shadow further
    // down or it would overwrite it.
    palette.setBrush(QPalette::Shadow, shadow);
    palette.setBrush(QPalette::HighlightedText, highlightedText);
    palette.setBrush(QPalette::Disabled, QPalette::Text, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::WindowText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::ButtonText, disabledText);
    palette.setBrush(QPalette::Disabled, QPalette::Base, disabledBase);
    palette.setBrush(QPalette::Disabled, QPalette::Dark, darkDisabled);
    palette.setBrush(QPalette::Disabled, QPalette::Shadow, disabledShadow);
    palette.setBrush(QPalette::Active, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, highlight);
    palette.setBrush(QPalette::Disabled, QPalette::Highlight, disabledHighlight);
    palette.setBrush(QPalette::PlaceholderText, placeholder);
    if (dark) {
        // Qt's blue links are for light windows; dark desktops give lighter ones.
        palette.setBrush(QPalette::Link, highlight.lighter(150));
        palette.setBrush(QPalette::LinkVisited, highlight.lighter(150));
    }
    return palette;
}

QPalette desktopDarkPalette()
{
    QPalette palette(fusionPalette(Lumora::Appearance::light));
    // The Disabled group is left alone, and so are roles such as Link, Highlight and
    // PlaceholderText: they keep their light values next to the dark windows.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(0x2b, 0x2e, 0x33));
        palette.setColor(group, QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
        palette.setColor(group, QPalette::Base, QColor(0x1f, 0x22, 0x26));
        palette.setColor(group, QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
        palette.setColor(group, QPalette::Button, QColor(0x35, 0x39, 0x3f));
        palette.setColor(group, QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    }
    return palette;
}

QColor strongestInk(const QImage &image, const QRect &area, const QColor &background)
{
    QColor strongest = background;
    // Below any real distance, so the first pixel is taken even if it equals the background. An
    // area outside the image leaves the loops empty and returns the background.
    int distance = -1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Sums the channel differences: on white, a grey of 200 scores 165 and black 765.
            // Blended edge pixels of text score lower than its solid parts.
            const int away = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                             std::abs(pixel.blue() - background.blue());
            if (away > distance) {
                distance = away;
                strongest = pixel;
            }
        }
    return strongest;
}

bool sameColor(const QColor &left, const QColor &right, int tolerance)
{
    // Each channel is judged by itself: with a tolerance of 2, (10, 10, 10) matches (12, 12, 12)
    // though the sum differs by 6. Alpha is not compared.
    return std::abs(left.red() - right.red()) <= tolerance && std::abs(left.green() - right.green()) <= tolerance &&
           std::abs(left.blue() - right.blue()) <= tolerance;
}

double inkContrast(const QImage &image, const QRect &area, const QColor &background)
{
    // For an area outside the image this compares the background with itself.
    return Lumora::contrastRatio(strongestInk(image, area, background), background);
}

} // namespace LumoraTest
