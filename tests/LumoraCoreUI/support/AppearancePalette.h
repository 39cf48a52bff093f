#pragma once

#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraCoreUI/Tokens/ColorContrast.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/Appearance.h"

#include <QApplication>
#include <QImage>
#include <QPalette>

#include <algorithm>
#include <cstdlib>

namespace LumoraTest {

// What the application runs with in this appearance when the desktop gives no palette (the
// gallery draws on it too).
inline QPalette appearancePalette(Lumora::Appearance appearance)
{
    return Lumora::fusionPalette(appearance);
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
QColor strongestInk(const QImage &image, const QRect &area, const QColor &background);

// Colours equal up to rounding.
bool sameColor(const QColor &left, const QColor &right, int tolerance = 6);

// How well what is drawn in an area stands out from a background colour.
double inkContrast(const QImage &image, const QRect &area, const QColor &background);

} // namespace LumoraTest

using Lumora::contrastRatio;
using LumoraTest::inkContrast;
