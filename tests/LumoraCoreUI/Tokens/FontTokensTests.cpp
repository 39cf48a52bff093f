/*
 * Compares the font tokens with one another and with preferredFont, so the checks hold whatever
 * font the desktop uses. Sizes are tested as proportions of the body size, and weights by name.
 */
#include "LumoraCoreUI/Tokens/FontTokens.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(FontTokensTest, EmphasizedMeansSemiboldAtTheStylesOwnSize)
{
    EXPECT_EQ(SystemFont::Tokens::bodyEmphasized().pointSizeF(), SystemFont::Tokens::body().pointSizeF());
    EXPECT_EQ(SystemFont::Tokens::bodyEmphasized().weight(), QFont::DemiBold);
    EXPECT_EQ(SystemFont::Tokens::body().weight(), preferredFont(TextStyle::body).weight());

    const QFont largeTitle = SystemFont::Tokens::largeTitleEmphasized();
    EXPECT_EQ(largeTitle.pointSizeF(), preferredFont(TextStyle::largeTitle).pointSizeF());
    EXPECT_EQ(largeTitle.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    EXPECT_EQ(largeTitle.weight(), SystemFont::Weight::emphasized);

    // Compares whole fonts, so emphasis may change the weight and nothing else, such as family or
    // size.
    EXPECT_EQ(Font::Tokens::subheadlineEmphasized(), [] {
        QFont font = preferredFont(TextStyle::subheadline);
        font.setWeight(Font::Weight::emphasized);
        return font;
    }());
    EXPECT_EQ(Font::Tokens::title2Emphasized().pointSizeF(), Font::Tokens::title2().pointSizeF());
    EXPECT_EQ(Font::Tokens::title2().weight(), QFont::Normal);
}

TEST(FontTokensTest, StylesKeepTheirProportionToTheApplicationFont)
{
    const qreal body = preferredFont(TextStyle::body).pointSizeF();
    // A font sized in pixels reports a point size of -1, which would make the proportions below
    // meaningless.
    ASSERT_GT(body, 0);
    // The scale is written for a body of 13. With a body of 10 the large title is 20 and the
    // subheadline about 8.46.
    EXPECT_DOUBLE_EQ(preferredFont(TextStyle::largeTitle).pointSizeF(), body * 26 / 13);
    EXPECT_DOUBLE_EQ(preferredFont(TextStyle::subheadline).pointSizeF(), body * 11 / 13);
    EXPECT_EQ(preferredFont(TextStyle::headline).pointSizeF(), body);
    EXPECT_EQ(preferredFont(TextStyle::headline).weight(), QFont::Bold);
    // Larger styles are larger: the scale is ordered.
    const TextStyle order[] = {TextStyle::largeTitle, TextStyle::title1,  TextStyle::title2,     TextStyle::title3,
                               TextStyle::body,       TextStyle::callout, TextStyle::subheadline};
    // Headline is missing from the list because it equals body in size and would fail this strict
    // comparison.
    for (std::size_t i = 1; i < std::size(order); ++i)
        EXPECT_GT(preferredFont(order[i - 1]).pointSizeF(), preferredFont(order[i]).pointSizeF());
}
