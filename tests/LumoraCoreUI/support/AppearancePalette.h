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

// The palette the Fusion style runs with when the desktop gives none, which the application then
// runs with: in light Qt's own, with its disabled and inactive colours; in dark the same palette
// built on Fusion's dark window and text colours. Pictures and tests take it in place of a
// desktop.
QPalette fusionPalette(Lumora::Appearance appearance);

// A desktop's dark scheme as some platform themes hand it to Qt: the window, text and button
// colours set, the alternate background, links and placeholders left at Qt's light defaults.
QPalette desktopDarkPalette();

// The application in an appearance for as long as it lives.
struct ScopedAppearance {
    explicit ScopedAppearance(Lumora::Appearance appearance) : previous(QApplication::palette())
    {
        QApplication::setPalette(fusionPalette(appearance));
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
using LumoraTest::fusionPalette;
using LumoraTest::inkContrast;
