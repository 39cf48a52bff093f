#include "LumoraCoreUI/Widgets/Labels/ElidedLabel.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

QString shownText(const QLabel &label)
{
    if (label.textFormat() != Qt::RichText)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

} // namespace

// Where the row gives less room than the text wants, the text is cut with an ellipsis that fits,
// the emphasised piece being what is cut; where there is room it shows whole. The whole text is
// always the label's accessible name and tooltip.
TEST(ElidedLabelTest, CutsWithAnEllipsisWithinItsRoomAndKeepsTheWholeTextAtHand)
{
    const QString path = QStringLiteral("/home/alex/Documents/Work in progress/Clients/2026/Studio archive");
    const QString sentence = QStringLiteral("Location: ") + path;
    for (const bool emphasised : {false, true}) {
        SCOPED_TRACE(emphasised ? "emphasised path" : "plain");
        ElidedLabel label(Qt::ElideMiddle, nullptr);
        label.setFullText(sentence, emphasised ? path : QString());
        label.show();
        EXPECT_EQ(label.accessibleName(), sentence);
        EXPECT_EQ(label.toolTip(), sentence);

        label.resize(label.sizeHint().width() + 10, label.sizeHint().height());
        EXPECT_FALSE(label.isElided());
        EXPECT_EQ(shownText(label), sentence);

        label.resize(160, label.sizeHint().height());
        EXPECT_TRUE(label.isElided());
        const QString shown = shownText(label);
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_LE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(sentence) * 2);
        QLabel drawn;
        drawn.setFont(label.font());
        drawn.setTextFormat(label.textFormat());
        drawn.setText(label.text());
        EXPECT_LE(drawn.sizeHint().width(), label.width() + 1) << shown.toStdString();
        if (emphasised) {
            EXPECT_TRUE(shown.startsWith(QStringLiteral("Location: "))) << shown.toStdString();
        }
        EXPECT_EQ(label.toolTip(), sentence);
    }
}

// Given exactly the width it asks for, whatever fraction of a pixel its text's advance carries,
// the text shows whole; a pixel less cuts it. A whole text given apart from the shown one (a path
// for a shown name) is the tooltip, and the accessible name once the text is cut.
TEST(ElidedLabelTest, ShowsWholeInTheWidthItAsksForAndGivesItsWholeTextWhenCut)
{
    const char *const texts[] = {"Holidays", "archive.zip", "Makefile", "Work in progress", "2026 Studio archive.pdf"};
    for (const char *text : texts) {
        for (const bool emphasised : {false, true}) {
            SCOPED_TRACE(std::string(text) + (emphasised ? " emphasised" : ""));
            const QString name = QString::fromUtf8(text);
            const QString path = QStringLiteral("Pictures/") + name;
            ElidedLabel label(Qt::ElideMiddle, nullptr);
            label.setFullText(name, emphasised ? name.left(4) : QString());
            label.setWholeText(path);
            label.show();
            label.resize(label.sizeHint());
            EXPECT_FALSE(label.isElided()) << shownText(label).toStdString();
            EXPECT_EQ(label.toolTip(), path);
            EXPECT_EQ(label.accessibleName(), name);

            label.resize(label.sizeHint().width() - 1, label.sizeHint().height());
            EXPECT_TRUE(label.isElided());
            EXPECT_EQ(label.toolTip(), path);
            EXPECT_EQ(label.accessibleName(), path);
        }
    }
}
