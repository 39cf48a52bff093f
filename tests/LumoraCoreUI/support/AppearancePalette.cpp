#include "support/AppearancePalette.h"

namespace LumoraTest {

QColor strongestInk(const QImage &image, const QRect &area, const QColor &background)
{
    QColor strongest = background;
    int distance = -1;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const int away = std::abs(pixel.red() - background.red()) + std::abs(pixel.green() - background.green()) +
                             std::abs(pixel.blue() - background.blue());
            if (away > distance) {
                distance = away;
                strongest = pixel;
            }
        }
    return strongest;
}

bool sameColor(const QColor &left, const QColor &right, int tolerance)
{
    return std::abs(left.red() - right.red()) <= tolerance && std::abs(left.green() - right.green()) <= tolerance &&
           std::abs(left.blue() - right.blue()) <= tolerance;
}

double inkContrast(const QImage &image, const QRect &area, const QColor &background)
{
    return Lumora::contrastRatio(strongestInk(image, area, background), background);
}

} // namespace LumoraTest
