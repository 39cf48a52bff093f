#pragma once

#include "LumoraCoreUI/Tokens/ColorContrast.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <functional>
#include <vector>

using Lumora::contrastRatio;

// How well what is drawn in an area of a grab stands out from a background colour: the contrast
// of its fourth strongest pixel, so that a stray pixel does not count.
inline double inkContrast(const QImage &grab, const QRect &area, const QColor &background)
{
    std::vector<double> contrasts;
    const QRect inside = area.intersected(grab.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            contrasts.push_back(contrastRatio(grab.pixelColor(x, y), background));
    }
    if (contrasts.empty())
        return 1.0;
    const auto ink = std::min<std::size_t>(4, contrasts.size()) - 1;
    std::nth_element(contrasts.begin(), contrasts.begin() + std::ptrdiff_t(ink), contrasts.end(), std::greater<>());
    return contrasts[ink];
}
