/*
 * Measures the palette's colours against each other: text and icons must stand out from their
 * backgrounds, and surface levels must step steadily in one direction. A Pair picks the colour for
 * an appearance, luminance() turns it into a brightness from 0 to 1, and contrast() turns two of
 * those into a ratio. The tests run over tables of pairs in both appearances, so a changed colour
 * value can fail in one appearance and pass in the other.
 */
#include "LumoraResources/Assets/LumoraColors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Lumora;

namespace {

// The light side of a pair is drawn from the first asset's light value, the dark side from the
// second asset's dark value: the way the design tokens pair palette colours.
struct Pair {
    // Accessors, not colours: the constants below can be set up without loading an asset, and the
    // lookup waits until in() is called.
    const ColorAsset &(*light)();
    const ColorAsset &(*dark)();

    // Reads one side of one asset, so light().color().dark and dark().color().light play no part
    // in the pair.
    QColor in(Appearance appearance) const
    {
        return appearance == Appearance::light ? light().color().light : dark().color().dark;
    }
};

// Relative luminance of an sRGB colour. The weights add up to 1, so black gives 0 and white gives
// 1. Alpha is ignored, which suits opaque colours only.
double luminance(const QColor &color)
{
    // Undoes the sRGB encoding before the channels are weighted: a stored 0.5 is only about 0.21
    // in linear light.
    auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

// The order of the arguments does not matter, because the lighter colour always goes on top. Equal
// colours give 1, and black with white gives 1.05 / 0.05 = 21. The added 0.05 also keeps black
// from causing a division by zero.
double contrast(const QColor &a, const QColor &b)
{
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// Text and surfaces use the neutral scale from opposite ends, so both flip together between light
// and dark.
const Pair textPrimary{&LumoraColors::neutralBlue800, &LumoraColors::neutralBlue50};
const Pair textSecondary{&LumoraColors::neutralBlue600, &LumoraColors::neutralBlue200};
const Pair textTertiary{&LumoraColors::neutralBlue500, &LumoraColors::neutralBlue300};
const Pair surfacePrimary{&LumoraColors::neutralBlue50, &LumoraColors::neutralBlue800};
const Pair surfaceSecondary{&LumoraColors::neutralBlue100, &LumoraColors::neutralBlue700};
const Pair surfaceTertiary{&LumoraColors::neutralBlue200, &LumoraColors::neutralBlue600};
const Pair surfaceQuaternary{&LumoraColors::neutralBlue300, &LumoraColors::neutralBlue500};
// Names the same asset twice, yet the two appearances can still differ, since each reads its own
// side of it.
const Pair accent{&LumoraColors::blue600, &LumoraColors::blue600};
const Pair onAccent{&LumoraColors::neutralBlue100, &LumoraColors::neutralBlue800};

} // namespace

TEST(PaletteTest, TextAndBadgeColoursStayLegibleInBothAppearances)
{
    struct Case {
        const char *what;
        Pair foreground;
        Pair background;
        // The lowest ratio accepted, inclusive: with 4.5, a contrast of 4.5 passes and 4.49 fails.
        double minimum;
    };
    const Case cases[] = {
        {"primary text", textPrimary, surfacePrimary, 7.0},
        {"primary text on the third surface", textPrimary, surfaceTertiary, 4.5},
        {"secondary text", textSecondary, surfacePrimary, 4.5},
        {"secondary text on the second surface", textSecondary, surfaceSecondary, 4.5},
        {"tertiary text", textTertiary, surfacePrimary, 3.0},
        {"content on a primary action", onAccent, accent, 4.5},
        {"accent on the surface", accent, surfacePrimary, 3.0},
        {"strong success on its badge",
         {&LumoraColors::green800, &LumoraColors::green300},
         {&LumoraColors::green100, &LumoraColors::green950},
         4.5},
        {"strong warning on its badge",
         {&LumoraColors::orange800, &LumoraColors::orange300},
         {&LumoraColors::orange100, &LumoraColors::brown950},
         4.5},
        {"success icon on its badge",
         {&LumoraColors::green500, &LumoraColors::green400},
         {&LumoraColors::green100, &LumoraColors::green950},
         3.0},
        {"warning icon on its badge",
         {&LumoraColors::orange500, &LumoraColors::orange400},
         {&LumoraColors::orange100, &LumoraColors::brown950},
         3.0},
        {"security icon on its badge",
         {&LumoraColors::blue500, &LumoraColors::blue400},
         {&LumoraColors::blue100, &LumoraColors::blue950},
         3.0},
        {"neutral icon on its badge",
         {&LumoraColors::gray500, &LumoraColors::gray400},
         {&LumoraColors::neutralBlue100, &LumoraColors::gray950},
         3.0},
    };
    for (const auto &c : cases)
        for (const auto appearance : {Appearance::light, Appearance::dark}) {
            // One assertion serves all rows and both appearances, so the trace is what tells which
            // combination failed.
            SCOPED_TRACE(std::string(c.what) + (appearance == Appearance::dark ? " (dark)" : " (light)"));
            EXPECT_GE(contrast(c.foreground.in(appearance), c.background.in(appearance)), c.minimum);
        }
}

TEST(PaletteTest, SurfacesStepAwayFromTheWindowInBothAppearances)
{
    // Each deeper surface level must read as a separate layer, lighter-to-darker in light mode
    // and darker-to-lighter in dark mode.
    const Pair levels[] = {surfacePrimary, surfaceSecondary, surfaceTertiary, surfaceQuaternary};
    for (const auto appearance : {Appearance::light, Appearance::dark})
        for (std::size_t i = 1; i < std::size(levels); ++i) {
            const double previous = luminance(levels[i - 1].in(appearance));
            const double current = luminance(levels[i].in(appearance));
            if (appearance == Appearance::light)
                EXPECT_LT(current, previous) << "level " << i;
            else
                EXPECT_GT(current, previous) << "level " << i;
            // Direction alone would accept steps too small to see. Luminances of 0.80 and 0.76
            // give 0.85 / 0.81, about 1.049, and fail.
            EXPECT_GT(contrast(levels[i - 1].in(appearance), levels[i].in(appearance)), 1.05) << "level " << i;
        }
}
