/*
 * Checks the text that the byte-count style produces, from zero to both limits of qint64. A table
 * of cases runs through one parameterized test in US English, and two plain tests then cover a
 * German locale and the size column of the folder tree. The expected texts pin decimal units,
 * rounding that can carry into the next unit, and a number of decimals that depends on the unit.
 * Each call is given its locale, so the results do not hang on the machine's settings.
 */
#include "LumoraCoreUI/Utils/Formatter/FormatStyle.h"
#include "LumoraCoreUI/Widgets/Trees/FolderTree/FileTreeSizeDelegate.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <limits>

using namespace Lumora;

namespace {

struct ByteCountCase {
    const char *name;
    qint64 bytes;
    const char *english;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case name and not
// the raw bytes of the struct.
std::ostream &operator<<(std::ostream &stream, const ByteCountCase &row)
{
    return stream << row.name;
}

class ByteCountEnglishTest : public testing::TestWithParam<ByteCountCase> {};

const QLocale kByteCountEnglish(QLocale::English, QLocale::UnitedStates);

} // namespace

TEST_P(ByteCountEnglishTest, FormatsInTheFileStyle)
{
    EXPECT_EQ(FormatStyle::byteCount().locale(kByteCountEnglish).format(GetParam().bytes),
              QString::fromUtf8(GetParam().english));
}

// The unit is settled after rounding: 999'500 bytes are 999.5 KB, which round to 1000 KB and so
// read "1 MB", while 999'499 stay at 999 KB. In the same way 999.95 MB carries to "1 GB". Halves
// round away from zero, so 1.25 MB gives 1.3 and -1.5 KB gives -2. The smallest qint64 has no
// positive counterpart, so plain negation would overflow on it. The case names become test names,
// so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    ByteCounts, ByteCountEnglishTest,
    testing::Values(ByteCountCase{"ZeroIsSpelledOut", 0, "Zero bytes"}, ByteCountCase{"OneByteIsSingular", 1, "1 byte"},
                    ByteCountCase{"BytesArePlural", 2, "2 bytes"},
                    ByteCountCase{"BytesUpToTheLastBelowAThousand", 999, "999 bytes"},
                    ByteCountCase{"AThousandIsOneKilobyte", 1'000, "1 KB"},
                    ByteCountCase{"KilobytesAreDecimalNotBinary", 1'024, "1 KB"},
                    ByteCountCase{"KilobytesAreWholeRoundedDown", 1'499, "1 KB"},
                    ByteCountCase{"KilobytesAreWholeRoundedHalfUp", 1'500, "2 KB"},
                    ByteCountCase{"KilobytesBelowTheCarry", 999'499, "999 KB"},
                    ByteCountCase{"AThousandRoundedKilobytesAreOneMegabyte", 999'500, "1 MB"},
                    ByteCountCase{"MegabytesHaveOneDecimal", 1'250'000, "1.3 MB"},
                    ByteCountCase{"MegabytesDropATrailingZero", 2'040'000, "2 MB"},
                    ByteCountCase{"MegabytesBelowTheCarry", 999'940'000, "999.9 MB"},
                    ByteCountCase{"AThousandRoundedMegabytesAreOneGigabyte", 999'950'000, "1 GB"},
                    ByteCountCase{"GigabytesHaveTwoDecimals", 1'234'567'890, "1.23 GB"},
                    ByteCountCase{"GigabytesDropTrailingZeros", 1'500'000'000, "1.5 GB"},
                    ByteCountCase{"TerabytesHaveTwoDecimals", 4'005'000'000'000, "4.01 TB"},
                    ByteCountCase{"Petabytes", 7'000'000'000'000'000, "7 PB"},
                    ByteCountCase{"TheLargestCountIsInExabytes", std::numeric_limits<qint64>::max(), "9.22 EB"},
                    ByteCountCase{"NegativeBytesKeepTheirSign", -1'500, "-2 KB"},
                    ByteCountCase{"TheSmallestCountHasNoOverflow", std::numeric_limits<qint64>::min(), "-9.22 EB"}),
    [](const testing::TestParamInfo<ByteCountCase> &row) { return std::string(row.param.name); });

TEST(ByteCountFormatStyleTest, NumbersFollowTheStylesLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // The decimal separator follows the locale, while the unit and the word "bytes" stay the same
    // as in English.
    EXPECT_EQ(FormatStyle::byteCount().locale(german).format(1'234'567'890), QStringLiteral("1,23 GB"));
    EXPECT_EQ(FormatStyle::byteCount().locale(german).format(1'250'000), QStringLiteral("1,3 MB"));
    EXPECT_EQ(FormatStyle::byteCount().locale(german).format(512), QStringLiteral("512 bytes"));
    // The locale takes part in equality, so two styles that print numbers differently do not
    // compare equal.
    EXPECT_FALSE(FormatStyle::byteCount().locale(german) == FormatStyle::byteCount().locale(kByteCountEnglish));
    EXPECT_TRUE(FormatStyle::byteCount().locale(german) == FormatStyle::byteCount().locale(german));
}

TEST(ByteCountFormatStyleTest, TheFolderTreeSizeColumnShowsADashOrTheByteCount)
{
    // An unknown size and a size of zero differ: nullopt gives the dash, while 0 is formatted as a
    // real count.
    EXPECT_EQ(FileTreeSizeDelegate::text(std::nullopt, kByteCountEnglish), QStringLiteral("-"));
    EXPECT_EQ(FileTreeSizeDelegate::text(0, kByteCountEnglish), QStringLiteral("Zero bytes"));
    EXPECT_EQ(FileTreeSizeDelegate::text(1'500'000'000, kByteCountEnglish), QStringLiteral("1.5 GB"));
}
