/*
 * Checks the engine's numeric enumerations in three respects: the text printed for a number, the
 * JSON form, and equality with hashing. Numbers without a name are legal values throughout: they
 * print as the type's name with the raw value, and they survive decoding and encoding. One table
 * checks chosen numbers around gaps and ends, and a scan over a range then counts the names, so an
 * added or missing name is noticed even where the table has no row for it.
 */
#include "LumoraCore/Models/Engine/ConflictType.h"
#include "LumoraCore/Models/Engine/EngineEnumerations.h"
#include "LumoraCore/Models/Engine/ErrorLevel.h"
#include "LumoraCore/Models/Engine/ExitCause.h"
#include "LumoraCore/Models/Engine/ExitCode.h"
#include "LumoraCore/Models/Engine/NodeType.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/RequestNum.h"
#include "LumoraCore/ServerBridge/XPC/Extensions/SignalNum.h"
#include "LumoraCore/Utils/Json/JsonDocument.h"

#include <gmock/gmock.h>

#include <QSet>

using namespace Lumora;

struct NameCase {
    // A plain function pointer gives the different enumerations one common row type; describeRaw()
    // supplies a matching function for each of them.
    QString (*describe)(qint32);
    qint32 rawValue;
    QString name;
};

template <class E>
QString describeRaw(qint32 rawValue)
{
    // The cast admits numbers that have no enumerator, which is how the fallback text gets tested.
    return description(static_cast<E>(rawValue));
}

void PrintTo(const NameCase &c, std::ostream *out)
{
    *out << c.name.toStdString();
}

class EnumerationNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(EnumerationNameTest, PrintsTheLogNameOrTheRawValueForm)
{
    EXPECT_EQ(GetParam().describe(GetParam().rawValue), GetParam().name);
}

// The rows sit at the borders of the name tables: 17 is the last ExitCode before a gap at 18, 19
// is its end marker, and 20 lies past it. A negative number must reach the fallback too, and not
// be used as a position in a table.
INSTANTIATE_TEST_SUITE_P(
    Names, EnumerationNameTest,
    ::testing::Values(
        NameCase{describeRaw<LMC::ExitCode>, 0, "Ok"}, NameCase{describeRaw<LMC::ExitCode>, 17, "UpdateFailed"},
        NameCase{describeRaw<LMC::ExitCode>, 18, "ExitCode(rawValue: 18)"},
        NameCase{describeRaw<LMC::ExitCode>, 19, "EnumEnd"},
        NameCase{describeRaw<LMC::ExitCode>, 20, "ExitCode(rawValue: 20)"},
        NameCase{describeRaw<LMC::ExitCode>, -1, "ExitCode(rawValue: -1)"},
        NameCase{describeRaw<LMC::ExitCause>, 0, "Unknown"},
        NameCase{describeRaw<LMC::ExitCause>, 6, "SyncDirAccessError"},
        NameCase{describeRaw<LMC::ExitCause>, 7, "ExitCause(rawValue: 7)"},
        NameCase{describeRaw<LMC::ExitCause>, 16, "ExitCause(rawValue: 16)"},
        NameCase{describeRaw<LMC::ExitCause>, 53, "MissingReplyData"},
        NameCase{describeRaw<LMC::ExitCause>, 54, "ExitCause(rawValue: 54)"},
        NameCase{describeRaw<LMC::ExitCause>, 58, "ExitCause(rawValue: 58)"},
        NameCase{describeRaw<LMC::ExitCause>, 59, "EnumEnd"}, NameCase{describeRaw<SignalNum>, 9, "DRIVE_UPDATED"},
        NameCase{describeRaw<SignalNum>, 10, "SignalNum(rawValue: 10)"},
        NameCase{describeRaw<SignalNum>, 25, "SignalNum(rawValue: 25)"},
        NameCase{describeRaw<SignalNum>, 34, "UTILITY_QUIT"}, NameCase{describeRaw<SignalNum>, 35, "EnumEnd"},
        NameCase{describeRaw<RequestNum>, 1, "LOGIN_REQUESTTOKEN"},
        NameCase{describeRaw<RequestNum>, 78, "UPDATER_SKIP_VERSION"}, NameCase{describeRaw<RequestNum>, 79, "EnumEnd"},
        NameCase{describeRaw<RequestNum>, 80, "RequestNum(rawValue: 80)"},
        NameCase{describeRaw<LMC::ConflictType>, 0, "None"},
        NameCase{describeRaw<LMC::ConflictType>, 10, "MoveMoveCycle"},
        NameCase{describeRaw<LMC::ConflictType>, 12, "ConflictType(rawValue: 12)"},
        NameCase{describeRaw<LMC::ErrorLevel>, 2, "SyncPal"},
        NameCase{describeRaw<LMC::ErrorLevel>, 5, "ErrorLevel(rawValue: 5)"},
        NameCase{describeRaw<LMC::NodeType>, 2, "Directory"}, NameCase{describeRaw<LMC::NodeType>, 3, "EnumEnd"},
        NameCase{describeRaw<LMC::NodeType>, -7, "NodeType(rawValue: -7)"},
        NameCase{describeRaw<LMC::SyncStatus>, 5, "SyncStatus(rawValue: 5)"},
        NameCase{describeRaw<LMC::TooManyDeletesUserChoice>, 1, "TooManyDeletesUserChoice(rawValue: 1)"},
        NameCase{describeRaw<MsgType>, 2, "MsgType(rawValue: 2)"}));

// Every number of each table: the named count and the highest number match the engine's lists.
template <class E>
std::pair<int, qint32> namedCountAndLast(qint32 upTo)
{
    int named = 0;
    // Stays at -1 if no number in the range has a name.
    qint32 last = -1;
    for (qint32 raw = 0; raw <= upTo; ++raw) {
        // A name is recognised by the absence of the fallback's text, so end markers count as
        // names.
        if (!description(static_cast<E>(raw)).contains("(rawValue: ")) {
            ++named;
            last = raw;
        }
    }
    return {named, last};
}

TEST(EngineEnumerationTest, NameTablesHaveTheEnginesSizes)
{
    // Both bounds count from 0. RequestNum has no gap, so 0 to 79 gives 80 names. ExitCode names 0
    // to 17 and 19, which makes 19 names with 19 as the last. SignalNum covers 36 numbers but
    // names 34, the gaps being 10 and 25. Adding a name to an enumeration means changing its pair
    // here.
    EXPECT_EQ(namedCountAndLast<RequestNum>(200), std::make_pair(80, 79));
    EXPECT_EQ(namedCountAndLast<SignalNum>(200), std::make_pair(34, 35));
    EXPECT_EQ(namedCountAndLast<LMC::ExitCode>(200), std::make_pair(19, 19));
    EXPECT_EQ(namedCountAndLast<LMC::ExitCause>(200), std::make_pair(53, 59));
    EXPECT_EQ(namedCountAndLast<LMC::ConflictType>(200), std::make_pair(12, 11));
    EXPECT_EQ(namedCountAndLast<LMC::ErrorLevel>(200), std::make_pair(5, 4));
    EXPECT_EQ(namedCountAndLast<LMC::NodeType>(200), std::make_pair(4, 3));
}

TEST(EngineEnumerationTest, CodesAnyInt32AndNothingElse)
{
    EXPECT_EQ(decodeJson<LMC::ExitCause>("-5"), LMC::ExitCause{-5});
    EXPECT_EQ(decodeJson<SignalNum>("25"), SignalNum{25});
    EXPECT_EQ(encodeJson<LMC::ExitCause>(decodeJson<LMC::ExitCause>("57")), "57");
    // The lowest int32 is written as a subtraction because 2147483648 does not fit an int before
    // the minus sign is applied.
    EXPECT_EQ(encodeJson<LMC::SyncStatus>(LMC::SyncStatus{-2147483647 - 1}), "-2147483648");
    // The first two are whole numbers beyond int32, 2147483648 by just one; they must raise an
    // error and not wrap round to a negative code. A number in quotes is not converted either.
    for (const char *bad : {"4294967295", "2147483648", "1.5", "true", "\"3\"", "null"})
        EXPECT_THROW(decodeJson<LMC::ExitCode>(bad), DecodingError) << bad;
}

TEST(EngineEnumerationTest, EqualAndHashedByRawValue)
{
    // DriveAsleep has the raw value 46, so the first two entries are one and the set holds two; 99
    // is stored like a named value.
    const QSet<LMC::ExitCause> causes{LMC::ExitCause::DriveAsleep, LMC::ExitCause{46}, LMC::ExitCause{99}};
    EXPECT_EQ(causes.size(), 2);
    EXPECT_TRUE(causes.contains(LMC::ExitCause{99}));
    // The hash is that of the bare qint32, without anything specific to the type mixed in.
    EXPECT_EQ(qHash(RequestNum::SYNC_STOP), qHash(qint32(14)));
}
