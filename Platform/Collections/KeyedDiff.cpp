#include "Platform/Collections/KeyedDiff.h"

#include <algorithm>

namespace Platform {

namespace {

using Range = KeyedDiff::Range;
using Move = KeyedDiff::Move;

// Appends `index` to the runs in `runs`, extending the last run when it is adjacent.
void addToRuns(std::vector<Range> &runs, int index)
{
    if (!runs.empty() && runs.back().first + runs.back().count == index)
        ++runs.back().count;
    else
        runs.push_back({index, 1});
}

// Marks the elements of a longest strictly increasing subsequence of `sequence` (values distinct).
std::vector<bool> longestIncreasingRun(const std::vector<int> &sequence)
{
    const std::size_t size = sequence.size();
    std::vector<bool> kept(size, false);
    if (std::is_sorted(sequence.begin(), sequence.end())) {
        kept.assign(size, true);
        return kept;
    }
    // tails[k]: position of the smallest last element of an increasing run of length k + 1.
    std::vector<int> tails;
    std::vector<int> previous(size, -1);
    for (std::size_t position = 0; position < size; ++position) {
        const int value = sequence[position];
        const auto slot = std::lower_bound(tails.begin(), tails.end(), value,
                                           [&sequence](int tail, int wanted) { return sequence[tail] < wanted; });
        if (slot != tails.begin())
            previous[position] = *(slot - 1);
        if (slot == tails.end())
            tails.push_back(static_cast<int>(position));
        else
            *slot = static_cast<int>(position);
    }
    for (int position = tails.empty() ? -1 : tails.back(); position >= 0; position = previous[position])
        kept[static_cast<std::size_t>(position)] = true;
    return kept;
}

// Counts the occupied slots before a slot, and takes or gives back slots, in O(log n).
class OccupiedSlots {
public:
    explicit OccupiedSlots(std::size_t size) : m_tree(size + 1, 0) {}

    void add(int slot, int delta)
    {
        for (std::size_t index = static_cast<std::size_t>(slot) + 1; index < m_tree.size(); index += index & -index)
            m_tree[index] += delta;
    }

    int before(int slot) const
    {
        int count = 0;
        for (std::size_t index = static_cast<std::size_t>(slot); index > 0; index -= index & -index)
            count += m_tree[index];
        return count;
    }

private:
    std::vector<int> m_tree;
};

// Appends a one-row move, joining it to the previous move when together they move one block.
void addMove(std::vector<Move> &moves, int from, int to)
{
    if (!moves.empty()) {
        Move &last = moves.back();
        // Backward: the next row follows the block and lands right behind it.
        if (last.to < last.first && from == last.first + last.count && to == last.to + last.count) {
            ++last.count;
            return;
        }
        // Forward: the next row has slid into the block's old place and lands right behind it.
        if (last.to > last.first && from == last.first && to == last.to + last.count - 1) {
            ++last.count;
            --last.to;
            if (last.to == last.first)
                moves.pop_back();
            return;
        }
    }
    moves.push_back({from, 1, to});
}

// The moves that put the kept rows, listed in their old order with their rank in the new order,
// into the new order. The rows of a longest increasing run stay; every other row, taken in the
// order of its rank, is put right behind the row ranked before it (or at the front). Each such
// row has two slots in one fixed order of slots, its old place and its new one, so that a row's
// index is the number of occupied slots before its slot.
std::vector<Move> movesIntoOrder(const std::vector<int> &rankByPosition)
{
    const auto count = rankByPosition.size();
    const std::vector<bool> stays = longestIncreasingRun(rankByPosition);
    if (std::all_of(stays.begin(), stays.end(), [](bool value) { return value; }))
        return {};

    std::vector<bool> staysByRank(count, false);
    for (std::size_t position = 0; position < count; ++position)
        staysByRank[static_cast<std::size_t>(rankByPosition[position])] = stays[position];

    std::vector<int> oldSlot(count, -1);
    std::vector<int> newSlot(count, -1);
    int nextSlot = 0;
    // Rows that move behind `rank`: the following ranks up to the next one that stays.
    const auto placeFollowers = [&](std::size_t rank) {
        for (; rank < count && !staysByRank[rank]; ++rank)
            newSlot[rank] = nextSlot++;
    };
    placeFollowers(0);
    for (std::size_t position = 0; position < count; ++position) {
        const auto rank = static_cast<std::size_t>(rankByPosition[position]);
        oldSlot[rank] = nextSlot++;
        if (staysByRank[rank])
            placeFollowers(rank + 1);
    }

    OccupiedSlots occupied(static_cast<std::size_t>(nextSlot));
    for (std::size_t rank = 0; rank < count; ++rank)
        occupied.add(oldSlot[rank], 1);
    std::vector<Move> moves;
    for (std::size_t rank = 0; rank < count; ++rank) {
        if (staysByRank[rank])
            continue;
        const int from = occupied.before(oldSlot[rank]);
        occupied.add(oldSlot[rank], -1);
        const int to = occupied.before(newSlot[rank]);
        occupied.add(newSlot[rank], 1);
        if (from != to)
            addMove(moves, from, to);
    }
    return moves;
}

} // namespace

KeyedDiff KeyedDiff::fromMatch(const std::vector<int> &newIndexOfOld, const std::vector<bool> &changedNew)
{
    KeyedDiff script;
    const auto oldSize = static_cast<int>(newIndexOfOld.size());
    const auto newSize = static_cast<int>(changedNew.size());

    std::vector<bool> matchedNew(static_cast<std::size_t>(newSize), false);
    for (int oldIndex = oldSize - 1; oldIndex >= 0; --oldIndex) {
        const int newIndex = newIndexOfOld[static_cast<std::size_t>(oldIndex)];
        if (newIndex >= 0) {
            matchedNew[static_cast<std::size_t>(newIndex)] = true;
        } else if (!script.removals.empty() && script.removals.back().first == oldIndex + 1) {
            --script.removals.back().first;
            ++script.removals.back().count;
        } else {
            script.removals.push_back({oldIndex, 1});
        }
    }

    // Rank of each kept row in the new order, listed in the old order.
    std::vector<int> rankOfNew(static_cast<std::size_t>(newSize), -1);
    int kept = 0;
    for (int newIndex = 0; newIndex < newSize; ++newIndex) {
        if (matchedNew[static_cast<std::size_t>(newIndex)])
            rankOfNew[static_cast<std::size_t>(newIndex)] = kept++;
        else
            addToRuns(script.insertions, newIndex);
        if (changedNew[static_cast<std::size_t>(newIndex)])
            addToRuns(script.changes, newIndex);
    }
    std::vector<int> rankByPosition;
    rankByPosition.reserve(static_cast<std::size_t>(kept));
    for (const int newIndex : newIndexOfOld) {
        if (newIndex >= 0)
            rankByPosition.push_back(rankOfNew[static_cast<std::size_t>(newIndex)]);
    }
    script.moves = movesIntoOrder(rankByPosition);
    return script;
}

} // namespace Platform
