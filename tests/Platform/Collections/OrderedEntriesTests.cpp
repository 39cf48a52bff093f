#include "Platform/Collections/OrderedDictionary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Platform;

namespace {

// Every key in one bucket: each search probes past the others.
struct OrderedEntriesCollidingHash {
    std::size_t operator()(int) const { return 7; }
};

// The dictionary against a plain list of pairs kept in the same order.
template <class Dictionary>
void expectMatches(const Dictionary &dictionary, const std::vector<std::pair<int, int>> &model)
{
    ASSERT_EQ(dictionary.size(), model.size());
    std::size_t index = 0;
    for (const auto &[key, value] : dictionary) {
        EXPECT_EQ(key, model[index].first) << "at " << index;
        EXPECT_EQ(value, model[index].second) << "at " << index;
        ++index;
    }
    for (const auto &[key, value] : model) {
        ASSERT_TRUE(dictionary.contains(key)) << key;
        EXPECT_EQ(*dictionary.find(key), value) << key;
    }
    for (const int absent : {-1, 100000, 1 << 20})
        EXPECT_FALSE(dictionary.contains(absent)) << absent;
}

template <class Dictionary>
void runOrderedEntriesEdits(int count)
{
    SCOPED_TRACE(count);
    Dictionary dictionary;
    std::vector<std::pair<int, int>> model;
    // Keys out of order, so that order comes from insertion alone.
    for (int step = 0; step < count; ++step) {
        const int key = (step * 7919) % 100003;
        dictionary.set(key, step);
        model.emplace_back(key, step);
    }
    expectMatches(dictionary, model);

    const Dictionary before = dictionary;
    const std::vector<std::pair<int, int>> modelBefore = model;

    // Replaced in place, removed one by one and by predicate, added again at the end.
    for (std::size_t index = 0; index < model.size(); index += 3) {
        dictionary.set(model[index].first, -model[index].second);
        model[index].second = -model[index].second;
    }
    for (std::size_t index = 1; index < model.size(); index += 4) {
        EXPECT_EQ(dictionary.remove(model[index].first), model[index].second);
        model[index].first = -1;
    }
    std::erase_if(model, [](const auto &entry) { return entry.first == -1; });
    dictionary.removeIf([](int key, int) { return key % 5 == 0; });
    std::erase_if(model, [](const auto &entry) { return entry.first % 5 == 0; });
    dictionary.set(-7, 7);
    model.emplace_back(-7, 7);
    expectMatches(dictionary, model);

    dictionary.sortValues([](int a, int b) { return a < b; });
    std::stable_sort(model.begin(), model.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
    expectMatches(dictionary, model);

    // The copy taken before the edits saw none of them.
    expectMatches(before, modelBefore);
}

} // namespace

// Few entries are searched in place, many through the index; both behave the same, and so do
// keys that all collide.
TEST(OrderedEntriesTest, EditsKeepOrderAndEveryKeyFoundAtEverySize)
{
    for (const int count : {0, 1, 5, 16, 17, 18, 40, 300}) {
        runOrderedEntriesEdits<OrderedDictionary<int, int>>(count);
        runOrderedEntriesEdits<OrderedDictionary<int, int, OrderedEntriesCollidingHash>>(count);
    }
}
