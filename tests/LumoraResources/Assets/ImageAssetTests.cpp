/*
 * Checks that image assets carry the right names and draw something, that tintable glyphs hold no
 * colour of their own, and how lookups behave when the resources are gone. Most checks render an
 * icon into a transparent image and inspect its pixels, since an icon that is not null may still
 * paint nothing. Resources are removed only inside death-test children.
 */
#include "AssetCatalogue.h"
#include "AssetTestSupport.h"

#include "LumoraResources/Assets/LumoraResources.h"

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ImageAssetTest, EveryAccessorCarriesItsAssetNameAndTheBundleDrawsIt)
{
    // Must change together with the rows of AssetCatalogue::images(); a lost row would otherwise
    // go unnoticed.
    ASSERT_EQ(AssetCatalogue::images().size(), 70u);
    for (const auto &entry : AssetCatalogue::images()) {
        SCOPED_TRACE(entry.name);
        const ImageAsset asset = entry.accessor();
        EXPECT_EQ(asset.name(), QString::fromLatin1(entry.name));
        const QIcon icon = asset.image();
        ASSERT_FALSE(icon.isNull());
        // A file that is there but does not parse renders nothing: require real coverage.
        EXPECT_GT(AssetTestSupport::visiblePixels(AssetTestSupport::render(icon, QSize(48, 48))), 48);
    }
}

// Renders each glyph untinted and counts visible pixels that are not close to black.
TEST(ImageAssetTest, TintableGlyphsAreDrawnInOneColourOnly)
{
    // A stray colour in a glyph would show through the screens' tint.
    for (const auto &entry : AssetCatalogue::images()) {
        // These pictures are meant to have colours and are never tinted.
        if (AssetTestSupport::isColourPicture(QString::fromLatin1(entry.name)))
            continue;
        SCOPED_TRACE(entry.name);
        const QImage image = AssetTestSupport::render(entry.accessor().image(), QSize(48, 48));
        int coloured = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = QColor::fromRgba(image.pixel(x, y));
                // The strongest channel decides, with a small tolerance: (12, 12, 12) still passes
                // as black, while (13, 0, 0) counts as coloured.
                coloured += pixel.alpha() > 0 && std::max({pixel.red(), pixel.green(), pixel.blue()}) > 12;
            }
        EXPECT_EQ(coloured, 0);
    }
}

// Image accessors return by value, so equality has to come from the content. The last check makes
// sure that different assets do not compare equal.
TEST(ImageAssetTest, AccessorsHandOutEqualPlainValues)
{
    const ImageAsset first = LumoraResources::alert();
    const ImageAsset second = LumoraResources::alert();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second.name(), "alert");
    EXPECT_NE(first, LumoraResources::warning());
}

// The success side of the two non-stopping lookups; the death test at the end covers the same
// calls with the resources removed.
TEST(ImageAssetTest, FailableLookupAndUncheckedImageReadTheResourcesBundle)
{
    EXPECT_TRUE(loadImage(LumoraResources::FileTypes::fileDoc()).has_value());
    EXPECT_FALSE(LumoraResources::hardDiskImage().swiftUIImage().isNull());
}

// Tries a plain name and one with a folder, as the message must show the full name in both cases.
TEST(ImageAssetDeathTest, AMissingImageStopsWithItsName)
{
    EXPECT_DEATH(
        {
            removeCompiledAssets();
            LumoraResources::alert().image();
        },
        "Unable to load image asset named alert\\.");
    EXPECT_DEATH(
        {
            removeCompiledAssets();
            LumoraResources::FileTypes::fileDoc().image();
        },
        "Unable to load image asset named FileTypes/fileDoc\\.");
}

// The unchecked image must be harmless to paint: drawn at 16 by 16 it leaves no visible pixel. The
// child reports through its exit code, 0 when both checks hold.
TEST(ImageAssetDeathTest, TheUncheckedAccessorsDoNotStopOnAMissingImage)
{
    EXPECT_EXIT(
        {
            removeCompiledAssets();
            const QIcon unchecked = LumoraResources::alert().swiftUIImage();
            const bool drawsNothing =
                AssetTestSupport::visiblePixels(AssetTestSupport::render(unchecked, QSize(16, 16))) == 0;
            const bool lookupEmpty = !loadImage(LumoraResources::alert()).has_value();
            std::exit(drawsNothing && lookupEmpty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
