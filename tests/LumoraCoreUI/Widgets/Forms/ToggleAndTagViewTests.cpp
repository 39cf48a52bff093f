/*
 * Checks a toggle that can carry a helper text, and the size of a tag. The toggle has an
 * information button only when given a helper text; clicking it opens an alert showing that text,
 * which can be dismissed and opened again without writing the toggle's binding. The tag's size is
 * compared with its font's measurements plus a fixed padding.
 */
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraCoreUI/Widgets/Forms/ToggleView.h"
#include "LumoraCoreUI/Widgets/Labels/TagView.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ToggleViewTest, TheHelperTextTitlesTheInformationAlertAndOnlyThen)
{
    bool on = false;
    std::vector<bool> writes;
    // Builds a new binding over the same two locals for each toggle, so both toggles share one
    // value and one log.
    auto binding = [&] {
        return Binding<bool>([&] { return on; },
                             [&](const bool &value) {
                                 on = value;
                                 writes.push_back(value);
                             });
    };
    ToggleView bare(QStringLiteral("Launch at start"), QStringLiteral("Opens with the session"), std::nullopt,
                    binding(), QStringLiteral("About"), nullptr);
    EXPECT_EQ(bare.informationButton(), nullptr);
    EXPECT_EQ(bare.findChild<InformationButton *>(), nullptr);

    ToggleView helped(QStringLiteral("Launch at start"), QStringLiteral("Opens with the session"),
                      QStringLiteral("The engine <starts> too"), binding(), QStringLiteral("About"), nullptr);
    ASSERT_NE(helped.informationButton(), nullptr);
    EXPECT_FALSE(helped.isShowingAlert());
    helped.informationButton()->click();
    ASSERT_TRUE(helped.isShowingAlert());
    EXPECT_EQ(helped.helperAlert()->text(), QStringLiteral("The engine <starts> too"));
    // Plain text keeps the angle brackets on screen; read as rich text, the bracketed word would
    // be taken for markup.
    EXPECT_EQ(helped.helperAlert()->textFormat(), Qt::PlainText);
    EXPECT_EQ(helped.helperAlert()->buttons().size(), 1);
    EXPECT_EQ(helped.helperAlert()->icon(), QMessageBox::Information);
    helped.helperAlert()->accept();
    EXPECT_FALSE(helped.isShowingAlert()) << "dismissing it clears what presents it";
    helped.informationButton()->click();
    EXPECT_TRUE(helped.isShowingAlert());
    EXPECT_TRUE(writes.empty());

    helped.toggle()->click();
    // A single true: opening and closing the alert left no write behind, and the value began as
    // false.
    EXPECT_EQ(writes, std::vector<bool>{true});
    EXPECT_EQ(helped.toggle()->accessibleName(), QStringLiteral("Launch at start"));
}

TEST(TagViewTest, EvenAnEmptyTextKeepsItsPadding)
{
    TagView empty(QString(), nullptr);
    const QFontMetrics metrics(empty.font());
    // An empty text has no advance, so what remains is 8 across and the line height plus 4 down.
    EXPECT_EQ(empty.sizeHint(), QSize(8, metrics.height() + 4));
    TagView word(QStringLiteral("Local"), nullptr);
    EXPECT_EQ(word.sizeHint().width(), QFontMetrics(word.font()).horizontalAdvance(QStringLiteral("Local")) + 8);
}
