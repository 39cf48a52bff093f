#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QString>

namespace Lumora {

// The desktop's usual named colours, where a screen asks for plain "blue" rather than a design
// token. Models keep the name; the colour is resolved when drawn.
enum class StandardColor { blue, purple, gray };

DynamicColor asColor(StandardColor color);
// The colour's name, as a value's identity spells it ("blue").
QString description(StandardColor color);

} // namespace Lumora
