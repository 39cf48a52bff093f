/*
 * Checks how inline Markdown becomes styled text, and how a redacted label and a user-and-drive
 * picture are painted. The Markdown cases run from a table that pairs each input with its HTML or
 * with a refusal. The painting tests render onto a white image and probe single pixels, so white
 * means that nothing was drawn there.
 */
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Content/UserAndDriveView.h"
#include "LumoraCoreUI/Widgets/Labels/MarkdownStyledText.h"
#include "LumoraCoreUI/Widgets/Labels/RedactedPlaceholder.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace Lumora;

namespace {

// One row of the table: the source text and the HTML it must give.
struct MarkdownCase {
    const char *markdown;
    std::optional<QString> html; // none: the text cannot be read
};

TEST(MarkdownStyledText, InlineMarkersLinksAndEscapes)
{
    // Single and double markers both give bold, while a marker with spaces around it or inside a
    // word stays literal. Raw HTML is escaped. A link with a script scheme or without a host makes
    // the whole text unreadable, not just the link.
    const MarkdownCase cases[] = {
        {"**3** sync errors", QStringLiteral("<b>3</b> sync errors")},
        {"_one_ and *two*", QStringLiteral("<b>one</b> and <b>two</b>")},
        {"a * b and c_d", QStringLiteral("a * b and c_d")},
        {"\\*not\\* emphasised", QStringLiteral("*not* emphasised")},
        {"<i>kept</i> & escaped", QStringLiteral("&lt;i&gt;kept&lt;/i&gt; &amp; escaped")},
        {"see [the list](https://app.example/errors)", QStringLiteral("see <a href=\"#link-0\">the list</a>")},
        {"see [the list](javascript:alert(1))", std::nullopt},
        {"[no host](https:///x)", std::nullopt},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.markdown);
        const auto styled = styledTextFromMarkdown(QString::fromUtf8(entry.markdown));
        // Fatal, so that the optional HTML is not dereferenced when just one side has a value.
        ASSERT_EQ(styled.has_value(), entry.html.has_value());
        if (styled) {
            EXPECT_EQ(styled->html(), *entry.html);
        }
    }
    const auto linked = styledTextFromMarkdown(QStringLiteral("[x](https://app.example/errors)"));
    ASSERT_TRUE(linked);
    // QList::value returns a default link when the list is empty, so a missing link fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(linked->links().value(0).url, QUrl(QStringLiteral("https://app.example/errors")));
}

// Draws the widget and its children without the window background, which would otherwise cover the
// white that the pixel checks rely on. The image takes the widget's current size, so resize the
// widget first.
QImage renderedWidget(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(RedactableLabel, DrawsOneBarPerLineInsteadOfText)
{
    RedactableLabel label(nullptr);
    label.setText(QStringLiteral("A line of text"));
    // The height of 40 puts the middle at row 20, and 300 is much wider than the text, which
    // leaves room after the bar.
    label.resize(300, 40);
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label.setRedacted(true);
    const QImage image = renderedWidget(label);
    // The bar starts at the left edge, at mid-height, and ends before the label does.
    EXPECT_NE(image.pixel(1, 20), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(295, 20), qRgb(255, 255, 255));
    // Nothing is drawn above the bar.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));

    label.setRedacted(false);
    EXPECT_FALSE(label.isRedacted());
}

TEST(UserAndDriveView, MeasuresFiftyTwoAndTakesTheDefaultDriveColour)
{
    UserAndDriveView view(std::nullopt, std::nullopt, nullptr);
    EXPECT_EQ(view.sizeHint(), QSize(52, 52));
    EXPECT_EQ(view.badgeColor(), asColor(ColorToken::driveDefaultColor).resolved(Appearance::light));
    // A colour set later has to replace the default one.
    view.setDriveColor(QColor(0, 128, 255));
    EXPECT_EQ(view.badgeColor(), QColor(0, 128, 255));

    // At 52 × 52 the centre probed below is (26, 26).
    view.resize(view.sizeHint());
    const QImage image = renderedWidget(view);
    // Without a picture the circle is filled with the tertiary surface.
    EXPECT_EQ(QColor(image.pixel(26, 26)), asColor(ColorToken::surfaceTertiary).resolved(Appearance::light));
    // The corner outside the circle and the badge stays empty.
    EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
}

} // namespace
