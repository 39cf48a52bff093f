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

// A fill that text in its ink (inkOn) reads on at 4.5:1: the fill itself, or the same hue
// darkened just enough for white text. For numbered discs and badges in mid-tone colours.
QColor readableFill(const QColor &fill);

} // namespace Lumora
