/*
 * Tests the arithmetic and the state behind the storage page without creating a widget. The
 * geometry tests turn part sizes and a bar width into segment widths and frames, with a missing
 * size standing for a part still loading. The state tests start from StoragePageState::initial and
 * feed dictionaries of results to updateVolumeStorage, which uses the entry of the current
 * synchronisation and reports whether the page changed. Results build on earlier ones, so several
 * cases first bring the page into a loaded or failed state.
 */
#include "Lumora/UI/MainWindow/Storage/StorageBlock/StorageBarGeometry.h"
#include "Lumora/UI/MainWindow/Storage/StoragePageState.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"
#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace StoragePageStateTests {

// A decimal gigabyte; the LL suffix keeps the product in 64 bits.
constexpr qint64 kGB = 1000LL * 1000 * 1000;

// Name and colour are fixed because the geometry depends only on the size and on whether this is
// the default part.
StorageItem part(std::optional<qint64> bytes, bool isDefault = false)
{
    return StorageItem{QStringLiteral("part"), StandardColor::blue, bytes, isDefault};
}

struct WidthCase {
    const char *name;
    StorageItem item;
    qint64 total;
    // No value means the segment has no width of its own and takes up the space that is left.
    std::optional<qreal> width;
};

// A width is the part's share of the bar, but at least 1 % of it. On 500 points, 299 GB of 500 GB
// gives 299 points, while 1 GB would give 1 point and is raised to 5. An unknown size or a total
// below 1 also gives the minimum, which avoids dividing by zero; only an unknown default part
// stretches.
TEST(StorageBarGeometry, SegmentWidths)
{
    const qreal bar = 500;
    const WidthCase cases[] = {
        {"unknown default part stretches", part(std::nullopt, true), 10 * kGB, std::nullopt},
        {"unknown other part", part(std::nullopt), 10 * kGB, 5},
        {"total below 1", part(0, true), 0, 5},
        {"0 bytes of a known total", part(0), 10 * kGB, 5},
        {"synchronised files of 500 GB", part(1 * kGB), 500 * kGB, 5},
        {"other files of 500 GB", part(299 * kGB), 500 * kGB, 299},
        {"free space of 500 GB", part(200 * kGB, true), 500 * kGB, 200},
    };
    for (const WidthCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        const auto width = StorageBarGeometry::blockWidth(entry.item, entry.total, bar);
        // Makes sure both sides agree on having a width before either is dereferenced.
        ASSERT_EQ(width.has_value(), entry.width.has_value());
        if (width) {
            EXPECT_DOUBLE_EQ(*width, *entry.width);
        }
    }
}

TEST(StorageBarGeometry, SegmentsAreLaidOutFromTheLeftOnePointApart)
{
    // Loading: the two unknown parts at 1 % each, the free space filling the rest.
    const QList<QRectF> loading =
        StorageBarGeometry::blockFrames({part(std::nullopt), part(std::nullopt), part(std::nullopt, true)}, 400);
    ASSERT_EQ(loading.size(), 3);
    // 1 % of 400 is 4. With one point between segments the second starts at 5 and the third at 10,
    // leaving 390 up to the right end.
    EXPECT_EQ(loading[0], QRectF(0, 0, 4, 16));
    EXPECT_EQ(loading[1], QRectF(5, 0, 4, 16));
    EXPECT_EQ(loading[2], QRectF(10, 0, 390, 16));

    // Loaded: 1 %, 59.8 % and 40 %; the last one passes the right end, where the bar clips it.
    const QList<QRectF> loaded =
        StorageBarGeometry::blockFrames({part(1 * kGB), part(299 * kGB), part(200 * kGB, true)}, 500);
    // The total is the sum of the parts, 500 GB, so the first share is raised from 1 to 5 points.
    // The second starts at 6 and the third at 6 + 299 + 1 = 306, ending at 506 on a bar of 500.
    EXPECT_EQ(loaded[0], QRectF(0, 0, 5, 16));
    EXPECT_EQ(loaded[1], QRectF(6, 0, 299, 16));
    EXPECT_EQ(loaded[2], QRectF(306, 0, 200, 16));
    // A part of unknown size adds nothing to the sum.
    EXPECT_EQ(StorageBarGeometry::totalUsedBytes({part(1 * kGB), part(std::nullopt), part(200 * kGB)}), 201 * kGB);
}

// The page over the English texts, with the 500 GB volume's figures at hand.
struct PageWorld {
    // Must stay above texts, which is initialised from its lookup; members are built in the order
    // they are declared.
    LumoraTest::EnglishTexts english;
    LumoraLocalizable texts{english.lookup};

    StoragePageState initial() const { return StoragePageState::initial(texts); }
    // Passing no value gives the partial result, in which the volume is known but the synchronised
    // files are not yet measured.
    static VolumeStorageData volume(std::optional<qint64> lumora = 1 * kGB)
    {
        // The free space comes before the other files here, while the page lists the synchronised
        // files, the other files and then the free space.
        return {QStringLiteral("/data"), 200 * kGB, 299 * kGB, lumora};
    }
    // The sizes in bar order, with a part still loading kept as an empty entry.
    static std::vector<std::optional<qint64>> sizes(const StoragePageState &state)
    {
        std::vector<std::optional<qint64>> out;
        for (const StorageItem &item : state.items())
            out.push_back(item.usedBytes);
        return out;
    }
};

TEST(StoragePageState, StartsLoadingWithTheThreePartsInBarOrder)
{
    PageWorld world;
    const StoragePageState state = world.initial();
    EXPECT_EQ(state.volumeName, QStringLiteral("This computer"));
    EXPECT_FALSE(state.isShowingVolumeNotFound);
    EXPECT_EQ(state.volumeStorageData(), std::nullopt);
    const QList<StorageItem> items = state.items();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[0], (StorageItem{QStringLiteral("Lumora files stored on your device"), StandardColor::blue,
                                     std::nullopt, false}));
    EXPECT_EQ(items[1], (StorageItem{QStringLiteral("Other files"), StandardColor::purple, std::nullopt, false}));
    // The free space is the default part, the one that stretches while its size is unknown.
    EXPECT_EQ(items[2], (StorageItem{QStringLiteral("Free space"), StandardColor::gray, std::nullopt, true}));
    // Name and colour joined by an underscore.
    EXPECT_EQ(items[2].id(), QStringLiteral("Free space_gray"));
    EXPECT_EQ(items[0].helpfulExplanation(world.texts), QStringLiteral("Loading space usage…"));
}

TEST(StoragePageState, TheHeaderSumsOnceAllThreeSizesAreKnown)
{
    PageWorld world;
    StoragePageState state = world.initial();
    // A partial result still counts as a change, because two of the three parts now have a size.
    ASSERT_TRUE(state.updateVolumeStorage(5, {{5, PageWorld::volume(std::nullopt)}}));
    EXPECT_EQ(state.volumeStorageData(), std::nullopt) << "the synchronised files' size is still unknown";
    ASSERT_TRUE(state.updateVolumeStorage(5, {{5, PageWorld::volume()}}));
    // Used is 1 + 299 = 300 GB; adding 200 GB of free space gives the total of 500 GB.
    EXPECT_EQ(state.volumeStorageData(), (StorageUsage{300 * kGB, 500 * kGB}));
    EXPECT_EQ(world.texts.storageUsageLabel(formattedStorageSize(300 * kGB), formattedStorageSize(500 * kGB)),
              QStringLiteral("300 GB on 500 GB used"));
    EXPECT_EQ(state.items()[1].helpfulExplanation(world.texts), QStringLiteral("Other files: 299 GB"));
    // A 0-byte part is a size like any other.
    ASSERT_TRUE(state.updateVolumeStorage(5, {{5, VolumeStorageData{QStringLiteral("/data"), 0, 0, 0}}}));
    // Zero has to stay apart from unknown: the sums are present and equal to 0.
    EXPECT_EQ(state.volumeStorageData(), (StorageUsage{0, 0}));
}

struct UpdateCase {
    const char *name;
    // The page before: fresh, loaded with the 500 GB volume, or showing the missing volume.
    enum Before { fresh, loaded, missing } before;
    // The id whose entry should be taken from the data, if there is one.
    std::optional<qint32> current;
    StorageData data;
    // The expected return value of updateVolumeStorage.
    bool changes;
    bool notFound;
    const char *volumeName;
    std::vector<std::optional<qint64>> sizes;
};

// An entry under another id is ignored, even a failure. A missing volume raises the flag but keeps
// the name and sizes, and the next success clears the flag and replaces both. cannotGetSynchroInfo
// changes nothing, so a page already showing the missing volume stays that way. For /backup the
// fields 20, 30 and 10 come out as 10, 30 and 20 in bar order.
TEST(StoragePageState, UpdateVolumeStorageTakesOnlyTheCurrentSynchronisationsEntry)
{
    PageWorld world;
    const std::vector<std::optional<qint64>> none{std::nullopt, std::nullopt, std::nullopt};
    const std::vector<std::optional<qint64>> full{1 * kGB, 299 * kGB, 200 * kGB};
    const UpdateCase cases[] = {
        {"no current synchronisation",
         UpdateCase::fresh,
         std::nullopt,
         {{5, PageWorld::volume()}},
         false,
         false,
         "This computer",
         none},
        {"no entry for it", UpdateCase::fresh, 5, {}, false, false, "This computer", none},
        {"another synchronisation's entry",
         UpdateCase::loaded,
         6,
         {{5, StorageDataError::cannotGetVolumeInfo}, {7, PageWorld::volume()}},
         false,
         false,
         "/data",
         full},
        {"missing volume keeps the figures",
         UpdateCase::loaded,
         5,
         {{5, StorageDataError::cannotGetVolumeInfo}},
         true,
         true,
         "/data",
         full},
        {"unknown synchronisation",
         UpdateCase::missing,
         5,
         {{5, StorageDataError::cannotGetSynchroInfo}},
         false,
         true,
         "/data",
         full},
        {"a success after a failure",
         UpdateCase::missing,
         5,
         {{5, VolumeStorageData{QStringLiteral("/backup"), 20, 30, 10}}},
         true,
         false,
         "/backup",
         {10, 30, 20}},
        {"the synchronised files' size unknown again",
         UpdateCase::loaded,
         5,
         {{5, PageWorld::volume(std::nullopt)}},
         true,
         false,
         "/data",
         {std::nullopt, 299 * kGB, 200 * kGB}},
    };
    for (const UpdateCase &entry : cases) {
        SCOPED_TRACE(entry.name);
        StoragePageState state = world.initial();
        // The missing state is reached through the loaded one, so there are figures whose survival
        // can be checked.
        if (entry.before != UpdateCase::fresh)
            state.updateVolumeStorage(5, {{5, PageWorld::volume()}});
        if (entry.before == UpdateCase::missing)
            state.updateVolumeStorage(5, {{5, StorageDataError::cannotGetVolumeInfo}});
        EXPECT_EQ(state.updateVolumeStorage(entry.current, entry.data), entry.changes);
        EXPECT_EQ(state.isShowingVolumeNotFound, entry.notFound);
        EXPECT_EQ(state.volumeName, QString::fromUtf8(entry.volumeName));
        EXPECT_EQ(PageWorld::sizes(state), entry.sizes);
    }
}

} // namespace StoragePageStateTests
