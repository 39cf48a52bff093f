/*
 * Table-driven checks of a colour's conversions from text, to text and from floating-point
 * components. Parsing returns an optional, so a row without a colour means the text must be
 * refused. The formatting test feeds its output back into the parser, which ties the two
 * directions together.
 */
#include "LumoraCore/Models/DTOs/HexColor.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Lumora;

struct HexCase {
    QString text;
    std::optional<HexColor> color;
};

// GoogleTest picks this overload up by argument lookup; the quotes make leading and trailing white
// space visible in a failure message.
void PrintTo(const HexCase &c, std::ostream *out)
{
    *out << '"' << c.text.toStdString() << '"';
}

class HexColorParseTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexColorParseTest, ReadsSixHexDigitsWithAnOptionalNumberSign)
{
    EXPECT_EQ(HexColor::fromHex(GetParam().text), GetParam().color);
}

// White space is dropped at both ends, Unicode spaces included, but not inside. "+fffff", "-00000"
// and "0x1a2b" are six characters long and could pass a length check followed by a lenient number
// parser, so the digits themselves must be checked. Full-width digits are refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, HexColorParseTest,
    ::testing::Values(HexCase{"#1A2b3C", HexColor{0x1a, 0x2b, 0x3c}}, HexCase{"1a2b3c", HexColor{0x1a, 0x2b, 0x3c}},
                      HexCase{"  #0A0b0C \n", HexColor{10, 11, 12}}, HexCase{"\t#ffffff\r\n", HexColor{255, 255, 255}},
                      HexCase{QString::fromUtf8("\u2003#000000\u2028"), HexColor{0, 0, 0}},
                      HexCase{"123456", HexColor{18, 52, 86}}, HexCase{"#12345", {}}, HexCase{"#1234567", {}},
                      HexCase{"##1a2b3c", {}}, HexCase{"#1a2b3g", {}}, HexCase{"0x1a2b", {}}, HexCase{"", {}},
                      HexCase{"#", {}}, HexCase{"#1a 2b3", {}}, HexCase{"+fffff", {}}, HexCase{"-00000", {}},
                      HexCase{"#+fffff", {}}, HexCase{QString::fromUtf8("#１２３４５６"), {}}));

TEST(HexColorTest, DescriptionIsLowerCaseAndReadsBack)
{
    EXPECT_EQ((HexColor{255, 136, 0}).description(), "#ff8800");
    EXPECT_EQ((HexColor{10, 11, 12}).description(), "#0a0b0c");
    for (const HexColor color : {HexColor{0, 0, 0}, HexColor{255, 255, 255}, HexColor{1, 128, 254}})
        EXPECT_EQ(HexColor::fromHex(color.description()), color);
}

struct ComponentCase {
    double component;
    quint8 value;
};

void PrintTo(const ComponentCase &c, std::ostream *out)
{
    *out << c.component;
}

class HexColorComponentTest : public ::testing::TestWithParam<ComponentCase> {};

TEST_P(HexColorComponentTest, RoundsHalfAwayFromZeroAndClamps)
{
    const double c = GetParam().component;
    const HexColor color = HexColor::fromComponents(c, c, c);
    // The inner parentheses keep the preprocessor from splitting the braced list at its commas
    // into extra macro arguments.
    EXPECT_EQ(color, (HexColor{GetParam().value, GetParam().value, GetParam().value}));
}

// Scaling is by 255: 0.5 gives 127.5 and rounds to 128, 0.2 gives 51, and 1.5 clamps to 255. NaN
// has no order, so clamping alone would not settle it; it must come out as 0.
INSTANTIATE_TEST_SUITE_P(Cases, HexColorComponentTest,
                         ::testing::Values(ComponentCase{1.0, 255}, ComponentCase{0.5, 128}, ComponentCase{0.0, 0},
                                           ComponentCase{0.2, 51}, ComponentCase{1.5, 255}, ComponentCase{-0.3, 0},
                                           ComponentCase{std::numeric_limits<double>::infinity(), 255},
                                           ComponentCase{-std::numeric_limits<double>::infinity(), 0},
                                           ComponentCase{std::numeric_limits<double>::quiet_NaN(), 0}));
