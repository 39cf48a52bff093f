#include "LumoraCoreUI/Tokens/ColorToken.h"

#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraColors.h"

namespace Lumora {

namespace {

struct AssetPair {
    const ColorAsset &light;
    const ColorAsset &dark;
    // For one asset on both sides: its dark value is drawn in the dark too, rather than its
    // light value everywhere.
    bool followsAppearance = false;
};

// The pairs are looked up once, on the first use of any token (thread-safe), in declaration
// order; each asset reads its colour only when a token's colour is asked for.
const AssetPair &assetsOf(ColorToken token)
{
    using C = LumoraColors;
    // Links, borderless buttons and the titles on prominent bezels are text in or on the main
    // accent, and they read in the dark only on its dark value.
    static const AssetPair accentPrimary{C::blue600(), C::blue600(), true};
    static const AssetPair pairs[] = {
        accentPrimary,
        {C::Lumora500(), C::Lumora500()},
        accentPrimary, // the primary action is the main accent
        {C::neutralBlue100(), C::neutralBlue800()},
        {C::gray400(), C::gray400()},
        {C::neutralBlue800(), C::neutralBlue50()},
        {C::neutralBlue600(), C::neutralBlue200()},
        {C::neutralBlue500(), C::neutralBlue300()},
        {C::neutralBlue50(), C::neutralBlue800()},
        {C::neutralBlue100(), C::neutralBlue700()},
        {C::neutralBlue200(), C::neutralBlue600()},
        {C::neutralBlue300(), C::neutralBlue500()},
        {C::green800(), C::green300()},
        {C::orange800(), C::orange300()},
        {C::green500(), C::green400()},
        {C::orange500(), C::orange400()},
        {C::blue500(), C::blue400()},
        {C::gray500(), C::gray400()},
        {C::green100(), C::green950()},
        {C::orange100(), C::brown950()}, // the warning background turns brown in the dark
        {C::blue100(), C::blue950()},
        {C::neutralBlue100(), C::gray950()}, // and the neutral one gray
        {C::quorvantix(), C::quorvantix()},  // the brand colour, for a drive without its own
    };
    static_assert(std::size(pairs) == colorTokenCount, "one pair per token, in declaration order");
    return pairs[static_cast<std::size_t>(token)];
}

} // namespace

const std::array<ColorToken, colorTokenCount> &allColorTokens()
{
    using T = ColorToken;
    static constexpr std::array<ColorToken, colorTokenCount> tokens{
        T::accentPrimary,
        T::accentSecondary,
        T::actionPrimary,
        T::actionOnPrimary,
        T::actionDisabledDimQuaternary,
        T::textPrimary,
        T::textSecondary,
        T::textTertiary,
        T::surfacePrimary,
        T::surfaceSecondary,
        T::surfaceTertiary,
        T::surfaceQuaternary,
        T::statusStrongSuccess,
        T::statusStrongWarning,
        T::statusMediumSuccess,
        T::statusMediumWarning,
        T::statusMediumSecurity,
        T::statusMediumNeutral,
        T::statusLightSuccess,
        T::statusLightWarning,
        T::statusLightSecurity,
        T::statusLightNeutral,
        T::driveDefaultColor,
    };
    return tokens;
}

const ColorAsset &lightAsset(ColorToken token)
{
    return assetsOf(token).light;
}

const ColorAsset &darkAsset(ColorToken token)
{
    return assetsOf(token).dark;
}

DynamicColor dynamicColor(const ColorAsset &light, const ColorAsset &dark)
{
    // An asset has its own light and dark values: the light side is drawn only in the light
    // appearance and the dark side only in the dark one, so each keeps its matching value.
    const QColor lightColor = light.color().light;
    const QColor darkColor = dark.color().dark;
    return DynamicColor{lightColor, darkColor};
}

DynamicColor asNSColor(ColorToken token)
{
    const AssetPair &pair = assetsOf(token);
    // A token that names one asset for both appearances is one colour, the asset's own (light)
    // value: the asset's dark value is tuned for the roles that pair it with another asset. A
    // pair that follows the appearance is the exception.
    if (&pair.light == &pair.dark && !pair.followsAppearance) {
        const QColor color = pair.light.color().light;
        return DynamicColor{color, color};
    }
    return dynamicColor(pair.light, pair.dark);
}

DynamicColor asColor(ColorToken token)
{
    return asNSColor(token);
}

QColor asCGColor(ColorToken token, const AppearanceProviding &appearance)
{
    return asNSColor(token).resolved(appearance.appearance());
}

} // namespace Lumora
