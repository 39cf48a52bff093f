#pragma once

#include "Platform/Collections/Hashing.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

// The edit script that turns one ordered list into another, rows being matched by a key. Its
// steps are applied in the order they are listed, each to the list as the previous steps left
// it, so that a list model can wrap every step in one begin/end pair of row signals:
//  1. removals, back to front (old indices, which the earlier removals leave unchanged);
//  2. moves of the kept rows into their new order (only the rows outside a longest run that is
//     already in order move);
//  3. insertions, front to back, at their final indices, with the rows of the new list;
//  4. changes: final indices of kept rows whose value differs.
struct KeyedDiff {
    struct Range {
        int first = 0;
        int count = 0;
        int last() const { return first + count - 1; }
        bool operator==(const Range &) const = default;
    };

    // Takes the `count` rows at `first` out and puts them back so that the first of them ends at
    // index `to` of the resulting list.
    struct Move {
        int first = 0;
        int count = 0;
        int to = 0;
        int last() const { return first + count - 1; }
        // The row, counted before the move, in front of which the block lands (Qt's
        // destination child).
        int destination() const { return to > first ? to + count : to; }
        bool operator==(const Move &) const = default;
    };

    std::vector<Range> removals;
    std::vector<Move> moves;
    std::vector<Range> insertions;
    std::vector<Range> changes;

    bool isEmpty() const { return removals.empty() && moves.empty() && insertions.empty() && changes.empty(); }

    // Builds the script from the match: `newIndexOfOld[i]` is the index in the new list of old
    // row i, or -1 when it is removed; `changedNew[j]` marks new row j as a kept row whose value
    // differs. Every new row not named in `newIndexOfOld` is inserted.
    static KeyedDiff fromMatch(const std::vector<int> &newIndexOfOld, const std::vector<bool> &changedNew);
};

// Matches the k-th occurrence of a key in `before` with its k-th occurrence in `after` (keys may
// repeat, as ids unique only per owner do) and compares matched rows with `equal`.
template <class List, class KeyOf, class Equal = std::equal_to<>, class Hash = DefaultHash>
KeyedDiff keyedDiff(const List &before, const List &after, KeyOf keyOf, Equal equal = {})
{
    using Key = std::decay_t<std::invoke_result_t<KeyOf &, decltype(before[0])>>;
    const int beforeSize = static_cast<int>(before.size());
    const int afterSize = static_cast<int>(after.size());

    std::vector<int> newIndexOfOld(static_cast<std::size_t>(beforeSize), -1);
    std::vector<bool> changedNew(static_cast<std::size_t>(afterSize), false);
    const auto match = [&](int oldIndex, int newIndex) {
        newIndexOfOld[static_cast<std::size_t>(oldIndex)] = newIndex;
        changedNew[static_cast<std::size_t>(newIndex)] = !std::invoke(equal, before[oldIndex], after[newIndex]);
    };

    // Rows whose keys still stand in the same places match each other without hashing: the usual
    // update changes a few values and leaves the order alone. Occurrences of a key in this common
    // front are the first ones on both sides, so the k-th still matches the k-th.
    const int commonSize = std::min(beforeSize, afterSize);
    int front = 0;
    for (; front < commonSize && std::invoke(keyOf, before[front]) == std::invoke(keyOf, after[front]); ++front)
        match(front, front);
    if (front == beforeSize && front == afterSize)
        return KeyedDiff::fromMatch(newIndexOfOld, changedNew);

    // First unmatched occurrence of each key in the rest of `before`, and the next occurrence
    // after each row.
    std::unordered_map<Key, int, Hash> firstUnmatched;
    firstUnmatched.reserve(static_cast<std::size_t>(beforeSize - front));
    std::vector<int> nextOccurrence(static_cast<std::size_t>(beforeSize), -1);
    for (int index = beforeSize - 1; index >= front; --index) {
        auto [slot, inserted] = firstUnmatched.try_emplace(std::invoke(keyOf, before[index]), index);
        if (!inserted) {
            nextOccurrence[static_cast<std::size_t>(index)] = slot->second;
            slot->second = index;
        }
    }
    for (int index = front; index < afterSize; ++index) {
        const auto slot = firstUnmatched.find(std::invoke(keyOf, after[index]));
        if (slot == firstUnmatched.end() || slot->second < 0)
            continue;
        const int oldIndex = slot->second;
        slot->second = nextOccurrence[static_cast<std::size_t>(oldIndex)];
        match(oldIndex, index);
    }
    return KeyedDiff::fromMatch(newIndexOfOld, changedNew);
}

// One step of a script taken on a list (the model's rows, or anything kept per row in step with
// them). An inserted row at final index i is made by `make(i)`.
template <class List>
void removeKeyedRows(List &list, const KeyedDiff::Range &removal)
{
    list.erase(list.begin() + removal.first, list.begin() + removal.first + removal.count);
}

template <class List>
void moveKeyedRows(List &list, const KeyedDiff::Move &move)
{
    const auto first = list.begin() + move.first;
    if (move.to < move.first)
        std::rotate(list.begin() + move.to, first, first + move.count);
    else
        std::rotate(first, first + move.count, list.begin() + move.to + move.count);
}

template <class List, class Make>
void insertKeyedRows(List &list, const KeyedDiff::Range &insertion, Make make)
{
    // Appended, then rotated into place: one pass over the tail per block.
    const auto size = list.size();
    for (int offset = 0; offset < insertion.count; ++offset)
        list.push_back(make(insertion.first + offset));
    std::rotate(list.begin() + insertion.first, list.begin() + size, list.end());
}

// Applies the removals, moves and insertions of `script` to `list`, leaving the changed rows as
// they were.
template <class List, class Make>
void applyKeyedStructure(List &list, const KeyedDiff &script, Make make)
{
    for (const auto &removal : script.removals)
        removeKeyedRows(list, removal);
    for (const auto &move : script.moves)
        moveKeyedRows(list, move);
    for (const auto &insertion : script.insertions)
        insertKeyedRows(list, insertion, make);
}

// The whole script applied to `before`, with the inserted and changed rows taken from `after`:
// equals `after` for the script of keyedDiff(before, after, ...).
template <class List>
List applyKeyedDiff(List before, const KeyedDiff &script, const List &after)
{
    applyKeyedStructure(before, script, [&after](int index) { return after[index]; });
    for (const auto &change : script.changes) {
        for (int index = change.first; index <= change.last(); ++index)
            before[index] = after[index];
    }
    return before;
}

} // namespace Platform
