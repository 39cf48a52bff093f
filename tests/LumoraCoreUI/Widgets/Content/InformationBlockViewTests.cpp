#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "support/EnglishTexts.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(InformationBlockViewTest, PlainStringsAreShownLiterallyAndStyledTextKeepsItsStyling)
{
    LumoraTest::EnglishTexts texts;
    InformationBlockView plain(std::nullopt, QStringLiteral("**3** <b>errors</b>"), QStringLiteral("[see] & fix"),
                               std::nullopt, nullptr, texts.texts, nullptr);
    EXPECT_EQ(plain.content()->titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(plain.content()->titleLabel()->text(), QStringLiteral("**3** <b>errors</b>"));
    EXPECT_EQ(plain.content()->subtitleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(plain.content()->subtitleLabel()->text(), QStringLiteral("[see] & fix"));
    // No icon, no buttons: nothing is reserved for them.
    EXPECT_EQ(plain.content()->iconBadge(), nullptr);
    EXPECT_EQ(plain.content()->actionButton(), nullptr);
    EXPECT_EQ(plain.content()->closeButton(), nullptr);

    const StyledText title = StyledText().emphasis(QStringLiteral("3")).text(QStringLiteral(" errors <x>"));
    InformationBlockView styled(std::nullopt, title, StyledText().text(QStringLiteral("sub")), std::nullopt, nullptr,
                                texts.texts, nullptr);
    EXPECT_EQ(styled.content()->titleLabel()->textFormat(), Qt::RichText);
    EXPECT_EQ(styled.content()->titleLabel()->text(), title.html());
}

TEST(InformationBlockViewTest, TheCallToActionStandsAboveTheCloseButtonAndEachRunsItsClosure)
{
    LumoraTest::EnglishTexts texts;
    int actions = 0;
    int dismissals = 0;
    InformationBlockContentView block(
        SystemSymbols::image(SystemSymbols::infoCircle), QStringLiteral("Title"), QStringLiteral("Subtitle"),
        InformationBlockButton{QStringLiteral("See errors"), [&actions] { ++actions; }},
        [&dismissals] { ++dismissals; }, texts.texts, nullptr);
    ASSERT_NE(block.iconBadge(), nullptr);
    EXPECT_EQ(block.iconBadge()->size(), QSize(24, 24));
    ASSERT_NE(block.actionButton(), nullptr);
    ASSERT_NE(block.closeButton(), nullptr);
    EXPECT_EQ(block.actionButton()->text(), QStringLiteral("See errors"));
    EXPECT_EQ(block.closeButton()->text(), QStringLiteral("Close"));
    block.resize(200, 200);
    block.show();
    EXPECT_LT(block.actionButton()->y(), block.closeButton()->y());
    block.actionButton()->click();
    block.closeButton()->click();
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(dismissals, 1);
}
