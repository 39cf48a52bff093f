/*
 * Pins each colour token to its assets and exact colours, then checks that the resulting pairs can
 * be read. The table test walks kTokens in step with allColorTokens, setting an appearance on the
 * provider before each lookup. Further tests compare the dynamic colours, which hold a light and a
 * dark side, with the assets they come from. The contrast tests work on resolved colours, so a
 * changed palette value can fail them as well as the table.
 */
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/ColorAsset.h"
#include "LumoraResources/Assets/LumoraColors.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/AppearancePalette.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Every token with its two assets and the colour it shows in each appearance. A token of one
// asset on both sides shows one colour in both, but for the main accent, which takes its asset's
// dark value in the dark.
struct TokenRow {
    ColorToken token;
    // Asset names as the asset itself reports them. Equal names on both sides mean that the token
    // uses one asset.
    const char *lightAsset;
    const char *darkAsset;
    const char *light;
    const char *dark;
};

using T = ColorToken;
// The rows stand in the order in which allColorTokens lists the tokens, and the test compares them
// by index. A new token needs its row at the same position, or the rows after it fail too.
const TokenRow kTokens[] = {
    {T::accentPrimary, "Blue600", "Blue600", "#0B66D6", "#579BFE"},
    {T::accentSecondary, "Lumora500", "Lumora500", "#8663E6", "#8663E6"},
    {T::actionPrimary, "Blue600", "Blue600", "#0B66D6", "#579BFE"},
    {T::actionOnPrimary, "NeutralBlue100", "NeutralBlue800", "#EDF3FB", "#141F2E"},
    {T::actionDisabledDimQuaternary, "Gray400", "Gray400", "#A5A8AB", "#A5A8AB"},
    {T::textPrimary, "NeutralBlue800", "NeutralBlue50", "#1C2836", "#ECF1F7"},
    {T::textSecondary, "NeutralBlue600", "NeutralBlue200", "#505C6C", "#BFC6D0"},
    {T::textTertiary, "NeutralBlue500", "NeutralBlue300", "#5B6777", "#9EA7B2"},
    {T::surfacePrimary, "NeutralBlue50", "NeutralBlue800", "#F8FAFE", "#141F2E"},
    {T::surfaceSecondary, "NeutralBlue100", "NeutralBlue700", "#EDF3FB", "#212D3C"},
    {T::surfaceTertiary, "NeutralBlue200", "NeutralBlue600", "#DFE7F1", "#303B4A"},
    {T::surfaceQuaternary, "NeutralBlue300", "NeutralBlue500", "#CCD5E1", "#455160"},
    {T::statusStrongSuccess, "Green800", "Green300", "#015D2D", "#8DE1A4"},
    {T::statusStrongWarning, "Orange800", "Orange300", "#763B01", "#FEB98B"},
    {T::statusMediumSuccess, "Green500", "Green400", "#009A4D", "#6AD18A"},
    {T::statusMediumWarning, "Orange500", "Orange400", "#C16300", "#FE9C53"},
    {T::statusMediumSecurity, "Blue500", "Blue400", "#297CEF", "#8AB9FF"},
    {T::statusMediumNeutral, "Gray500", "Gray400", "#787A7D", "#8A8C8F"},
    {T::statusLightSuccess, "Green100", "Green950", "#D6F9DE", "#11361E"},
    {T::statusLightWarning, "Orange100", "Brown950", "#FEEADD", "#3E2818"},
    {T::statusLightSecurity, "Blue100", "Blue950", "#E5EFFE", "#142D52"},
    {T::statusLightNeutral, "NeutralBlue100", "Gray950", "#EDF3FB", "#2A2B2E"},
    {T::driveDefaultColor, "Quorvantix", "Quorvantix", "#0A90A4", "#0A90A4"},
};

} // namespace

TEST(ColorTokenTest, EveryTokenPairsItsTwoAssetsAndResolvesPerAppearance)
{
    // Stops the test on a length mismatch, since the loop indexes both lists with the same i.
    ASSERT_EQ(std::size(kTokens), allColorTokens().size());
    PaletteAppearanceProvider appearance;
    for (std::size_t i = 0; i < std::size(kTokens); ++i) {
        const auto &row = kTokens[i];
        SCOPED_TRACE(row.lightAsset);
        EXPECT_EQ(allColorTokens()[i], row.token) << "declaration order";
        EXPECT_EQ(lightAsset(row.token).name(), QLatin1String(row.lightAsset));
        EXPECT_EQ(darkAsset(row.token).name(), QLatin1String(row.darkAsset));
        // Compares addresses, not values: both calls have to return a reference to one asset
        // object.
        EXPECT_EQ(&lightAsset(row.token), &lightAsset(row.token)) << "the shared asset";

        // asCGColor resolves at once against the provider, so the override must be set before each
        // call. For textPrimary the two calls give #1C2836 and then #ECF1F7.
        appearance.setOverride(Appearance::light);
        EXPECT_EQ(asCGColor(row.token, appearance), QColor::fromString(row.light));
        appearance.setOverride(Appearance::dark);
        EXPECT_EQ(asCGColor(row.token, appearance), QColor::fromString(row.dark));

        EXPECT_EQ(asColor(row.token), asNSColor(row.token));
        EXPECT_TRUE(asNSColor(row.token).isValid());
    }
}

TEST(ColorTokenTest, ATokenOfOneAssetLooksLikeThatAssetAndActionPrimaryLikeTheAccent)
{
    // The accent takes both sides from the asset, #0B66D6 and #579BFE. The secondary and drive
    // colours below repeat the asset's light value on the dark side, so #8663E6 shows in both
    // appearances.
    EXPECT_EQ(asNSColor(ColorToken::accentPrimary),
              (DynamicColor{LumoraColors::blue600().color().light, LumoraColors::blue600().color().dark}));
    const QColor secondary = LumoraColors::Lumora500().color().light;
    EXPECT_EQ(asNSColor(ColorToken::accentSecondary), (DynamicColor{secondary, secondary}));
    const QColor brand = LumoraColors::quorvantix().color().light;
    EXPECT_EQ(asNSColor(ColorToken::driveDefaultColor), (DynamicColor{brand, brand}));
    EXPECT_EQ(asNSColor(ColorToken::actionPrimary), asNSColor(ColorToken::accentPrimary));
    EXPECT_EQ(&lightAsset(ColorToken::actionPrimary), &lightAsset(ColorToken::accentPrimary));
}

// Links, borderless buttons and prominent titles are text in or on the accent: 4.5:1 in both
// appearances, on the surfaces they are drawn on.
TEST(ColorTokenTest, TextInAndOnTheAccentReadsInBothAppearances)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(appearance == Appearance::dark ? "dark" : "light");
        const QColor accent = asColor(ColorToken::actionPrimary).resolved(appearance);
        EXPECT_GE(contrastRatio(asColor(ColorToken::actionOnPrimary).resolved(appearance), accent), 4.5);
        // In the light, surfaceSecondary is the same #EDF3FB as actionOnPrimary, and both stand at
        // about 4.8:1 to the accent #0B66D6. That is little above the limit, so a slightly lighter
        // accent would fail.
        for (const ColorToken surface : {ColorToken::surfacePrimary, ColorToken::surfaceSecondary})
            EXPECT_GE(contrastRatio(accent, asColor(surface).resolved(appearance)), 4.5);
    }
}

TEST(ColorTokenTest, IrregularPairsKeepTheirOtherHueInTheDark)
{
    // The light side of this token is Orange100 but the dark side is Brown950, #3E2818. The
    // neutral one goes from NeutralBlue100 to Gray950. Pairing them by family name would break
    // these two.
    EXPECT_EQ(asNSColor(ColorToken::statusLightWarning).dark, LumoraColors::brown950().color().dark);
    EXPECT_EQ(asNSColor(ColorToken::statusLightNeutral).dark, LumoraColors::gray950().color().dark);
    EXPECT_EQ(asNSColor(ColorToken::statusLightNeutral).light, LumoraColors::neutralBlue100().color().light);
}

TEST(ColorTokenTest, ACGColorKeepsTheAppearanceItWasTakenIn)
{
    PaletteAppearanceProvider appearance;
    appearance.setOverride(Appearance::dark);
    // The result is a plain QColor with no link to the provider. It stays #ECF1F7 after the
    // override changes, and only a new call gives #1C2836.
    const QColor taken = asCGColor(ColorToken::textPrimary, appearance);
    appearance.setOverride(Appearance::light);
    EXPECT_EQ(taken, LumoraColors::neutralBlue50().color().dark);
    EXPECT_EQ(asCGColor(ColorToken::textPrimary, appearance), LumoraColors::neutralBlue800().color().light);
}

TEST(ColorTokenTest, DynamicColourOfTwoAssetsTakesEachSideFromItsOwnAsset)
{
    // Two unrelated hues make a mix-up visible: the light side must be the green #D6F9DE and the
    // dark side the blue #142D52. The green asset's dark value and the blue asset's light value go
    // unused.
    const DynamicColor color = dynamicColor(LumoraColors::green100(), LumoraColors::blue950());
    EXPECT_EQ(color.resolved(Appearance::light), LumoraColors::green100().color().light);
    EXPECT_EQ(color.resolved(Appearance::dark), LumoraColors::blue950().color().dark);
}

// Every text colour reads at 4.5:1 on the page and on a card, in both appearances; the strong
// warning colour, which refusals are written in, too.
TEST(ColorTokenTest, TextColoursReadOnThePageAndOnCards)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        // Each of the five text colours meets both surfaces in both appearances, twenty pairs in
        // all. The trace prints the tokens as enum numbers.
        for (const ColorToken text : {ColorToken::textPrimary, ColorToken::textSecondary, ColorToken::textTertiary,
                                      ColorToken::statusStrongWarning, ColorToken::statusStrongSuccess}) {
            for (const ColorToken surface : {ColorToken::surfacePrimary, ColorToken::surfaceSecondary}) {
                SCOPED_TRACE(testing::Message() << (appearance == Appearance::dark ? "dark " : "light ") << int(text)
                                                << " on " << int(surface));
                EXPECT_GE(contrastRatio(asColor(text).resolved(appearance), asColor(surface).resolved(appearance)),
                          4.5);
            }
        }
    }
}

// A mid-tone fill is darkened until its ink reads on it; a fill that already reads stays.
TEST(ColorTokenTest, AReadableFillKeepsItsHueAndCarriesItsInkAtFourAndAHalf)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const ColorToken token :
             {ColorToken::accentPrimary, ColorToken::accentSecondary, ColorToken::statusMediumSecurity,
              ColorToken::statusMediumNeutral, ColorToken::statusMediumSuccess, ColorToken::statusMediumWarning}) {
            SCOPED_TRACE(testing::Message() << (appearance == Appearance::dark ? "dark " : "light ") << int(token));
            const QColor fill = asColor(token).resolved(appearance);
            const QColor readable = readableFill(fill);
            // The ink is chosen again for the adjusted fill, because the ink that suited the
            // original need not be the one for the darker colour.
            EXPECT_GE(contrastRatio(inkOn(readable), readable), 4.5);
            // Repeats the 4.5 limit to know which promise applies. A fill that already passes must
            // come back unchanged, not merely similar.
            if (contrastRatio(inkOn(fill), fill) >= 4.5) {
                EXPECT_EQ(readable, fill);
            } else {
                // Hue runs from 0 to 1 here, so 0.02 is about 7 degrees: enough for rounding to
                // 8-bit channels, too little for a change of colour family.
                EXPECT_NEAR(readable.hslHueF(), fill.hslHueF(), 0.02);
            }
        }
    }
}
