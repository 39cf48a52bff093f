/*
 * Checks that ids count up from a start value, wrap to zero, and may be drawn from one thread
 * only.
 */
#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"

#include "Platform/Async/ThreadAffinity.h"

#include <gmock/gmock.h>

#include <thread>

using namespace Lumora;

TEST(AutoIncrementIDGeneratorTest, CountsFromOneAndWrapsToZeroAfterTheLargestInt32)
{
    AutoIncrementIDGenerator fresh;
    EXPECT_EQ(fresh.nextID(), 1);
    EXPECT_EQ(fresh.nextID(), 2);
    EXPECT_EQ(fresh.nextID(), 3);

    // The argument counts as the last id used, so the first draw gives 2147483647. The next must
    // be 0, as signed overflow is undefined.
    AutoIncrementIDGenerator nearEnd(2147483646);
    EXPECT_EQ(nearEnd.nextID(), 2147483647);
    EXPECT_EQ(nearEnd.nextID(), 0);
    EXPECT_EQ(nearEnd.nextID(), 1);
}

using AutoIncrementIDGeneratorDeathTest = ::testing::Test;

// Ids are unique because one thread draws them all; a second thread would race the counter.
TEST_F(AutoIncrementIDGeneratorDeathTest, ACallerOnAnotherThreadIsStopped)
{
#ifdef QT_NO_DEBUG
    GTEST_SKIP() << "the assertion is compiled into debug builds only";
#else
    AutoIncrementIDGenerator ids;
    EXPECT_DEATH(std::thread([&ids] { ids.nextID(); }).join(),
                 std::string("nextID.* ") + Platform::kOffGuiThreadMessage);
#endif
}
