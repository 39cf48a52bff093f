#pragma once

#include "LumoraResources/Assets/DynamicColor.h"

#include <QHashFunctions>

#include <array>

class QColor;

namespace Lumora {

class AppearanceProviding;
class ColorAsset;

// The design system's colour tokens, by name, in declaration order of their families: accent,
// action, text, surface, status (strong, medium, light) and drive. Models keep the token, not
// a resolved colour, so a value compares by the token and follows the appearance when drawn.
enum class ColorToken {
    accentPrimary,
    accentSecondary,
    actionPrimary,
    actionOnPrimary,
    actionDisabledDimQuaternary,
    textPrimary,
    textSecondary,
    textTertiary,
    surfacePrimary,
    surfaceSecondary,
    surfaceTertiary,
    surfaceQuaternary,
    statusStrongSuccess,
    statusStrongWarning,
    statusMediumSuccess,
    statusMediumWarning,
    statusMediumSecurity,
    statusMediumNeutral,
    statusLightSuccess,
    statusLightWarning,
    statusLightSecurity,
    statusLightNeutral,
    driveDefaultColor,
};

inline size_t qHash(ColorToken token, size_t seed = 0) noexcept
{
    return ::qHash(int(token), seed);
}

inline constexpr std::size_t colorTokenCount = std::size_t(ColorToken::driveDefaultColor) + 1;

// Every token, in declaration order.
const std::array<ColorToken, colorTokenCount> &allColorTokens();

// A token stands for two colour assets of the palette, one drawn in the light appearance and
// one in the dark; both are the shared instances LumoraColors hands out.
const ColorAsset &lightAsset(ColorToken token);
const ColorAsset &darkAsset(ColorToken token);

// The token's appearance-dependent colour, for widgets that resolve it whenever they paint.
// Each call reads the two assets anew (they keep their own colours once resolved). A token of
// one asset on both sides is the same colour in both appearances: that asset's light value.
DynamicColor asColor(ColorToken token);
DynamicColor asNSColor(ColorToken token);
// The colour for the appearance in force now; it does not follow later changes.
QColor asCGColor(ColorToken token, const AppearanceProviding &appearance);

// The dynamic colour of a light and a dark asset: in the light appearance the light asset's
// colour, in the dark appearance the dark asset's, each as it is in that appearance. Both
// assets are read now, not when the colour is drawn; a missing asset stops the process.
DynamicColor dynamicColor(const ColorAsset &light, const ColorAsset &dark);

} // namespace Lumora
