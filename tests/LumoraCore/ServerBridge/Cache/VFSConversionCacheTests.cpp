/*
 * Checks the bookkeeping of running conversions, where each begin hands out a token and a
 * synchronisation counts as converting until its last token is finished, or until it is removed or
 * everything is cleared. The fixture subscribes to the id set and to the flag of synchronisation 7
 * before each test, and the tests compare what those sinks recorded with what the cache answers
 * when asked.
 */
#include "LumoraCore/ServerBridge/Cache/VFSConversionCache.h"
#include "support/TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Lumora;
using testing::ElementsAre;
using TestSupport::await;

namespace {

class VFSConversionCacheTest : public testing::Test {
protected:
    VFSConversionCacheTest()
    {
        // Each sink is called on subscribing, so published starts with one empty set and flags
        // with one false; the counts in the tests include that first entry.
        m_subscriptions.push_back(
            cache.convertingSynchroIdsPublisher().sink([this](const QSet<qint32> &ids) { published.push_back(ids); }));
        m_subscriptions.push_back(cache.isConvertingPublisher(7).sink([this](bool flag) { flags.push_back(flag); }));
    }

    VFSConversionCache cache;
    std::vector<QSet<qint32>> published;
    std::vector<bool> flags;

private:
    // Declared last and so destroyed first, which ends the subscriptions before the vectors their
    // sinks write to are gone.
    Platform::CancellableBag m_subscriptions;
};

TEST_F(VFSConversionCacheTest, ASubscriberGetsTheCurrentSetAtOnce)
{
    EXPECT_THAT(published, ElementsAre(QSet<qint32>()));
    await(cache.beginConversion(3));

    std::vector<QSet<qint32>> late;
    auto subscription =
        cache.convertingSynchroIdsPublisher().sink([&](const QSet<qint32> &ids) { late.push_back(ids); });
    EXPECT_THAT(late, ElementsAre(QSet<qint32>{3}));
}

TEST_F(VFSConversionCacheTest, OverlappingConversionsKeepTheSynchronisationBusyUntilTheLastFinishes)
{
    const QUuid first = await(cache.beginConversion(7));
    const QUuid second = await(cache.beginConversion(7));
    EXPECT_NE(first, second);
    EXPECT_EQ(published.size(), 3u) << "every begin publishes, also an unchanged set";

    await(cache.finishConversion(7, first));
    EXPECT_TRUE(await(cache.isConverting(7)));
    EXPECT_EQ(published.size(), 3u) << "the set did not change";

    await(cache.finishConversion(7, second));
    EXPECT_FALSE(await(cache.isConverting(7)));
    EXPECT_THAT(published.back(), QSet<qint32>());
    // The second begin and the first finish add nothing here: the flag is published only when it
    // changes.
    EXPECT_THAT(flags, ElementsAre(false, true, false));
}

TEST_F(VFSConversionCacheTest, AStaleOrForeignTokenFinishesNothing)
{
    const QUuid ofEight = await(cache.beginConversion(8));
    await(cache.beginConversion(7));
    const auto before = published.size();

    // An unknown token, another synchronisation's token and an id without conversions in turn;
    // each finish returns normally and publishes nothing.
    await(cache.finishConversion(7, QUuid::createUuid()));
    await(cache.finishConversion(7, ofEight));
    await(cache.finishConversion(9, ofEight));

    EXPECT_TRUE(await(cache.isConverting(7)));
    EXPECT_TRUE(await(cache.isConverting(8)));
    EXPECT_EQ(published.size(), before);
}

TEST_F(VFSConversionCacheTest, ATokenOutlivedByAClearLeavesALaterConversionAlone)
{
    const QUuid beforeClear = await(cache.beginConversion(7));
    await(cache.clear());
    await(cache.beginConversion(7));

    await(cache.finishConversion(7, beforeClear));
    EXPECT_TRUE(await(cache.isConverting(7)));
}

TEST_F(VFSConversionCacheTest, RemovalPublishesOnlyWhenThereWasSomethingToRemove)
{
    await(cache.removeConversion(7));
    EXPECT_EQ(published.size(), 1u);

    await(cache.beginConversion(7));
    await(cache.beginConversion(7));
    await(cache.removeConversion(7));
    // The initial set, two begins and one removal make four.
    EXPECT_EQ(published.size(), 4u) << "one publication, whatever the number of tokens";
    EXPECT_FALSE(await(cache.isConverting(7)));
}

TEST_F(VFSConversionCacheTest, ClearingAlwaysPublishes)
{
    await(cache.clear());
    EXPECT_THAT(published, ElementsAre(QSet<qint32>(), QSet<qint32>()));
}

} // namespace
