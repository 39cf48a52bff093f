/*
 * Builds information blocks with different optional parts and checks which children exist, how
 * their text is interpreted and where they stand. An omitted icon, action or close closure must
 * give a null child, which is what the tests look at. Positions are read only after the block has
 * been resized and shown, since the layout places the children then. Clicks are counted through
 * the closures passed in.
 */
#include "LumoraCoreUI/Widgets/Content/InformationBlockView.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "support/EnglishTexts.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lumora;

// The type of the argument decides: a QString is text to show as it is, while a StyledText brings
// its own markup. Mixing them up would either swallow characters such as < or show tags to the
// user.
TEST(InformationBlockViewTest, PlainStringsAreShownLiterallyAndStyledTextKeepsItsStyling)
{
    // Declared before the blocks, so the texts outlive the views built with them.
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
    // Compared with the title's own html(), so this checks that the label gets the markup
    // unchanged, not what the markup looks like.
    EXPECT_EQ(styled.content()->titleLabel()->text(), title.html());
}

TEST(InformationBlockViewTest, TheCallToActionStandsAboveTheCloseButtonAndEachRunsItsClosure)
{
    LumoraTest::EnglishTexts texts;
    int actions = 0;
    int dismissals = 0;
    // The content view is built directly, without the block around it, as the buttons and their
    // closures belong to it.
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
    // Checked after both clicks, so two closures wired the wrong way round or run together would
    // show as a wrong count only if one ran twice or not at all.
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(dismissals, 1);
}

// The subtitle sits 2 points under the title whatever the trailing part holds, and the call to
// action is prominent without being the window's default (a page shows several blocks).
TEST(InformationBlockViewTest, TheSubtitleStaysUnderTheTitleWhateverTheButtons)
{
    LumoraTest::EnglishTexts texts;
    const struct {
        const char *name;
        bool action;
        bool close;
    } cases[] = {{"no buttons", false, false}, {"action", true, false}, {"action and close", true, true}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        std::optional<InformationBlockButton> action;
        // Its closure is null because the button is never clicked here; only its presence and
        // place matter.
        if (entry.action)
            action = InformationBlockButton{QStringLiteral("Explore the app"), nullptr};
        // An empty std::function means no close button, so the flag chooses between that and a
        // closure that does nothing.
        InformationBlockView block(SystemSymbols::image(SystemSymbols::infoCircle), QStringLiteral("Title"),
                                   QStringLiteral("Subtitle"), action, entry.close ? [] {} : std::function<void()>(),
                                   texts.texts, nullptr);
        block.resize(600, 140);
        block.show();
        const QLabel *title = block.content()->titleLabel();
        const QLabel *subtitle = block.content()->subtitleLabel();
        // y() + height() is the first row below the title. A title at y 10 and 16 high ends at 26,
        // so a subtitle at 28 gives a gap of 2.
        const int gap = subtitle->y() - (title->y() + title->height());
        EXPECT_GE(gap, 2);
        // The small margin above 2 leaves room for rounding but fails if spare height is spread
        // between the two lines.
        EXPECT_LE(gap, 4);
        EXPECT_EQ(title->y(), block.content()->iconBadge()->y());
        // Null in the first case, where the checks on the button are skipped.
        if (QPushButton *button = block.content()->actionButton()) {
            EXPECT_FALSE(button->isDefault());
            // Asks the meta object by name, so the namespace has to be part of the string.
            EXPECT_TRUE(button->inherits("Lumora::BorderedProminentButton"));
        }
    }
}
