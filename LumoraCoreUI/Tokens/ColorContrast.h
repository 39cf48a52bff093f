#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QColor>

namespace Lumora {

// How far apart two opaque colours read: the ratio of their relative luminances (plus the 0.05
// flare), from 1 (the same) to 21 (black on white). Text needs 4.5, symbols and outlines 3.
double contrastRatio(const QColor &first, const QColor &second);

// The ink for text or a symbol drawn on a filled colour: white, unless the fill is so light that
// the dark on-primary colour reads better on it.
QColor inkOn(const QColor &fill);

} // namespace Lumora
