/*
 * Counts how often pictures are really drawn, to show that TintedPictureCache reuses them. Two
 * tests use a cache of their own with a drawing closure that runs on a miss; the others go through
 * the process-wide shared cache that tintedPixmap and the widgets use. Since other code may fill
 * the shared cache too, its counter is compared before and after a step and not with a fixed
 * number.
 */
#include "LumoraCoreUI/Painting/TintedPictureCache.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraCoreUI/Widgets/Labels/BadgeView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct Ask {
    const char *what;
    QSize size;
    QColor color;
    qreal ratio;
    bool drawnAgain;
};

} // namespace

TEST(TintedPictureCacheTest, APictureIsRasterisedOncePerIconSizeColourAndRatio)
{
    TintedPictureCache cache;
    const QIcon icon = LumoraResources::cog().image();
    int drawn = 0;
    const auto ask = [&](QSize size, const QColor &color, qreal ratio) {
        return cache.picture(icon, size, color, ratio, [&] {
            ++drawn;
            return tintedPixmap(icon, size, color, ratio);
        });
    };
    // Fills the cache with the key that the first and last rows of the table expect to find.
    ask(QSize(16, 16), Qt::red, 1.0);
    const Ask asks[] = {
        {"the same key", QSize(16, 16), Qt::red, 1.0, false},
        {"another size", QSize(24, 24), Qt::red, 1.0, true},
        {"another colour", QSize(16, 16), Qt::blue, 1.0, true},
        {"another alpha", QSize(16, 16), QColor(255, 0, 0, 128), 1.0, true},
        {"another ratio", QSize(16, 16), Qt::red, 2.0, true},
        {"the first key again", QSize(16, 16), Qt::red, 1.0, false},
    };
    for (const Ask &each : asks) {
        SCOPED_TRACE(each.what);
        const int before = drawn;
        const QPixmap picture = ask(each.size, each.color, each.ratio);
        EXPECT_EQ(drawn - before, each.drawnAgain ? 1 : 0);
        // The size in the key is in device-independent pixels: 16 x 16 at ratio 2.0 is a picture
        // of 32 x 32 real pixels that still reports 16 x 16.
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), each.size);
        EXPECT_EQ(picture.devicePixelRatio(), each.ratio);
    }
    EXPECT_EQ(cache.rasterisations(), std::uint64_t(drawn));
}

TEST(TintedPictureCacheTest, TheResourcesHandOutOneIconPerAssetSoItsPicturesAreShared)
{
    // QIcon copies share one cache key, while icons built separately get different ones even from
    // the same file. Equal keys therefore show that the resources return copies of one icon.
    EXPECT_EQ(LumoraResources::cog().image().cacheKey(), LumoraResources::cog().image().cacheKey());
    EXPECT_EQ(LumoraResources::cog().swiftUIImage().cacheKey(), LumoraResources::cog().image().cacheKey());
    const QString chevron = SystemSymbols::chevronForward;
    EXPECT_EQ(SystemSymbols::image(chevron).cacheKey(), SystemSymbols::image(chevron).cacheKey());
    EXPECT_NE(SystemSymbols::image(chevron).cacheKey(), LumoraResources::cog().image().cacheKey());

    TintedPictureCache &shared = TintedPictureCache::shared();
    tintedPixmap(LumoraResources::cog().image(), QSize(18, 18), Qt::darkGreen, 1.5);
    const std::uint64_t before = shared.rasterisations();
    tintedPixmap(LumoraResources::cog().image(), QSize(18, 18), Qt::darkGreen, 1.5);
    EXPECT_EQ(shared.rasterisations(), before) << "asked afresh from the resources, drawn once";
}

TEST(TintedPictureCacheTest, TheLeastRecentlyUsedPicturesGoPastTheBudget)
{
    // Room for about two 32 x 32 pictures (4 KiB each).
    TintedPictureCache cache(9 * 1024);
    const QIcon icon = LumoraResources::cog().image();
    const auto ask = [&](const QColor &color) {
        return cache.picture(icon, QSize(32, 32), color, 1.0,
                             [&] { return tintedPixmap(icon, QSize(32, 32), color, 1.0); });
    };
    ask(Qt::red);
    ask(Qt::green);
    ask(Qt::red); // the red one is now the most recently used
    // A third picture would bring the total to 12 KiB against a budget of 9, so the green one,
    // unused for longest, has to go.
    ask(Qt::blue);
    EXPECT_EQ(cache.size(), 2);
    const std::uint64_t before = cache.rasterisations();
    // Red has to be asked for before green. Drawing green again evicts another picture, and
    // without this request that would be red.
    ask(Qt::red);
    EXPECT_EQ(cache.rasterisations(), before) << "kept";
    ask(Qt::green);
    EXPECT_EQ(cache.rasterisations(), before + 1) << "evicted, drawn again";
}

TEST(TintedPictureCacheTest, PaintingAgainRasterisesNothing)
{
    SymbolView symbol(SystemSymbols::image(SystemSymbols::chevronForward), ColorToken::textPrimary, 14, nullptr);
    BadgeView badge(LumoraResources::cog().image(), QColor(Qt::darkBlue), BadgeView::Style{}, true, nullptr, nullptr);
    for (QWidget *widget : {static_cast<QWidget *>(&symbol), static_cast<QWidget *>(&badge)}) {
        widget->grab();
        const std::uint64_t before = TintedPictureCache::shared().rasterisations();
        // The first grab may draw into the shared cache; from here on the same pictures must be
        // found there, also after update() has marked the widget for repainting.
        widget->grab();
        widget->update();
        widget->grab();
        EXPECT_EQ(TintedPictureCache::shared().rasterisations(), before);
    }
}
