#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QColor>

namespace Lumora {

// How far apart two opaque colours read: the ratio of their relative luminances (plus the 0.05
// flare), from 1 (the same) to 21 (black on white). Text needs 4.5, symbols and outlines 3.
double contrastRatio(const QColor &first, const QColor &second);

// The ink for text or a symbol drawn on a filled colour: the on-primary colour of whichever
// appearance reads better on it (light ink on a dark fill, dark ink on a light one).
QColor inkOn(const QColor &fill);

} // namespace Lumora
