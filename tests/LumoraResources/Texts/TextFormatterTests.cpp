/*
 * Checks how text templates are filled and how single values become text. A table of templates,
 * argument lists and expected results runs through one parameterised test, and two plain tests
 * cover count markers and typed values. The table shows %@ taking arguments in order, %% shrinking
 * to one percent sign and other percent sequences coming out unchanged.
 */
#include "QStringPrinting.h"

#include "LumoraResources/Symbols/TextArgument.h"
#include "LumoraResources/Symbols/TextFormatter.h"

#include <gtest/gtest.h>

#include <QLocale>

using Lumora::TextArgument;
using Lumora::TextFormatter;

namespace {

struct FormatCase {
    const char *name;
    QString format;
    QStringList arguments;
    QString expected;
};

// googletest finds this through argument-dependent lookup, so it must stay in the namespace of
// FormatCase. A failure then shows the case name instead of a dump of bytes.
void PrintTo(const FormatCase &c, std::ostream *out)
{
    *out << c.name;
}

class TextFormatterTable : public testing::TestWithParam<FormatCase> {};

TEST_P(TextFormatterTable, FillsPlaceholdersInOnePass)
{
    const FormatCase &c = GetParam();
    EXPECT_EQ(TextFormatter::format(c.format, c.arguments), c.expected);
}

// Inserted text is not scanned again: "%@ of %@" with the arguments %@ and 10 gives "%@ of 10",
// while repeated replacement would put 10 into the first argument. The lambda at the end makes
// test names from the case names, so these must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFormatterTable,
    testing::Values(FormatCase{"InOrder", "Hello %@, %@", {"Ann", "all synced"}, "Hello Ann, all synced"},
                    FormatCase{"ArgumentHoldingPlaceholderStaysLiteral", "%@ of %@", {"%@", "10"}, "%@ of 10"},
                    FormatCase{"ArgumentHoldingQtMarkerStaysLiteral", "Rename %@", {"%1 and %2"}, "Rename %1 and %2"},
                    FormatCase{"DoublePercentIsOnePercent", "100%% done, %@%%", {"50"}, "100% done, 50%"},
                    FormatCase{"MissingArgumentLeavesPlaceholder", "%@ on %@ used", {"3 GB"}, "3 GB on %@ used"},
                    FormatCase{"NoArgumentsAtAll", "Version %@", {}, "Version %@"},
                    FormatCase{"ExtraArgumentsIgnored", "Quit %@", {"Files", "more"}, "Quit Files"},
                    FormatCase{"EmptyArgumentLeavesNothing", "%@ name too long", {""}, " name too long"},
                    FormatCase{"OtherSequencesCopied", "%d %1 %#@value@ 5%", {"x"}, "%d %1 %#@value@ 5%"},
                    FormatCase{"TrailingPercent", "50%", {}, "50%"},
                    FormatCase{"NonAsciiKept",
                               "Version %@ \u00b7 You are using %@",
                               {"2.0", "1.9"},
                               "Version 2.0 \u00b7 You are using 1.9"}),
    [](const testing::TestParamInfo<FormatCase> &paramInfo) { return paramInfo.param.name; });

TEST(TextFormatter, CountFillsEveryCountMarker)
{
    EXPECT_EQ(TextFormatter::formatCount(u"%n of %n rules, 100%%", 3), "3 of 3 rules, 100%");
    EXPECT_EQ(TextFormatter::formatCount(u"Remove %@ %n", 2), "Remove %@ 2");
    // This count does not fit in 32 bits, so a narrower integer on the way would change the
    // digits.
    EXPECT_EQ(TextFormatter::formatCount(u"%n", 12345678901LL), "12345678901");
}

TEST(TextArgument, DescribesValuesPlainlyInEveryLocale)
{
    const QLocale previous;
    // German groups digits with dots and writes a decimal comma, so text that followed the default
    // locale would read "1.234" and "2,5" below.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(TextArgument(1234).text(), "1234");
    EXPECT_EQ(TextArgument(-1234567LL).text(), "-1234567");
    EXPECT_EQ(TextArgument(quint64(18446744073709551615ULL)).text(), "18446744073709551615");
    EXPECT_EQ(TextArgument(short(7)).text(), "7");
    EXPECT_EQ(TextArgument(2.5).text(), "2.5");
    EXPECT_EQ(TextArgument("caf\xc3\xa9").text(), QString::fromUtf8("caf\xc3\xa9"));
    EXPECT_EQ(TextArgument(QStringLiteral("/Users/a b")).text(), "/Users/a b");
    EXPECT_EQ(TextArgument(u"folder").text(), "folder");
    // The default locale belongs to the whole process; left German, it would leak into tests that
    // run later.
    QLocale::setDefault(previous);
}

} // namespace
