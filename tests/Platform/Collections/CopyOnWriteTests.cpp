/*
 * Checks copy-on-write storage at three levels: a shared handle, a dictionary of such handles, and
 * a dictionary nested in another. Copies share storage until one side writes, and a write clones
 * only what lies on the path to the changed value. Equality looks at identity first and compares
 * values only where storage differs, which a counter in the value type makes measurable. The last
 * test carries this through a publisher that removes duplicates.
 */
#include "Platform/Collections/OrderedDictionary.h"
#include "Platform/Collections/Shared.h"
#include "Platform/Reactive/PassthroughSubject.h"

#include "support/PublisherRecorder.h"

#include <QString>

#include <gmock/gmock.h>

using namespace Platform;
using ::testing::ElementsAre;

namespace {

// A value that counts how often it is compared: identity-first comparisons must not reach it.
struct Counted {
    int value = 0;
    // The counter is static because the values under test are cloned and compared as separate
    // objects; their comparisons must add up in one place.
    static inline int comparisons = 0;
    bool operator==(const Counted &other) const
    {
        ++comparisons;
        return value == other.value;
    }
};

using Inner = OrderedDictionary<int, Counted>;
using Outer = OrderedDictionary<int, Inner>;

// Builds {1: {10: 1, 11: -1}, 2: {20: 2, 21: -2}, 3: {30: 3, 31: -3}}, six counted values in all.
// Each call creates fresh storage, so two results are equal but share nothing.
Outer twoLevels()
{
    Outer outer;
    for (int key : {1, 2, 3})
        outer.set(key, Inner{{10 * key, Counted{key}}, {10 * key + 1, Counted{-key}}});
    return outer;
}

class CopyOnWriteTest : public testing::Test {
protected:
    // Comparisons made by an earlier test would otherwise be included in the counts.
    void SetUp() override { Counted::comparisons = 0; }
};

TEST_F(CopyOnWriteTest, AHandleClonesOnlyWhenAnotherHolderSeesTheValue)
{
    Shared<QString> original(QStringLiteral("first"));
    Shared<QString> copy = original;
    EXPECT_TRUE(copy.isSharedWith(original));

    // Both handles see the value at this point, so edit clones it first and the original keeps
    // "first".
    copy.edit() = QStringLiteral("second");
    EXPECT_FALSE(copy.isSharedWith(original));
    EXPECT_EQ(*original, QStringLiteral("first"));
    EXPECT_EQ(*copy, QStringLiteral("second"));

    // The only holder writes in place.
    const QString *before = &copy.get();
    // After the clone above this handle is the sole holder, so the address must stay the same.
    copy.edit() = QStringLiteral("third");
    EXPECT_EQ(&copy.get(), before);
}

TEST_F(CopyOnWriteTest, HandlesCompareByIdentityFirst)
{
    const Shared<Counted> a(Counted{1});
    const Shared<Counted> sameObject = a;
    const Shared<Counted> equalValue(Counted{1});
    const Shared<Counted> otherValue(Counted{2});

    EXPECT_EQ(a, sameObject);
    EXPECT_EQ(Counted::comparisons, 0);
    EXPECT_EQ(a, equalValue);
    EXPECT_NE(a, otherValue);
    // One comparison for the equal value and one for the different one; the check against the same
    // object added none.
    EXPECT_EQ(Counted::comparisons, 2);
}

TEST_F(CopyOnWriteTest, ACopiedDictionarySharesItsStorageUntilEitherSideWrites)
{
    // Each write, through every mutating member, leaves the original as it was.
    const std::vector<std::pair<const char *, std::function<void(Outer &)>>> writes = {
        {"set", [](Outer &d) { d.set(4, Inner{}); }},
        {"replace", [](Outer &d) { d.set(2, Inner{}); }},
        {"remove", [](Outer &d) { d.remove(1); }},
        {"removeIf", [](Outer &d) { d.removeIf([](int key, const Inner &) { return key == 3; }); }},
        {"removeAll", [](Outer &d) { d.removeAll(); }},
        {"sortValues",
         [](Outer &d) {
             // Sorts in descending order of each inner dictionary's first value, giving the keys
             // 3, 2, 1. The contents stay the same, so the inequality checked below depends on
             // order being part of equality.
             d.sortValues([](const Inner &a, const Inner &b) { return a.at(0).second.value > b.at(0).second.value; });
         }},
        {"entry two levels down", [](Outer &d) { d.find(2)->find(20)->value = 99; }},
        {"reserve then set",
         [](Outer &d) {
             // Reserving must not disturb the shared original, and the set after it must still
             // produce a change of its own.
             d.reserve(8);
             d.set(5, Inner{});
         }},
    };
    for (const auto &[name, write] : writes) {
        SCOPED_TRACE(name);
        const Outer original = twoLevels();
        Outer copy = original;
        EXPECT_TRUE(copy.isSharedWith(original));
        write(copy);
        EXPECT_FALSE(copy.isSharedWith(original));
        // Compared with a freshly built tree, because a write that leaked through shared storage
        // would change the original itself.
        EXPECT_EQ(original, twoLevels());
        EXPECT_NE(copy, original);
    }
}

TEST_F(CopyOnWriteTest, AWriteCopiesOnlyThePathToTheValueWritten)
{
    const Outer original = twoLevels();
    Outer copy = original;
    // Clones the outer map, the inner dictionary under 2 and the value under 21. The inner
    // dictionaries under 1 and 3, and the value under 20, stay shared with the original.
    copy.find(2)->find(21)->value = 7;

    for (int key : {1, 3})
        EXPECT_TRUE(copy.findShared(key)->isSharedWith(*original.findShared(key))) << key;
    EXPECT_FALSE(copy.findShared(2)->isSharedWith(*original.findShared(2)));
    const Inner &changed = *copy.find(2);
    EXPECT_TRUE(changed.findShared(20)->isSharedWith(*original.find(2)->findShared(20)));
    EXPECT_FALSE(changed.findShared(21)->isSharedWith(*original.find(2)->findShared(21)));
}

TEST_F(CopyOnWriteTest, ReadingNeitherDetachesNorCompares)
{
    const Outer original = twoLevels();
    Outer copy = original;
    // Reading through a const reference picks the const find. The non-const one gives write
    // access, and finding an existing key with it would detach the copy.
    const Outer &reader = copy;
    EXPECT_EQ(reader.find(2)->find(20)->value, 2);
    EXPECT_TRUE(reader.contains(3));
    EXPECT_EQ(reader.keys(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(copy.remove(42)); // nothing to remove: nothing written
    // A predicate that matches nothing must not count as a write, so the storage stays shared.
    copy.removeIf([](int, const Inner &) { return false; });
    // A miss returns null and detaches nothing, even through the non-const find.
    EXPECT_EQ(copy.find(42), nullptr);
    EXPECT_TRUE(copy.isSharedWith(original));
    EXPECT_EQ(Counted::comparisons, 0);
}

TEST_F(CopyOnWriteTest, EqualityComparesOnlyTheValuesThatAreNotShared)
{
    const Outer original = twoLevels();
    Outer copy = original;
    EXPECT_EQ(copy, original);
    EXPECT_EQ(Counted::comparisons, 0) << "the same map";

    // The write gives this path storage of its own although the value stays -3, so identity can no
    // longer settle it and one real comparison is needed.
    copy.find(3)->find(31)->value = -3; // written, but equal
    EXPECT_EQ(copy, original);
    EXPECT_EQ(Counted::comparisons, 1) << "only the value written is compared";

    Counted::comparisons = 0;
    Outer rebuilt = twoLevels();
    EXPECT_EQ(rebuilt, original);
    // The two trees are equal, so no comparison can stop early and all six values are visited.
    EXPECT_EQ(Counted::comparisons, 6) << "nothing shared: every value";
}

TEST_F(CopyOnWriteTest, IterationYieldsKeysWithValuesAndTheirHandles)
{
    Inner dictionary{{2, Counted{20}}, {1, Counted{10}}};
    std::vector<int> seen;
    for (const auto &[key, value] : dictionary)
        seen.push_back(key * 1000 + value.value);
    // Iteration follows insertion order, not key order: key 2 with 20 gives 2 * 1000 + 20 = 2020
    // and comes first.
    EXPECT_THAT(seen, ElementsAre(2020, 1010));
    EXPECT_EQ(dictionary.begin()->second.value, 20);

    const Inner copy = dictionary;
    for (const auto &[key, handle] : copy.sharedEntries())
        EXPECT_TRUE(handle.isSharedWith(*dictionary.findShared(key)));
    const auto handle = copy.sharedValue(1);
    ASSERT_TRUE(handle);
    // Stores the existing handle under a second key, so key 3 in dictionary and key 1 in copy
    // refer to one object.
    dictionary.setShared(3, *handle);
    EXPECT_TRUE(dictionary.findShared(3)->isSharedWith(*copy.findShared(1)));
    // The insertion detached dictionary from copy, so the new key does not appear there.
    EXPECT_EQ(copy.sharedValue(3), std::nullopt);
}

TEST_F(CopyOnWriteTest, DeDuplicationOfASharedTreeComparesNothing)
{
    PassthroughSubject<Outer> subject;
    TestSupport::Recorder<Outer> received(subject.publisher().removeDuplicates());

    Outer tree = twoLevels();
    subject.send(tree);
    // A second handle to the same tree: the duplicate is recognised by identity, and no value is
    // compared.
    subject.send(Outer(tree));
    EXPECT_EQ(Counted::comparisons, 0);
    EXPECT_EQ(received.values.size(), 1u);

    // The tree already sent is still held on the receiving side, so this write clones its path
    // instead of changing what was delivered.
    tree.find(1)->find(11)->value = 5;
    subject.send(tree);
    // Value 10 is still shared and skipped; 11 went from -1 to 5, and that comparison lets the
    // tree through as new.
    EXPECT_EQ(Counted::comparisons, 1) << "the one value written, no other";
    EXPECT_EQ(received.values.size(), 2u);
    EXPECT_EQ(received.values.front(), twoLevels()) << "what a subscriber kept is unchanged";
}

} // namespace
