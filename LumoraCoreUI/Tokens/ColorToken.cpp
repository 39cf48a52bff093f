#include "LumoraCoreUI/Tokens/ColorToken.h"

#include "LumoraResources/Assets/AppearanceProviding.h"
#include "LumoraResources/Assets/LumoraColors.h"

namespace Lumora {

DynamicColor dynamicColor(const ColorAsset &light, const ColorAsset &dark)
{
    // An asset has its own light and dark values: the light side is drawn only in the light
    // appearance and the dark side only in the dark one, so each keeps its matching value.
    const QColor lightColor = light.color().light;
    const QColor darkColor = dark.color().dark;
    return DynamicColor{lightColor, darkColor};
}

DynamicColor ColorToken::asColor() const
{
    return asNSColor();
}

DynamicColor ColorToken::asNSColor() const
{
    return dynamicColor(*m_light, *m_dark);
}

QColor ColorToken::asCGColor(const AppearanceProviding &appearance) const
{
    return asNSColor().resolved(appearance.appearance());
}

// One function-local static per token: made once, whichever thread reads it first.
#define LUMORA_COLOR_TOKEN(path, lightAsset, darkAsset)                                                                \
    const ColorToken &ColorToken::path()                                                                               \
    {                                                                                                                  \
        static const ColorToken token(LumoraColors::lightAsset(), LumoraColors::darkAsset());                         \
        return token;                                                                                                  \
    }

LUMORA_COLOR_TOKEN(Accent::primary, blue600, blue600)
LUMORA_COLOR_TOKEN(Accent::secondary, Lumora500, Lumora500)

const ColorToken &ColorToken::Action::primary()
{
    // The primary action is the main accent.
    static const ColorToken token = Accent::primary();
    return token;
}

LUMORA_COLOR_TOKEN(Action::onPrimary, neutralBlue100, neutralBlue800)
LUMORA_COLOR_TOKEN(Action::Disabled::dimQuaternary, gray400, gray400)
LUMORA_COLOR_TOKEN(Text::primary, neutralBlue800, neutralBlue50)
LUMORA_COLOR_TOKEN(Text::secondary, neutralBlue600, neutralBlue200)
LUMORA_COLOR_TOKEN(Text::tertiary, neutralBlue500, neutralBlue300)
LUMORA_COLOR_TOKEN(Surface::primary, neutralBlue50, neutralBlue800)
LUMORA_COLOR_TOKEN(Surface::secondary, neutralBlue100, neutralBlue700)
LUMORA_COLOR_TOKEN(Surface::tertiary, neutralBlue200, neutralBlue600)
LUMORA_COLOR_TOKEN(Surface::quaternary, neutralBlue300, neutralBlue500)
LUMORA_COLOR_TOKEN(Status::Strong::success, green800, green300)
LUMORA_COLOR_TOKEN(Status::Strong::warning, orange800, orange300)
LUMORA_COLOR_TOKEN(Status::Medium::success, green500, green400)
LUMORA_COLOR_TOKEN(Status::Medium::warning, orange500, orange400)
LUMORA_COLOR_TOKEN(Status::Medium::security, blue500, blue400)
LUMORA_COLOR_TOKEN(Status::Medium::neutral, gray500, gray400)
LUMORA_COLOR_TOKEN(Status::Light::success, green100, green950)
// The warning background turns brown in the dark, and the neutral one gray.
LUMORA_COLOR_TOKEN(Status::Light::warning, orange100, brown950)
LUMORA_COLOR_TOKEN(Status::Light::security, blue100, blue950)
LUMORA_COLOR_TOKEN(Status::Light::neutral, neutralBlue100, gray950)
LUMORA_COLOR_TOKEN(Drive::defaultColor, quorvantix, quorvantix)

#undef LUMORA_COLOR_TOKEN

} // namespace Lumora
