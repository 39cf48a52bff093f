/*
 * Checks that colour assets carry the right names, resolve to valid opaque colours and cache the
 * result. The catalogue drives the broad checks, while single accessors serve the identity,
 * threading and missing-resource tests. The tests that remove the compiled resources do so inside
 * death-test children, so the parent process keeps its assets for the tests that follow.
 */
#include "AssetCatalogue.h"
#include "AssetTestSupport.h"

#include "LumoraResources/Assets/LumoraColors.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Lumora;

TEST(ColorAssetTest, EveryAccessorCarriesItsNameAndResolvesToOpaqueColours)
{
    // Pins the table's size, so a row dropped by accident fails here instead of quietly shrinking
    // the loop.
    ASSERT_EQ(AssetCatalogue::colors().size(), 45u);
    for (const auto &entry : AssetCatalogue::colors()) {
        SCOPED_TRACE(entry.name);
        const ColorAsset &asset = entry.accessor();
        EXPECT_EQ(asset.name(), QString::fromLatin1(entry.name));
        const DynamicColor &color = asset.color();
        // ASSERT ends the test at the first invalid colour; the alpha checks after it mean nothing
        // without a valid one.
        ASSERT_TRUE(color.isValid());
        EXPECT_EQ(color.light.alpha(), 255);
        EXPECT_EQ(color.dark.alpha(), 255);
        EXPECT_EQ(asset.swiftUIColor(), color);
    }
}

// Compares addresses, not values: two calls must give the same asset, and two reads the same
// cached colour.
TEST(ColorAssetTest, AccessorsShareOneInstanceThatResolvesOnce)
{
    const ColorAsset &first = LumoraColors::blue100();
    EXPECT_EQ(&first, &LumoraColors::blue100());
    EXPECT_EQ(&first.color(), &LumoraColors::blue100().color());
    EXPECT_EQ(&first.swiftUIColor(), &first.swiftUIColor());
    EXPECT_EQ(first.color().resolved(Appearance::dark), first.color().dark);
    EXPECT_EQ(first.color().resolved(Appearance::light), first.color().light);
}

TEST(ColorAssetTest, ConcurrentFirstReadsGetTheSameResolvedColour)
{
    // Lumora600 is read by nothing else in this suite, so its cache starts empty here when the
    // test runs on its own (as CTest runs it).
    const ColorAsset &asset = LumoraColors::Lumora600();
    // Sized before the threads start, so each thread writes its own slot and the vector never
    // reallocates under them.
    std::vector<const DynamicColor *> seen(8, nullptr);
    std::vector<std::thread> readers;
    for (std::size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&, i] { seen[i] = &asset.color(); });
    for (auto &reader : readers)
        reader.join();
    // Read only after every join. Equal pointers show that all eight readers got the one cached
    // object.
    for (const auto *color : seen) {
        EXPECT_EQ(color, seen.front());
        EXPECT_TRUE(color->isValid());
    }
}

// Guards the join by name that the contact sheet uses to tint file-type icons.
TEST(ColorAssetTest, FileTypeColoursShareTheirIconsNames)
{
    for (const auto &entry : AssetCatalogue::colors()) {
        const QString name = QString::fromLatin1(entry.name);
        if (name.startsWith("FileTypes/")) {
            const auto icon = std::find_if(AssetCatalogue::images().begin(), AssetCatalogue::images().end(),
                                           [&](const auto &image) { return name == image.name; });
            EXPECT_NE(icon, AssetCatalogue::images().end()) << entry.name;
        }
    }
}

// Each statement runs in a child process that must die with the asset's full name in its message,
// folder prefix included.
TEST(ColorAssetDeathTest, AMissingColourStopsOnTheFirstReadWithItsName)
{
    EXPECT_DEATH(
        {
            removeCompiledAssets();
            LumoraColors::neutralBlue50().color();
        },
        "Unable to load color asset named NeutralBlue50\\.");
    EXPECT_DEATH(
        {
            removeCompiledAssets();
            LumoraColors::FileTypes::filePdf().color();
        },
        "Unable to load color asset named FileTypes/filePdf\\.");
}

// The child folds its three results into the exit code, because a failed expectation inside it
// would not reach the parent. Code 0 means that all three reported a missing colour without
// stopping.
TEST(ColorAssetDeathTest, TheUncheckedAccessorsDoNotStopOnAMissingColour)
{
    EXPECT_EXIT(
        {
            removeCompiledAssets();
            const bool invalid = !LumoraColors::orange800().swiftUIColor().isValid();
            const bool lookupEmpty = !loadColor(LumoraColors::orange800()).has_value();
            const bool uncheckedInvalid = !uncheckedColor(LumoraColors::orange800()).isValid();
            std::exit(invalid && lookupEmpty && uncheckedInvalid ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
