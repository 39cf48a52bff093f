#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QColor>

namespace Lumora {

// The red of a destructive action (removing a synchronisation, signing out). The palette has no
// red, so this fixed pair stands in, readable on a form section's surface in both appearances.
inline DynamicColor destructiveColor()
{
    return DynamicColor{QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0x6B, 0x6B)};
}

} // namespace Lumora
