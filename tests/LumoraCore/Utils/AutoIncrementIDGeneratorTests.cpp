#include "LumoraCore/Utils/AutoIncrementIDGenerator.h"

#include <gmock/gmock.h>

using namespace Lumora;

TEST(AutoIncrementIDGeneratorTest, CountsFromOneAndWrapsToZeroAfterTheLargestInt32)
{
    AutoIncrementIDGenerator fresh;
    EXPECT_EQ(fresh.nextID(), 1);
    EXPECT_EQ(fresh.nextID(), 2);
    EXPECT_EQ(fresh.nextID(), 3);

    AutoIncrementIDGenerator nearEnd(2147483646);
    EXPECT_EQ(nearEnd.nextID(), 2147483647);
    EXPECT_EQ(nearEnd.nextID(), 0);
    EXPECT_EQ(nearEnd.nextID(), 1);
}
