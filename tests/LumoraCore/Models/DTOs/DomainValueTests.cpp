/*
 * Checks three small value types at their edges: a record whose identity is narrower than its
 * equality, a constructor that keeps seconds as given, and a conversion from seconds to a UTC date
 * that yields an invalid date for input out of range.
 */
#include "LumoraCore/Models/DTOs/ErrorInfo.h"
#include "LumoraCore/Models/DTOs/NodeConflictInfo.h"
#include "LumoraCore/Models/DTOs/SecondsSince1970.h"

#include <gmock/gmock.h>

#include <QSet>

#include <cmath>
#include <limits>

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
    // Hash and equality must agree on the whole record: a and b share an id, yet the set keeps
    // both and drops just the repeated a.
    EXPECT_EQ(QSet<ErrorInfo>({a, b, a}).size(), 2);
}

TEST(NodeConflictInfoTest, StoresTheSecondsAsADoubleUnscaled)
{
    EXPECT_EQ(NodeConflictInfo("Ann", 1, 60).lastModificationDate, 60.0);
    EXPECT_EQ(NodeConflictInfo("Ann", 1, 0).lastModificationDate, 0.0);
    EXPECT_EQ(NodeConflictInfo("Ann", 1, -1).lastModificationDate, -1.0);
}

// Any double may come from the engine; one that no date holds gives no date, never an
// overflowed conversion or a made-up year.
TEST(SecondsSince1970Test, ADateOnlyWithinWhatADateHolds)
{
    struct Row {
        double seconds;
        std::optional<qint64> milliseconds;
    };
    // The limit is qint64 milliseconds, about 9.223e18: 9.2e15 s becomes 9.2e18 ms and fits,
    // 9.3e15 s does not. The -1.0005 row expects -1001, so cutting the fraction off towards zero
    // would fail.
    const Row rows[] = {
        {0, 0},
        {1.25, 1250},
        {-1.0005, -1001},
        {1'700'000'000.123, 1'700'000'000'123},
        {9.2e15, 9'200'000'000'000'000'000},
        {-9.2e15, -9'200'000'000'000'000'000},
        {9.3e15, std::nullopt},
        {-9.3e15, std::nullopt},
        {double(std::numeric_limits<qint64>::max()), std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Row &row : rows) {
        const QDateTime date = dateFromSecondsSince1970(row.seconds);
        EXPECT_EQ(date.isValid(), row.milliseconds.has_value()) << row.seconds;
        if (row.milliseconds) {
            EXPECT_EQ(date.toMSecsSinceEpoch(), *row.milliseconds) << row.seconds;
            EXPECT_EQ(date.timeSpec(), Qt::UTC);
        }
    }
}
