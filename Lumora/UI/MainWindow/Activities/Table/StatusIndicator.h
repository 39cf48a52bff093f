#pragma once

#include "LumoraResources/Assets/DynamicColor.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QString>

namespace Lumora {

class LumoraLocalizable;

// A glyph of an activity row: its icon, the hint shown as its tooltip and accessible text, and
// its tint. Two indicators are equal when all three are.
struct StatusIndicator {
    ImageAsset icon;
    QString hint;
    DynamicColor color;

    friend bool operator==(const StatusIndicator &, const StatusIndicator &) = default;
};

// Whether a row's item is synchronised, being transferred or in error.
struct StateIndicator : StatusIndicator {
    enum Case { synchronized, inProgress, failed };

    static StateIndicator of(Case state, const LumoraLocalizable &texts);
    // Not a design token: the desktop's usual blue of activity in progress.
    static DynamicColor systemBlue();
};

// Where a row's change came from.
struct DirectionIndicator : StatusIndicator {
    enum Case { up, down };

    static DirectionIndicator of(Case direction, const LumoraLocalizable &texts);
};

} // namespace Lumora
