/*
 * Checks a list stored as several chunks that reads like one flat list. Chunks are shared rather
 * than copied, which the tests prove by comparing record addresses, and equality skips a chunk
 * that both sides hold, which they prove by counting comparisons.
 */
#include "Platform/Collections/ChunkedList.h"

#include <gmock/gmock.h>

using namespace Platform;
using ::testing::ElementsAre;

namespace {

// A record that counts how often it is compared: chunks both lists share must not reach it.
struct ChunkedCounted {
    int value = 0;
    // One counter serves all records and nothing resets it automatically, so a test sets it to
    // zero right before the comparison it measures.
    static inline int comparisons = 0;
    bool operator==(const ChunkedCounted &other) const
    {
        ++comparisons;
        return value == other.value;
    }
};

QList<ChunkedCounted> chunkedCounted(std::initializer_list<int> values)
{
    QList<ChunkedCounted> records;
    for (int value : values)
        records.append(ChunkedCounted{value});
    return records;
}

TEST(ChunkedListTest, ReadsAsOneListAcrossItsChunks)
{
    // Indexes run across chunk borders: index 2 is the only record of {3}, and index 3 is the
    // first of {4, 5, 6}.
    const ChunkedList<int> list(std::vector<QList<int>>{{1, 2}, {}, {3}, {4, 5, 6}});

    EXPECT_THAT(list, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(list.size(), 6);
    EXPECT_EQ(list.chunks().size(), 3u) << "the empty chunk is left out";
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[2], 3);
    EXPECT_EQ(list.at(3), 4);
    EXPECT_EQ(list[5], 6);
    EXPECT_EQ(list.first(), 1);
    EXPECT_EQ(list.last(), 6);
    EXPECT_EQ(list.toList(), (QList<int>{1, 2, 3, 4, 5, 6}));

    // A list built from nothing but empty chunks must be indistinguishable from a default one,
    // down to sharing the same storage.
    for (const ChunkedList<int> &empty : {ChunkedList<int>(), ChunkedList<int>(std::vector<QList<int>>{{}, {}})}) {
        EXPECT_TRUE(empty.isEmpty());
        EXPECT_EQ(empty.size(), 0);
        EXPECT_TRUE(empty.begin() == empty.end());
        EXPECT_TRUE(empty.isSharedWith(ChunkedList<int>()));
    }
}

TEST(ChunkedListTest, TakesListsAndChunksAsTheyAreWithoutCopyingRecords)
{
    const QList<int> records{7, 8};
    const ChunkedList<int> one(records);
    // Equal addresses show that the records were taken over, not copied; a single-chunk list also
    // hands the same storage back from toList.
    EXPECT_EQ(&one[0], records.constData());
    EXPECT_EQ(one.toList().constData(), records.constData());

    // A list built from another's chunks holds the very same records; copying shares the whole.
    const ChunkedList<int> two(std::vector<QList<int>>{one.chunks().front(), {9}});
    // Index 1 is the 8 in the chunk taken from the first list, so both lists must point at the
    // same record.
    EXPECT_EQ(&two[1], &one[1]);
    const ChunkedList<int> copy = two;
    EXPECT_TRUE(copy.isSharedWith(two));
    // Sharing one chunk is not enough: isSharedWith asks about the whole list.
    EXPECT_FALSE(copy.isSharedWith(one));
}

TEST(ChunkedListTest, ComparesRecordByRecordAndSkipsTheChunksBothHold)
{
    const QList<ChunkedCounted> shared = chunkedCounted({1, 2, 3});
    const ChunkedList<ChunkedCounted> before(std::vector<QList<ChunkedCounted>>{shared, chunkedCounted({4})});
    const ChunkedList<ChunkedCounted> after(std::vector<QList<ChunkedCounted>>{shared, chunkedCounted({5})});

    ChunkedCounted::comparisons = 0;
    EXPECT_FALSE(before == after);
    // The chunk {1, 2, 3} is skipped by identity, leaving the single comparison of 4 with 5.
    EXPECT_EQ(ChunkedCounted::comparisons, 1) << "only the chunk they do not share";
    EXPECT_TRUE(before == ChunkedList<ChunkedCounted>(std::vector<QList<ChunkedCounted>>{shared, chunkedCounted({4})}));

    // Chunked differently, or one list against a chunked one: still record by record.
    EXPECT_TRUE(before == ChunkedList<ChunkedCounted>(chunkedCounted({1, 2, 3, 4})));
    // Borders fall after 1 on one side and after 3 on the other, so the comparison cannot go chunk
    // by chunk.
    EXPECT_TRUE(ChunkedList<ChunkedCounted>(
                    std::vector<QList<ChunkedCounted>>{chunkedCounted({1}), chunkedCounted({2, 3, 4})}) == before);
    // A list that is only a prefix is unequal, as is one that differs just in its last record.
    EXPECT_FALSE(before == ChunkedList<ChunkedCounted>(chunkedCounted({1, 2, 3})));
    EXPECT_FALSE(before == ChunkedList<ChunkedCounted>(chunkedCounted({1, 2, 3, 6})));
}

} // namespace
