#pragma once

#include <QHashFunctions>

namespace Lumora {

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

} // namespace Lumora
