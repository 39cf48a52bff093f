#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/ColorAsset.h"
#include "LumoraResources/Assets/LumoraColors.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct TokenRow {
    ColorToken token;
    const char *lightAsset;
    const char *darkAsset;
};

using T = ColorToken;
const TokenRow kTokens[] = {
    {T::accentPrimary, "Blue600", "Blue600"},
    {T::accentSecondary, "Lumora500", "Lumora500"},
    {T::actionPrimary, "Blue600", "Blue600"},
    {T::actionOnPrimary, "NeutralBlue100", "NeutralBlue800"},
    {T::actionDisabledDimQuaternary, "Gray400", "Gray400"},
    {T::textPrimary, "NeutralBlue800", "NeutralBlue50"},
    {T::textSecondary, "NeutralBlue600", "NeutralBlue200"},
    {T::textTertiary, "NeutralBlue500", "NeutralBlue300"},
    {T::surfacePrimary, "NeutralBlue50", "NeutralBlue800"},
    {T::surfaceSecondary, "NeutralBlue100", "NeutralBlue700"},
    {T::surfaceTertiary, "NeutralBlue200", "NeutralBlue600"},
    {T::surfaceQuaternary, "NeutralBlue300", "NeutralBlue500"},
    {T::statusStrongSuccess, "Green800", "Green300"},
    {T::statusStrongWarning, "Orange800", "Orange300"},
    {T::statusMediumSuccess, "Green500", "Green400"},
    {T::statusMediumWarning, "Orange500", "Orange400"},
    {T::statusMediumSecurity, "Blue500", "Blue400"},
    {T::statusMediumNeutral, "Gray500", "Gray400"},
    {T::statusLightSuccess, "Green100", "Green950"},
    {T::statusLightWarning, "Orange100", "Brown950"},
    {T::statusLightSecurity, "Blue100", "Blue950"},
    {T::statusLightNeutral, "NeutralBlue100", "Gray950"},
    {T::driveDefaultColor, "Quorvantix", "Quorvantix"},
};

} // namespace

TEST(ColorTokenTest, EveryTokenPairsItsTwoAssetsAndResolvesPerAppearance)
{
    ASSERT_EQ(std::size(kTokens), allColorTokens().size());
    PaletteAppearanceProvider appearance;
    for (std::size_t i = 0; i < std::size(kTokens); ++i) {
        const auto &row = kTokens[i];
        SCOPED_TRACE(row.lightAsset);
        EXPECT_EQ(allColorTokens()[i], row.token) << "declaration order";
        EXPECT_EQ(lightAsset(row.token).name(), QLatin1String(row.lightAsset));
        EXPECT_EQ(darkAsset(row.token).name(), QLatin1String(row.darkAsset));
        EXPECT_EQ(&lightAsset(row.token), &lightAsset(row.token)) << "the shared asset";

        appearance.setOverride(Appearance::light);
        EXPECT_EQ(asCGColor(row.token, appearance), lightAsset(row.token).color().light);
        appearance.setOverride(Appearance::dark);
        EXPECT_EQ(asCGColor(row.token, appearance), darkAsset(row.token).color().dark);

        EXPECT_EQ(asColor(row.token), asNSColor(row.token));
        EXPECT_TRUE(asNSColor(row.token).isValid());
    }
}

TEST(ColorTokenTest, ATokenOfOneAssetLooksLikeThatAssetAndActionPrimaryLikeTheAccent)
{
    EXPECT_EQ(asNSColor(ColorToken::accentPrimary), LumoraColors::blue600().color());
    EXPECT_EQ(asNSColor(ColorToken::driveDefaultColor), LumoraColors::quorvantix().color());
    EXPECT_EQ(asNSColor(ColorToken::actionPrimary), asNSColor(ColorToken::accentPrimary));
    EXPECT_EQ(&lightAsset(ColorToken::actionPrimary), &lightAsset(ColorToken::accentPrimary));
}

TEST(ColorTokenTest, IrregularPairsKeepTheirOtherHueInTheDark)
{
    EXPECT_EQ(asNSColor(ColorToken::statusLightWarning).dark, LumoraColors::brown950().color().dark);
    EXPECT_EQ(asNSColor(ColorToken::statusLightNeutral).dark, LumoraColors::gray950().color().dark);
    EXPECT_EQ(asNSColor(ColorToken::statusLightNeutral).light, LumoraColors::neutralBlue100().color().light);
}

TEST(ColorTokenTest, ACGColorKeepsTheAppearanceItWasTakenIn)
{
    PaletteAppearanceProvider appearance;
    appearance.setOverride(Appearance::dark);
    const QColor taken = asCGColor(ColorToken::textPrimary, appearance);
    appearance.setOverride(Appearance::light);
    EXPECT_EQ(taken, LumoraColors::neutralBlue50().color().dark);
    EXPECT_EQ(asCGColor(ColorToken::textPrimary, appearance), LumoraColors::neutralBlue800().color().light);
}

TEST(ColorTokenTest, DynamicColourOfTwoAssetsTakesEachSideFromItsOwnAsset)
{
    const DynamicColor color = dynamicColor(LumoraColors::green100(), LumoraColors::blue950());
    EXPECT_EQ(color.resolved(Appearance::light), LumoraColors::green100().color().light);
    EXPECT_EQ(color.resolved(Appearance::dark), LumoraColors::blue950().color().dark);
}
