/*
 * Runs the insertion-ordered dictionary and set through small literal cases, comparing whole key
 * sequences so that a wrong position fails as clearly as a wrong value. Each test builds its own
 * containers, edits or compares them, and reads the result back by key, by position or through
 * equality, so no state passes between tests.
 */
#include "Platform/Collections/OrderedDictionary.h"
#include "Platform/Collections/OrderedSet.h"

#include <QString>

#include <gmock/gmock.h>

using namespace Platform;
using ::testing::ElementsAre;

TEST(OrderedDictionaryTest, KeepsFirstInsertionOrderAcrossReplaceAndRemove)
{
    OrderedDictionary<int, QString> dictionary;
    dictionary.set(3, QStringLiteral("c"));
    dictionary.set(1, QStringLiteral("a"));
    dictionary.set(2, QStringLiteral("b"));
    dictionary.set(3, QStringLiteral("C")); // replaced in place
    EXPECT_THAT(dictionary.keys(), ElementsAre(3, 1, 2));
    EXPECT_EQ(dictionary.value(3), QStringLiteral("C"));

    // The first remove hands back the stored value; the second finds no such key and gives an
    // empty optional.
    EXPECT_EQ(dictionary.remove(1), QStringLiteral("a"));
    EXPECT_EQ(dictionary.remove(1), std::nullopt);
    // A removed key loses its place: 3, 1, 2 became 3, 2, and the new 1 goes last, so position 1
    // holds key 2.
    dictionary.set(1, QStringLiteral("again"));
    EXPECT_THAT(dictionary.keys(), ElementsAre(3, 2, 1));
    EXPECT_EQ(dictionary.at(1).first, 2);
}

TEST(OrderedDictionaryTest, EqualityIsOrderSensitive)
{
    OrderedDictionary<int, int> a{{1, 10}, {2, 20}};
    OrderedDictionary<int, int> b{{2, 20}, {1, 10}};
    OrderedDictionary<int, int> c{{1, 10}, {2, 20}};
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == c);
    c.set(2, 21);
    EXPECT_FALSE(a == c);
}

TEST(OrderedDictionaryTest, StableSortKeepsTiesInOrderAndKeysFollowValues)
{
    OrderedDictionary<int, std::pair<int, char>> dictionary{{1, {2, 'a'}}, {2, {1, 'b'}}, {3, {2, 'c'}}, {4, {1, 'd'}}};
    // Only the number is compared, so 2 and 4 tie on 1, and 1 and 3 tie on 2; each pair keeps its
    // earlier order.
    dictionary.sortValues([](const auto &x, const auto &y) { return x.first < y.first; });
    EXPECT_THAT(dictionary.keys(), ElementsAre(2, 4, 1, 3));
    EXPECT_EQ(dictionary.find(3)->second, 'c');
}

TEST(OrderedDictionaryTest, RemoveIfKeepsOrder)
{
    OrderedDictionary<QString, int> dictionary{
        {QStringLiteral("x"), 1}, {QStringLiteral("y"), 2}, {QStringLiteral("z"), 3}};
    dictionary.removeIf([](const QString &, int v) { return v == 2; });
    EXPECT_THAT(dictionary.keys(), ElementsAre(QStringLiteral("x"), QStringLiteral("z")));
}

TEST(OrderedSetTest, InsertionOrderRemovalAndEquality)
{
    OrderedSet<int> set{3, 1, 2};
    // A duplicate is refused with false and leaves the order alone.
    EXPECT_FALSE(set.insert(1));
    EXPECT_TRUE(set.remove(1));
    EXPECT_THAT(set.toVector(), ElementsAre(3, 2));
    EXPECT_FALSE((OrderedSet<int>{1, 2} == OrderedSet<int>{2, 1}));
    EXPECT_TRUE((OrderedSet<int>{1, 2} == OrderedSet<int>{1, 2}));
}
