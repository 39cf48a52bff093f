#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

namespace Lumora {

// How a control that draws itself shows the keyboard focus: a ring just inside its shape, in a
// colour that stands out at 3:1 from what it is drawn on. Only when the keyboard brought the focus
// there: a click leaves no ring. Controls the application style draws get the style's own ring.
class FocusRing {
public:
    static constexpr qreal width = 2;

    // Whether the widget has the focus and the keyboard moved it there.
    static bool isShown(const QWidget &widget);

    // The ring's colour over `background`: `preferred` where it reads at 3:1, else the primary
    // text colour, else black or white.
    static QColor color(const QColor &background, const QColor &preferred, Appearance appearance);

    // The ring inside `shape`, whose corners are rounded by `radius`.
    static void paint(QPainter &painter, const QRectF &shape, qreal radius, const QColor &background,
                      const QColor &preferred, Appearance appearance);
};

} // namespace Lumora
