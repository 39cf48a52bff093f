#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QColor>
#include <QIcon>

namespace Lumora {

// Draws a resource picture in the one colour a panel of the given appearance needs (dark on a
// light panel, light on a dark one), at the sizes panels ask for.
class MonochromeTrayIcon {
public:
    static QIcon render(const ImageAsset &asset, Appearance appearance);
    static QColor colorFor(Appearance appearance);
};

} // namespace Lumora
