#include "Platform/Async/ThreadAffinity.h"
#include "Platform/Collections/LocalShared.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>

using Platform::LocalShared;

namespace {

// Counts how often a value is destroyed, so that a handle dropping it twice or never shows.
struct Tracked {
    int value = 0;
    int *destroyed = nullptr;
    Tracked(int v, int *d) : value(v), destroyed(d) {}
    Tracked(const Tracked &) = delete;
    ~Tracked() { ++*destroyed; }
};

TEST(LocalSharedTest, TheLastHandleDestroysTheValueOnce)
{
    int destroyed = 0;
    {
        auto first = LocalShared<Tracked>::make(7, &destroyed);
        LocalShared<Tracked> copy = first;
        LocalShared<Tracked> assigned;
        assigned = copy;
        EXPECT_EQ(first.useCount(), 3u);
        EXPECT_TRUE(assigned == first);
        EXPECT_EQ(assigned->value, 7);

        LocalShared<Tracked> moved = std::move(copy);
        EXPECT_FALSE(copy);
        EXPECT_EQ(copy.useCount(), 0u);
        EXPECT_EQ(first.useCount(), 3u);

        // Assigned to itself, through a reference the compiler cannot see through.
        LocalShared<Tracked> &same = moved;
        moved = same;
        EXPECT_EQ(moved->value, 7);
        EXPECT_EQ(first.useCount(), 3u);

        first.reset();
        assigned = LocalShared<Tracked>();
        EXPECT_EQ(destroyed, 0);
        EXPECT_EQ(moved.useCount(), 1u);
    }
    EXPECT_EQ(destroyed, 1);
}

TEST(LocalSharedTest, DistinctValuesAreNotEqualHandles)
{
    int destroyed = 0;
    {
        const auto a = LocalShared<Tracked>::make(1, &destroyed);
        const auto b = LocalShared<Tracked>::make(1, &destroyed);
        EXPECT_FALSE(a == b);
        EXPECT_TRUE(LocalShared<Tracked>() == LocalShared<Tracked>());
    }
    EXPECT_EQ(destroyed, 2);
}

using LocalSharedDeathTest = ::testing::Test;

// The count is not atomic: a copy on another thread would race the GUI thread's.
TEST_F(LocalSharedDeathTest, AHandleCopiedOnAnotherThreadIsStopped)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the assertion is compiled into debug builds only";
#else
    const auto handle = LocalShared<int>::make(3);
    EXPECT_DEATH(std::thread([&handle] { LocalShared<int> copy = handle; }).join(),
                 std::string(Platform::kOffGuiThreadMessage));
#endif
}

} // namespace
