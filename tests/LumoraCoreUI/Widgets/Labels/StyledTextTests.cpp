/*
 * Checks text assembled from plain, emphasised and linked pieces, and the label that shows it. The
 * markup names a link by its position, such as "#link-0", while the URL stays in a separate list.
 * An activated anchor is therefore looked up in that list before anything reaches the opener, and
 * an unknown anchor opens nothing.
 */
#include "LumoraCoreUI/Widgets/Labels/StyledText.h"
#include "LumoraCoreUI/Widgets/Labels/StyledTextLabel.h"
#include "support/RecordingURLOpener.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// Its ampersand and quotes would need escaping inside markup; as link data they must come back
// unchanged.
const QUrl kGuide(QStringLiteral("https://example.invalid/guide?a=1&b=\"2\""));
const QUrl kSettings(QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_AllFiles"));

// What a reader sees of the markup.
QString rendered(const QString &html)
{
    // Qt's own rich text parser reads the markup, so the result is what a label would show and not
    // a second escaping routine.
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

TEST(StyledTextTest, EveryPieceIsEscaped)
{
    // Mixes a tag, quotes and an entity that is already escaped. The entity must be escaped again,
    // to "&amp;amp;", or the reader would see "&" instead of the "&amp;" that was passed in.
    const QString hostile = QStringLiteral("<a href=\"javascript:x\">&amp;</a> \"q\" <b>");
    struct Case {
        const char *name;
        std::function<void(StyledText &)> add;
        const char *markup;
    };
    const Case cases[] = {
        {"text", [&](StyledText &text) { text.text(hostile); }, ""},
        {"emphasis", [&](StyledText &text) { text.emphasis(hostile); }, "<b>"},
        {"link", [&](StyledText &text) { text.link(hostile, kGuide); }, "<a href=\"#link-0\">"},
    };
    const QString escaped =
        QStringLiteral("&lt;a href=&quot;javascript:x&quot;&gt;&amp;amp;&lt;/a&gt; &quot;q&quot; &lt;b&gt;");
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A fresh text for each case, so that the link is again number 0.
        StyledText text;

        testCase.add(text);

        // Compares the start only, because emphasis and links add a closing tag after the escaped
        // text.
        EXPECT_TRUE(text.html().startsWith(QString::fromLatin1(testCase.markup) + escaped))
            << text.html().toStdString();
        // An unescaped quote after "javascript:x" would mean that the caller's text could end an
        // attribute.
        EXPECT_FALSE(text.html().contains(QStringLiteral("javascript:x\"")));
        EXPECT_EQ(rendered(text.html()), hostile);
        EXPECT_EQ(text.plainText(), hostile);
    }
}

TEST(StyledTextTest, LinksAreKeptAsDataAndNamedByPosition)
{
    StyledText text;
    // Each call returns the text itself, so pieces can be chained and keep the order of the calls.
    text.text(QStringLiteral("Open ")).link(QStringLiteral("the guide"), kGuide).text(QStringLiteral(" or "));
    text.emphasis(QStringLiteral("Settings")).text(QStringLiteral(": ")).link(QStringLiteral("Privacy"), kSettings);

    EXPECT_EQ(text.links(),
              (QList<StyledLink>{{QStringLiteral("the guide"), kGuide}, {QStringLiteral("Privacy"), kSettings}}));
    EXPECT_EQ(text.html(), QStringLiteral("Open <a href=\"#link-0\">the guide</a> or <b>Settings</b>: "
                                          "<a href=\"#link-1\">Privacy</a>"));
    EXPECT_EQ(text.plainText(), QStringLiteral("Open the guide or Settings: Privacy"));
    EXPECT_EQ(text.urlForAnchor(QStringLiteral("#link-0")), kGuide);
    EXPECT_EQ(text.urlForAnchor(QStringLiteral("#link-1")), kSettings);
    // Two links exist, so 2 is out of range. The others are not the exact form the markup uses: a
    // negative number, a leading zero, no number, no "#", and a plain URL.
    for (const auto *anchor : {"#link-2", "#link--1", "#link-01", "#link-", "link-0", "https://example.invalid/"})
        EXPECT_EQ(text.urlForAnchor(QString::fromLatin1(anchor)), std::nullopt) << anchor;
}

TEST(StyledTextLabelTest, LinksAreReachableByKeyboardAndOpenThroughTheOpener)
{
    auto opener = std::make_shared<RecordingURLOpener>();
    StyledText text;
    text.text(QStringLiteral("See ")).link(QStringLiteral("the guide"), kGuide);
    StyledTextLabel label(text, opener, nullptr);

    EXPECT_EQ(label.textFormat(), Qt::RichText);
    // If this were on, QLabel would open links itself and not emit linkActivated, so the opener
    // would be bypassed.
    EXPECT_FALSE(label.openExternalLinks());
    EXPECT_TRUE(label.textInteractionFlags().testFlag(Qt::LinksAccessibleByKeyboard));
    EXPECT_TRUE(label.textInteractionFlags().testFlag(Qt::LinksAccessibleByMouse));
    EXPECT_EQ(label.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(label.text(), text.html());
    // The accessible name is the plain text, so assistive tools do not read out tags.
    EXPECT_EQ(label.accessibleName(), QStringLiteral("See the guide"));

    // The signal is emitted by hand in place of a click. Of the three anchors, the first alone
    // names a link this text holds.
    Q_EMIT label.linkActivated(StyledText::anchorFor(0));
    Q_EMIT label.linkActivated(QStringLiteral("#link-7"));
    Q_EMIT label.linkActivated(QStringLiteral("https://elsewhere.invalid/"));

    EXPECT_EQ(opener->opened, QList<QUrl>{kGuide});
}
