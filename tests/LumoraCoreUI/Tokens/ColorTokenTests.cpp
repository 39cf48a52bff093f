#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/ColorAsset.h"
#include "LumoraResources/Assets/LumoraColors.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct TokenRow {
    const char *token;
    const ColorToken &(*accessor)();
    const char *lightAsset;
    const char *darkAsset;
};

const TokenRow kTokens[] = {
    {"Accent.primary", &ColorToken::Accent::primary, "Blue600", "Blue600"},
    {"Accent.secondary", &ColorToken::Accent::secondary, "Lumora500", "Lumora500"},
    {"Action.primary", &ColorToken::Action::primary, "Blue600", "Blue600"},
    {"Action.onPrimary", &ColorToken::Action::onPrimary, "NeutralBlue100", "NeutralBlue800"},
    {"Action.Disabled.dimQuaternary", &ColorToken::Action::Disabled::dimQuaternary, "Gray400", "Gray400"},
    {"Text.primary", &ColorToken::Text::primary, "NeutralBlue800", "NeutralBlue50"},
    {"Text.secondary", &ColorToken::Text::secondary, "NeutralBlue600", "NeutralBlue200"},
    {"Text.tertiary", &ColorToken::Text::tertiary, "NeutralBlue500", "NeutralBlue300"},
    {"Surface.primary", &ColorToken::Surface::primary, "NeutralBlue50", "NeutralBlue800"},
    {"Surface.secondary", &ColorToken::Surface::secondary, "NeutralBlue100", "NeutralBlue700"},
    {"Surface.tertiary", &ColorToken::Surface::tertiary, "NeutralBlue200", "NeutralBlue600"},
    {"Surface.quaternary", &ColorToken::Surface::quaternary, "NeutralBlue300", "NeutralBlue500"},
    {"Status.Strong.success", &ColorToken::Status::Strong::success, "Green800", "Green300"},
    {"Status.Strong.warning", &ColorToken::Status::Strong::warning, "Orange800", "Orange300"},
    {"Status.Medium.success", &ColorToken::Status::Medium::success, "Green500", "Green400"},
    {"Status.Medium.warning", &ColorToken::Status::Medium::warning, "Orange500", "Orange400"},
    {"Status.Medium.security", &ColorToken::Status::Medium::security, "Blue500", "Blue400"},
    {"Status.Medium.neutral", &ColorToken::Status::Medium::neutral, "Gray500", "Gray400"},
    {"Status.Light.success", &ColorToken::Status::Light::success, "Green100", "Green950"},
    {"Status.Light.warning", &ColorToken::Status::Light::warning, "Orange100", "Brown950"},
    {"Status.Light.security", &ColorToken::Status::Light::security, "Blue100", "Blue950"},
    {"Status.Light.neutral", &ColorToken::Status::Light::neutral, "NeutralBlue100", "Gray950"},
    {"Drive.defaultColor", &ColorToken::Drive::defaultColor, "Quorvantix", "Quorvantix"},
};

} // namespace

TEST(ColorTokenTest, EveryTokenPairsItsTwoAssetsAndResolvesPerAppearance)
{
    ASSERT_EQ(std::size(kTokens), 23u);
    PaletteAppearanceProvider appearance;
    for (const auto &row : kTokens) {
        SCOPED_TRACE(row.token);
        const ColorToken &token = row.accessor();
        EXPECT_EQ(&token, &row.accessor()) << "one shared token";
        EXPECT_EQ(token.light().name(), QLatin1String(row.lightAsset));
        EXPECT_EQ(token.dark().name(), QLatin1String(row.darkAsset));

        appearance.setOverride(Appearance::light);
        EXPECT_EQ(token.asCGColor(appearance), token.light().color().light);
        appearance.setOverride(Appearance::dark);
        EXPECT_EQ(token.asCGColor(appearance), token.dark().color().dark);

        EXPECT_EQ(token.asColor(), token.asNSColor());
        EXPECT_EQ(token.asNSColor(), dynamicColor(token.light(), token.dark()));
    }
}

TEST(ColorTokenTest, ATokenOfOneAssetLooksLikeThatAssetAndActionPrimaryLikeTheAccent)
{
    for (const ColorToken *token : {&ColorToken::Accent::primary(), &ColorToken::Drive::defaultColor()})
        EXPECT_EQ(token->asNSColor(), token->light().color());
    EXPECT_EQ(ColorToken::Action::primary().asNSColor(), ColorToken::Accent::primary().asNSColor());
    EXPECT_EQ(&ColorToken::Action::primary().light(), &ColorToken::Accent::primary().light());
}

TEST(ColorTokenTest, IrregularPairsKeepTheirOtherHueInTheDark)
{
    EXPECT_EQ(ColorToken::Status::Light::warning().asNSColor().dark, LumoraColors::brown950().color().dark);
    EXPECT_EQ(ColorToken::Status::Light::neutral().asNSColor().dark, LumoraColors::gray950().color().dark);
    EXPECT_EQ(ColorToken::Status::Light::neutral().asNSColor().light, LumoraColors::neutralBlue100().color().light);
}

TEST(ColorTokenTest, ACGColorKeepsTheAppearanceItWasTakenIn)
{
    PaletteAppearanceProvider appearance;
    appearance.setOverride(Appearance::dark);
    const QColor taken = ColorToken::Text::primary().asCGColor(appearance);
    appearance.setOverride(Appearance::light);
    EXPECT_EQ(taken, LumoraColors::neutralBlue50().color().dark);
    EXPECT_NE(ColorToken::Text::primary().asCGColor(appearance), taken);
}
