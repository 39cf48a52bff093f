#pragma once

#include "LumoraResources/Assets/Appearance.h"

#include <QColor>

namespace Lumora {

// A colour with one value per appearance, resolved when it is drawn. Colour assets are
// cached as dynamic colours so a cached value never goes stale when the appearance changes.
struct DynamicColor {
    QColor light;
    QColor dark;

    QColor resolved(Appearance appearance) const { return appearance == Appearance::dark ? dark : light; }
    bool isValid() const { return light.isValid() && dark.isValid(); }

    friend bool operator==(const DynamicColor &, const DynamicColor &) = default;
};

} // namespace Lumora
