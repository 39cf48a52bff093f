#pragma once

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/Appearance.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

namespace LumoraTest {

// What a desktop in this appearance gives the application: its palette made of the design
// tokens' surface and text colours (the gallery draws on it too).
inline QPalette appearancePalette(Lumora::Appearance appearance)
{
    using Lumora::ColorToken;
    const auto color = [appearance](ColorToken token) { return Lumora::asColor(token).resolved(appearance); };
    QPalette palette;
    palette.setColor(QPalette::Window, color(ColorToken::surfacePrimary));
    palette.setColor(QPalette::Base, color(ColorToken::surfacePrimary));
    palette.setColor(QPalette::AlternateBase, color(ColorToken::surfaceSecondary));
    palette.setColor(QPalette::Button, color(ColorToken::surfaceSecondary));
    palette.setColor(QPalette::WindowText, color(ColorToken::textPrimary));
    palette.setColor(QPalette::Text, color(ColorToken::textPrimary));
    palette.setColor(QPalette::ButtonText, color(ColorToken::textPrimary));
    palette.setColor(QPalette::PlaceholderText, color(ColorToken::textTertiary));
    palette.setColor(QPalette::Highlight, color(ColorToken::accentPrimary));
    palette.setColor(QPalette::Link, color(ColorToken::accentPrimary));
    return palette;
}

// The application in an appearance for as long as it lives.
struct ScopedAppearance {
    explicit ScopedAppearance(Lumora::Appearance appearance) : previous(QApplication::palette())
    {
        QApplication::setPalette(appearancePalette(appearance));
    }
    ~ScopedAppearance() { QApplication::setPalette(previous); }
    ScopedAppearance(const ScopedAppearance &) = delete;
    ScopedAppearance &operator=(const ScopedAppearance &) = delete;

    QPalette previous;
};

// The pixel of the area that stands out most from the background: the ink of what is drawn
// there, away from its antialiased edges.
inline QColor strongestInk(const QImage &image, const QRect &area, const QColor &background)
{
    QColor strongest = background;
    int distance = -1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int away = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                             std::abs(pixel.blue() - background.blue());
            if (away > distance) {
                distance = away;
                strongest = pixel;
            }
        }
    return strongest;
}

// Colours equal up to rounding.
inline bool sameColor(const QColor &left, const QColor &right, int tolerance = 6)
{
    return std::abs(left.red() - right.red()) <= tolerance && std::abs(left.green() - right.green()) <= tolerance &&
           std::abs(left.blue() - right.blue()) <= tolerance;
}

} // namespace LumoraTest
