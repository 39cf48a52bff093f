/*
 * Picks colours that can be read against each other. Both inkOn and readableFill decide by
 * contrastRatio, which compares relative luminances; readableFill asks inkOn again after each
 * darkening step, since the better ink can change on the way.
 */
#include "LumoraCoreUI/Tokens/ColorContrast.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"

#include <algorithm>
#include <cmath>

namespace Lumora {

namespace {

double relativeLuminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour goes on top, so the order of arguments does not matter: white and black
    // give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor inkOn(const QColor &fill)
{
    const QColor white(Qt::white);
    // The token's dark side is read directly, so the ink depends on the fill alone and not on the
    // appearance.
    const QColor dark = asColor(ColorToken::actionOnPrimary).dark;
    return contrastRatio(white, fill) >= contrastRatio(dark, fill) ? white : dark;
}

QColor readableFill(const QColor &fill)
{
    constexpr double kTextMinimum = 4.5;
    // Ten steps of darkening reach from any mid tone to a fill white reads on.
    constexpr int kSteps = 10;
    // darker(105) divides the HSV value by 1.05, so a value of 200 becomes about 190 while the hue
    // stays.
    constexpr int kStepFactor = 105;
    QColor darker = fill;
    for (int step = 0; step < kSteps && contrastRatio(inkOn(darker), darker) < kTextMinimum; ++step)
        darker = darker.darker(kStepFactor);
    return darker;
}

} // namespace Lumora
