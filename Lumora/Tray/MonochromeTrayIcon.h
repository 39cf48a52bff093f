#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "LumoraResources/Assets/ImageAsset.h"

#include <QColor>
#include <QHash>
#include <QIcon>

namespace Lumora {

// Draws a resource picture in the one colour a panel of the given appearance needs (dark on a
// light panel, light on a dark one), at the sizes panels ask for. An instance keeps each icon it
// drew, one per picture and appearance, so a panel icon that changes back and forth is drawn once.
class MonochromeTrayIcon {
public:
    QIcon icon(const ImageAsset &asset, Appearance appearance);

    static QIcon render(const ImageAsset &asset, Appearance appearance);
    static QColor colorFor(Appearance appearance);

private:
    QHash<std::pair<QString, int>, QIcon> m_rendered;
};

} // namespace Lumora
