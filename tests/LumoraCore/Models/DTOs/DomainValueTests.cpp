#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/DTOs/NodeConflictInfo.h"

#include <gmock/gmock.h>

#include <QSet>

using namespace Lumora;

TEST(ErrorInfoTest, IdentityIsDbIdButEqualityCoversEveryField)
{
    ErrorInfo a;
    a.dbId = 4;
    a.path = "/x";
    ErrorInfo b = a;
    b.autoResolved = true;
    EXPECT_EQ(a.id(), b.id());
    EXPECT_NE(a, b);
    EXPECT_EQ(QSet<ErrorInfo>({a, b, a}).size(), 2);
}

TEST(NodeConflictInfoTest, StoresTheSecondsAsADoubleUnscaled)
{
    EXPECT_EQ(NodeConflictInfo("Ann", 1, 60).lastModificationDate, 60.0);
    EXPECT_EQ(NodeConflictInfo("Ann", 1, 0).lastModificationDate, 0.0);
    EXPECT_EQ(NodeConflictInfo("Ann", 1, -1).lastModificationDate, -1.0);
}
