#include "Platform/Collections/KeyedDiff.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using Platform::KeyedDiff;

namespace {

// A row written as one letter: the key is the letter in lower case, the case is the value, so
// "a" and "A" are the same row with a changed value.
using Rows = std::vector<char>;

Rows rowsOf(const std::string &text)
{
    return {text.begin(), text.end()};
}

char rowKey(char row)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(row)));
}

KeyedDiff diffOf(const Rows &before, const Rows &after)
{
    return Platform::keyedDiff(before, after, rowKey);
}

int rowsIn(const std::vector<KeyedDiff::Range> &ranges)
{
    return std::accumulate(ranges.begin(), ranges.end(), 0,
                           [](int sum, const KeyedDiff::Range &range) { return sum + range.count; });
}

int rowsIn(const std::vector<KeyedDiff::Move> &moves)
{
    return std::accumulate(moves.begin(), moves.end(), 0,
                           [](int sum, const KeyedDiff::Move &move) { return sum + move.count; });
}

// Length of a longest increasing subsequence, the slow and obvious way.
int longestIncreasingLength(const std::vector<int> &values)
{
    std::vector<int> best(values.size(), 1);
    int longest = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (values[j] < values[i])
                best[i] = std::max(best[i], best[j] + 1);
        }
        longest = std::max(longest, best[i]);
    }
    return longest;
}

// Everything the script promises beyond "the result is the new list": each step is one that a
// list model can announce (ranges inside the list as the previous steps left it, removals from
// the back, insertions from the front, moves that move), the changed rows are exactly the kept
// rows whose value differs, and only the rows outside a longest run already in order move.
void expectWellFormed(const Rows &before, const Rows &after, const KeyedDiff &script)
{
    SCOPED_TRACE(std::string(before.begin(), before.end()) + " -> " + std::string(after.begin(), after.end()));
    EXPECT_EQ(Platform::applyKeyedDiff(before, script, after), after);

    int size = static_cast<int>(before.size());
    for (std::size_t index = 0; index < script.removals.size(); ++index) {
        const auto &removal = script.removals[index];
        EXPECT_GT(removal.count, 0);
        EXPECT_GE(removal.first, 0);
        EXPECT_LE(removal.last(), size - 1);
        if (index > 0) {
            EXPECT_LT(removal.last() + 1, script.removals[index - 1].first) << "removals go back to front, apart";
        }
        size -= removal.count;
    }
    for (const auto &move : script.moves) {
        EXPECT_GT(move.count, 0);
        EXPECT_NE(move.to, move.first);
        EXPECT_GE(move.first, 0);
        EXPECT_LE(move.last(), size - 1);
        EXPECT_GE(move.to, 0);
        EXPECT_LE(move.to + move.count, size);
        // Qt refuses a destination inside the moved block or right behind it.
        EXPECT_TRUE(move.destination() < move.first || move.destination() > move.last() + 1);
    }
    for (std::size_t index = 0; index < script.insertions.size(); ++index) {
        const auto &insertion = script.insertions[index];
        EXPECT_GT(insertion.count, 0);
        EXPECT_LE(insertion.first, size);
        if (index > 0) {
            EXPECT_GT(insertion.first, script.insertions[index - 1].last() + 1) << "insertions go front to back, apart";
        }
        size += insertion.count;
    }
    EXPECT_EQ(size, static_cast<int>(after.size()));

    // Structure alone: the rows that are not announced as changed are already equal.
    Rows structure = before;
    Platform::applyKeyedStructure(structure, script, [&after](int index) { return after[index]; });
    std::vector<bool> changed(after.size(), false);
    for (const auto &change : script.changes) {
        EXPECT_GT(change.count, 0);
        for (int index = change.first; index <= change.last(); ++index)
            changed[static_cast<std::size_t>(index)] = true;
    }
    for (std::size_t index = 0; index < after.size(); ++index)
        EXPECT_EQ(structure[index] != after[index], changed[index]) << "row " << index;

    // The k-th occurrence of a key matches the k-th: the kept rows' new indices, in old order.
    std::map<char, std::vector<int>> newIndices;
    for (std::size_t index = 0; index < after.size(); ++index)
        newIndices[rowKey(after[index])].push_back(static_cast<int>(index));
    std::map<char, std::size_t> seen;
    std::vector<int> keptNewIndices;
    for (const char row : before) {
        const auto &indices = newIndices[rowKey(row)];
        auto &occurrence = seen[rowKey(row)];
        if (occurrence < indices.size())
            keptNewIndices.push_back(indices[occurrence++]);
    }
    const int kept = static_cast<int>(keptNewIndices.size());
    EXPECT_EQ(rowsIn(script.removals), static_cast<int>(before.size()) - kept);
    EXPECT_EQ(rowsIn(script.insertions), static_cast<int>(after.size()) - kept);
    EXPECT_EQ(rowsIn(script.moves), kept - longestIncreasingLength(keptNewIndices));
}

struct DiffCase {
    const char *name;
    std::string before;
    std::string after;
    int removed;
    int moved;
    int inserted;
    int changed;
    // Begin/end pairs a model emits for the whole script.
    int steps;
};

const DiffCase kDiffCases[] = {
    {"BothEmpty", "", "", 0, 0, 0, 0, 0},
    {"EmptyToList", "", "abc", 0, 0, 3, 0, 1},
    {"ListToEmpty", "abc", "", 3, 0, 0, 0, 1},
    {"Unchanged", "abcd", "abcd", 0, 0, 0, 0, 0},
    {"InsertAtFront", "bcd", "abcd", 0, 0, 1, 0, 1},
    {"InsertInMiddle", "abde", "abcde", 0, 0, 1, 0, 1},
    {"InsertAtEnd", "abc", "abcd", 0, 0, 1, 0, 1},
    {"InsertApart", "bdf", "abcdefg", 0, 0, 4, 0, 4},
    {"RemoveAtFront", "abcd", "bcd", 1, 0, 0, 0, 1},
    {"RemoveInMiddle", "abcd", "abd", 1, 0, 0, 0, 1},
    {"RemoveAtEnd", "abcd", "abc", 1, 0, 0, 0, 1},
    {"RemoveRunAndApart", "abcdefg", "adg", 4, 0, 0, 0, 2},
    {"MoveForward", "abcde", "bcdea", 0, 1, 0, 0, 1},
    {"MoveBackward", "abcde", "eabcd", 0, 1, 0, 0, 1},
    {"MoveInside", "abcde", "adbce", 0, 1, 0, 0, 1},
    {"MoveBlockForward", "abcdef", "cdefab", 0, 2, 0, 0, 1},
    {"MoveBlockBackward", "abcdef", "efabcd", 0, 2, 0, 0, 1},
    {"Swap", "abcd", "adcb", 0, 2, 0, 0, 2},
    {"Change", "abcd", "abCd", 0, 0, 0, 1, 1},
    {"ChangeApart", "abcd", "AbcD", 0, 0, 0, 2, 2},
    {"AllChanged", "abcd", "ABCD", 0, 0, 0, 4, 1},
    {"Reverse", "abcdef", "fedcba", 0, 5, 0, 0, 5},
    {"MovedAndChanged", "abcde", "Ebcda", 0, 2, 0, 1, 3},
    {"EverythingAtOnce", "abcdefg", "xgBdyea", 2, 2, 2, 1, 7},
    {"RepeatedIdsUnchanged", "abab", "abab", 0, 0, 0, 0, 0},
    {"RepeatedIdChanged", "abab", "abAb", 0, 0, 0, 1, 1},
    {"RepeatedIdMoved", "aab", "aba", 0, 1, 0, 0, 1},
    // The occurrences match in order, whatever their values: both rows change, none moves.
    {"RepeatedIdsReordered", "aAb", "Aab", 0, 0, 0, 2, 1},
    {"RepeatedIdRemoved", "abab", "bab", 1, 1, 0, 0, 2},
    {"RepeatedIdInserted", "ab", "abaa", 0, 0, 2, 0, 1},
    // The rows still in place in front are matched apart from the others: the second "a" still
    // matches the second.
    {"RepeatedIdBehindTheSameFront", "abab", "aabb", 0, 1, 0, 0, 1},
    {"RepeatedIdMovedBehindTheSameFront", "abca", "acAb", 0, 1, 0, 1, 2},
};

void PrintTo(const DiffCase &diffCase, std::ostream *out)
{
    *out << diffCase.before << " -> " << diffCase.after;
}

class KeyedDiffTableTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(KeyedDiffTableTest, ScriptTurnsOldIntoNewWithTheExpectedSteps)
{
    const DiffCase &diffCase = GetParam();
    const Rows before = rowsOf(diffCase.before);
    const Rows after = rowsOf(diffCase.after);
    const KeyedDiff script = diffOf(before, after);

    expectWellFormed(before, after, script);
    EXPECT_EQ(rowsIn(script.removals), diffCase.removed);
    EXPECT_EQ(rowsIn(script.moves), diffCase.moved);
    EXPECT_EQ(rowsIn(script.insertions), diffCase.inserted);
    EXPECT_EQ(rowsIn(script.changes), diffCase.changed);
    const auto steps = script.removals.size() + script.moves.size() + script.insertions.size() + script.changes.size();
    EXPECT_EQ(static_cast<int>(steps), diffCase.steps);
    EXPECT_EQ(script.isEmpty(), steps == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyedDiffTableTest, ::testing::ValuesIn(kDiffCases),
                         [](const ::testing::TestParamInfo<DiffCase> &caseInfo) {
                             return std::string(caseInfo.param.name);
                         });

TEST(KeyedDiffTest, OneRowFromTheEndToTheFrontIsOneMove)
{
    Rows before;
    for (char row = 'a'; row <= 'z'; ++row)
        before.push_back(row);
    Rows after = before;
    std::rotate(after.begin(), after.end() - 1, after.end());

    const KeyedDiff script = diffOf(before, after);
    EXPECT_TRUE(script.removals.empty());
    EXPECT_TRUE(script.insertions.empty());
    EXPECT_TRUE(script.changes.empty());
    ASSERT_EQ(script.moves.size(), 1u);
    EXPECT_EQ(script.moves[0], (KeyedDiff::Move{25, 1, 0}));
    EXPECT_EQ(script.moves[0].destination(), 0);
}

TEST(KeyedDiffTest, TheDestinationOfAForwardMoveCountsTheRowsBeforeTheMove)
{
    const KeyedDiff script = diffOf(rowsOf("abcdef"), rowsOf("cdefab"));
    ASSERT_EQ(script.moves.size(), 1u);
    EXPECT_EQ(script.moves[0], (KeyedDiff::Move{0, 2, 4}));
    EXPECT_EQ(script.moves[0].destination(), 6);
}

TEST(KeyedDiffTest, EqualityCanBeGiven)
{
    // Rows compared on their key only: a change of case is no change.
    const auto sameKey = [](char left, char right) { return rowKey(left) == rowKey(right); };
    const KeyedDiff script = Platform::keyedDiff(rowsOf("abcd"), rowsOf("aBCd"), rowKey, sameKey);
    EXPECT_TRUE(script.isEmpty());
}

TEST(KeyedDiffTest, RandomPairsAreTurnedIntoEachOther)
{
    std::mt19937 random(20261216);
    const auto below = [&random](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
    // Few keys, so that ids repeat; both cases, so that values change.
    const auto randomRow = [&below] {
        const char key = static_cast<char>('a' + below(12));
        return below(4) == 0 ? static_cast<char>(std::toupper(key)) : key;
    };
    for (int round = 0; round < 400; ++round) {
        Rows before(static_cast<std::size_t>(below(24)));
        std::generate(before.begin(), before.end(), randomRow);
        Rows after;
        if (round % 4 == 0) {
            // Unrelated lists.
            after.resize(static_cast<std::size_t>(below(24)));
            std::generate(after.begin(), after.end(), randomRow);
        } else {
            // A few edits of the old list, as an update usually brings.
            after = before;
            for (int edit = below(5); edit > 0; --edit) {
                const auto size = static_cast<int>(after.size());
                switch (below(4)) {
                case 0:
                    after.insert(after.begin() + below(size + 1), randomRow());
                    break;
                case 1:
                    if (size > 0)
                        after.erase(after.begin() + below(size));
                    break;
                case 2:
                    if (size > 1) {
                        const char row = after[static_cast<std::size_t>(below(size))];
                        after.erase(std::find(after.begin(), after.end(), row));
                        after.insert(after.begin() + below(size), row);
                    }
                    break;
                default:
                    if (size > 0) {
                        char &row = after[static_cast<std::size_t>(below(size))];
                        row = std::isupper(static_cast<unsigned char>(row))
                                  ? static_cast<char>(std::tolower(static_cast<unsigned char>(row)))
                                  : static_cast<char>(std::toupper(static_cast<unsigned char>(row)));
                    }
                    break;
                }
            }
        }
        expectWellFormed(before, after, diffOf(before, after));
        if (::testing::Test::HasFailure())
            FAIL() << "round " << round;
    }
}

TEST(KeyedDiffTest, WorksOnQtListsWithTextKeys)
{
    struct Row {
        QString id;
        int value;
        bool operator==(const Row &) const = default;
    };
    const QList<Row> before{{"x", 1}, {"y", 2}, {"z", 3}};
    const QList<Row> after{{"z", 3}, {"w", 0}, {"x", 5}};
    const KeyedDiff script = Platform::keyedDiff(before, after, &Row::id);
    EXPECT_EQ(Platform::applyKeyedDiff(before, script, after), after);
    EXPECT_EQ(rowsIn(script.removals), 1);
    EXPECT_EQ(rowsIn(script.moves), 1);
    EXPECT_EQ(rowsIn(script.insertions), 1);
    EXPECT_EQ(rowsIn(script.changes), 1);
}

} // namespace
