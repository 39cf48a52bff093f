/*
 * Exercises the alert and link helpers against real Qt widgets. The link cases compare the styled
 * text built from a sentence, a pattern and a URL. The alert cases put up message boxes over a
 * host window, click their buttons or close them, and read back text, parent, modality, icon and
 * button order. Closing and some sizing take effect through posted events, so the tests pump the
 * event queue before they look at the result.
 */
#include "LumoraCoreUI/Tokens/FontTokens.h"
#include "LumoraCoreUI/Widgets/Alerts/AlertBox.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Alerts/OpenFailureAlert.h"
#include "LumoraCoreUI/Widgets/Labels/WithLink.h"
#include "support/EnglishTexts.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Lumora;

// The pattern is matched as literal, case-sensitive text. "." finds nothing in "abc", where a
// regular expression would match the first letter, and "help" does not match "Help". In "a.c abc"
// the first "b" is the sixth character, so the result is "a.c a", the link "b", then "c". Without
// a match the whole text comes back as one unlinked run.
TEST(WithLinkTest, OnlyTheFirstExactOccurrenceOfThePatternIsLinked)
{
    const QUrl url(QStringLiteral("https://example.org/help"));
    struct LinkCase {
        const char *text;
        const char *pattern;
        StyledText expected;
    };
    const std::vector<LinkCase> cases{
        {"Read the help page.", "help",
         StyledText()
             .text(QStringLiteral("Read the "))
             .link(QStringLiteral("help"), url)
             .text(QStringLiteral(" page."))},
        {"help and help", "help", StyledText().link(QStringLiteral("help"), url).text(QStringLiteral(" and help"))},
        {"Read the Help page.", "help", StyledText().text(QStringLiteral("Read the Help page."))},
        {"Nothing to see", "help", StyledText().text(QStringLiteral("Nothing to see"))},
        {"<b>bold</b> help & more", "help",
         StyledText()
             .text(QStringLiteral("<b>bold</b> "))
             .link(QStringLiteral("help"), url)
             .text(QStringLiteral(" & more"))},
        {"a.c abc", "b",
         StyledText().text(QStringLiteral("a.c a")).link(QStringLiteral("b"), url).text(QStringLiteral("c"))},
        {"abc", ".", StyledText().text(QStringLiteral("abc"))},
    };
    for (const LinkCase &linkCase : cases) {
        SCOPED_TRACE(linkCase.text);
        const StyledText result = withLink(QString::fromUtf8(linkCase.text), QString::fromUtf8(linkCase.pattern), url);
        EXPECT_EQ(result, linkCase.expected);
        // Holds with and without a match: cutting the sentence into runs may neither lose nor add
        // a character.
        EXPECT_EQ(result.plainText(), QString::fromUtf8(linkCase.text));
    }
    // The text around the link is escaped, never read as markup.
    const StyledText marked = withLink(QStringLiteral("<b>x</b> help"), QStringLiteral("help"), url);
    EXPECT_FALSE(marked.html().contains(QStringLiteral("<b>")));
    EXPECT_EQ(marked.links().size(), 1);
}

TEST(GenericErrorAlertTest, ShownWhileTheBindingIsTrueAndDismissalWritesFalse)
{
    LumoraTest::EnglishTexts texts;
    QWidget host;
    // Both variables are captured by reference in the binding, so they are declared before the
    // alert and outlive it.
    bool presented = true;
    std::vector<bool> writes;
    GenericErrorAlert alert(Binding<bool>([&] { return presented; },
                                          [&](const bool &value) {
                                              presented = value;
                                              // Each write is recorded, not just the last value,
                                              // so a dismissal that reported twice would show up.
                                              writes.push_back(value);
                                          }),
                            texts.texts, &host);

    // The host is never shown in this test. The alert has to appear from its constructor alone,
    // because the binding already reads true.
    ASSERT_NE(alert.alert(), nullptr);
    EXPECT_TRUE(alert.alert()->isVisible());
    EXPECT_EQ(alert.alert()->text(), QStringLiteral("An unexpected error occurred"));
    EXPECT_EQ(alert.alert()->informativeText(),
              QStringLiteral("Please try again in a few moments.\nIf the problem persists, please contact support."));
    EXPECT_EQ(alert.alert()->buttons().size(), 1);

    alert.alert()->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
    // Compares the whole history: one click gives exactly one write of false. A second write, for
    // instance one from the button and one from the box closing, would make it {false, false} and
    // fail.
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(alert.alert(), nullptr);

    // The binding is a pair of functions over a plain bool, so changing the variable tells nobody.
    // refresh() makes the alert read it again, and a new box must come up after the earlier one
    // was dismissed.
    presented = true;
    alert.refresh();
    ASSERT_NE(alert.alert(), nullptr);
    EXPECT_TRUE(alert.alert()->isVisible());
}

TEST(OpenFailureAlertTest, NamesWhatCouldNotBeOpenedOverTheWindowOrOnItsOwn)
{
    LumoraTest::EnglishTexts texts;
    QWidget host;
    host.show();
    // The raw pointer is used only up to the click on OK; the box may be gone once it has been
    // dismissed.
    AlertBox *overWindow =
        showOpenFailureAlert(QUrl::fromLocalFile(QStringLiteral("/home/me/Sync 5/Docs")), texts.texts, &host);
    EXPECT_EQ(overWindow->parentWidget(), &host);
    EXPECT_EQ(overWindow->windowModality(), Qt::WindowModal);
    EXPECT_TRUE(overWindow->isVisible());
    EXPECT_EQ(overWindow->objectName(), QStringLiteral("openFailureAlert"));
    EXPECT_EQ(overWindow->text(), QStringLiteral("An unexpected error occurred"));
    // A local file is named by its plain path, without the file scheme and with the space
    // unescaped. Web addresses, as in the last case below, are shown in full.
    EXPECT_EQ(overWindow->informativeText(), QStringLiteral("Failed to open URL /home/me/Sync 5/Docs"));
    overWindow->button(QMessageBox::Ok)->click();

    // Asked from a sheet that closes next: the alert stays, over the sheet's window.
    auto *sheet = new QDialog(&host);
    sheet->show();
    // A QPointer turns null when its object is destroyed. If the alert went down with the sheet,
    // the assertion below would report that rather than read freed memory.
    QPointer<AlertBox> fromSheet =
        showOpenFailureAlert(QUrl(QStringLiteral("https://example.invalid/")), texts.texts, sheet);
    // Deleting a QObject deletes its children, so the alert survives only if it was parented to
    // the sheet's own parent window and not to the sheet.
    delete sheet;
    QCoreApplication::processEvents();
    ASSERT_FALSE(fromSheet.isNull());
    EXPECT_EQ(fromSheet->parentWidget(), &host);
    EXPECT_TRUE(fromSheet->isVisible());
    fromSheet->button(QMessageBox::Ok)->click();

    // With no parent there is no window to be modal to, and the alert still has to show itself.
    AlertBox *alone = showOpenFailureAlert(QUrl(QStringLiteral("https://example.invalid/help")), texts.texts, nullptr);
    EXPECT_TRUE(alone->isVisible());
    EXPECT_EQ(alone->informativeText(), QStringLiteral("Failed to open URL https://example.invalid/help"));
    alone->button(QMessageBox::Ok)->click();
}

TEST(AlertBoxTest, LooksLikeTheApplicationWhateverTheStyle)
{
    QWidget host;
    host.resize(600, 400);
    host.show();
    for (const AlertBox::Tone tone :
         {AlertBox::Tone::none, AlertBox::Tone::information, AlertBox::Tone::warning, AlertBox::Tone::critical}) {
        SCOPED_TRACE(int(tone));
        auto *alert = new AlertBox(tone, QStringLiteral("Remove the account?"), QStringLiteral("Details."), &host);
        // The buttons are added in a different order from the one expected on screen (Other,
        // Destroy, Cancel, Main), so the position check at the end shows that roles and not
        // insertion order decide the layout.
        QPushButton *other = alert->addAction(QStringLiteral("Other"), AlertBox::Role::other);
        QPushButton *main = alert->addAction(QStringLiteral("Main"), AlertBox::Role::main);
        QPushButton *destructive = alert->addAction(QStringLiteral("Destroy"), AlertBox::Role::destructive);
        QPushButton *cancel = alert->addAction(QStringLiteral("Cancel"), AlertBox::Role::cancel);
        alert->present();
        // Lets the posted show and layout events run, so that the sizes and positions read below
        // are settled.
        QCoreApplication::processEvents();

        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        EXPECT_EQ(alert->parentWidget(), &host);
        // The title in the headline font.
        auto *title = alert->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        // The label is looked up by the object name QMessageBox gives it internally. If Qt renamed
        // it, the search would return null, and the assertion stops the test before the pointer is
        // used.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), QStringLiteral("Remove the account?"));
        EXPECT_EQ(title->font(), Font::Tokens::headline());
        EXPECT_EQ(alert->textFormat(), Qt::PlainText);
        // Our own icon: never the style's bitmap for the tone, and drawn for every tone.
        auto *icon = alert->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
        ASSERT_NE(icon, nullptr);
        const QPixmap drawn = icon->pixmap();
        ASSERT_FALSE(drawn.isNull());
        // Compared in device-independent units: on a screen with a pixel ratio of 2 the pixmap has
        // twice as many pixels per side but still counts as kIconSize.
        EXPECT_EQ(drawn.deviceIndependentSize().toSize(), QSize(AlertBox::kIconSize, AlertBox::kIconSize));
        // The tone none has no standard pixmap to compare with, so only the presence and size of
        // its icon are checked.
        if (tone != AlertBox::Tone::none) {
            const QStyle::StandardPixmap standard = tone == AlertBox::Tone::critical ? QStyle::SP_MessageBoxCritical
                                                    : tone == AlertBox::Tone::warning
                                                        ? QStyle::SP_MessageBoxWarning
                                                        : QStyle::SP_MessageBoxInformation;
            // The style's icon is rendered at the same size as ours, so that a difference in the
            // images comes from the artwork and not from scaling.
            const QImage styleIcon = alert->style()
                                         ->standardIcon(standard, nullptr, alert)
                                         .pixmap(QSize(AlertBox::kIconSize, AlertBox::kIconSize))
                                         .toImage();
            EXPECT_NE(drawn.toImage(), styleIcon);
        }
        // Wide enough for a short sentence on one line.
        EXPECT_GE(alert->width(), AlertBox::kMinimumWidth);
        EXPECT_FALSE(title->wordWrap());
        // A longer sentence widens the alert rather than wrapping.
        alert->setText(QStringLiteral("An error occurred while deleting your account."));
        // Hiding and showing sends the alert through its show-time sizing again, this time with
        // the longer text.
        alert->hide();
        alert->show();
        EXPECT_FALSE(title->wordWrap());
        // horizontalAdvance() is the width of the text on a single line, so the alert must be at
        // least that wide for the title to fit unwrapped.
        EXPECT_GE(alert->width(), title->fontMetrics().horizontalAdvance(title->text()));
        // Other actions on the left, then destructive, Cancel, and the main action on the right.
        std::vector<std::pair<int, QString>> order;
        // A button's own x is relative to its direct parent. Mapping each origin to the alert
        // gives positions that can be compared even if the buttons sit in different containers.
        for (QPushButton *button : {other, main, destructive, cancel})
            order.emplace_back(button->mapTo(alert, QPoint()).x(), button->text());
        // Pairs sort by their first member, here x, so the titles come out from left to right.
        std::sort(order.begin(), order.end());
        QStringList titles;
        for (const auto &entry : order)
            titles << entry.second;
        EXPECT_EQ(titles, (QStringList{"Other", "Destroy", "Cancel", "Main"}));
        alert->close();
        // processEvents() does not carry out deferred deletions, so they are flushed by hand. A
        // closed alert that deletes itself later is then gone before the next tone builds its own
        // under the same host.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(AlertBoxTest, AStandardButtonTakesTheHeightOfTheActionsBesideIt)
{
    QWidget host;
    host.resize(600, 400);
    host.show();
    auto *alert = new AlertBox(AlertBox::Tone::warning, QStringLiteral("Title"), QString(), &host);
    QPushButton *action = alert->addAction(QStringLiteral("Main"), AlertBox::Role::main);
    // setStandardButtons() replaces the whole set, so the current buttons are combined with OK to
    // keep them.
    alert->setStandardButtons(alert->standardButtons() | QMessageBox::Ok);
    alert->present();
    QCoreApplication::processEvents();
    QAbstractButton *ok = alert->button(QMessageBox::Ok);
    ASSERT_NE(ok, nullptr);
    // OK is created by QMessageBox itself while the other button comes from addAction(), so equal
    // heights do not follow from a shared constructor.
    EXPECT_EQ(ok->height(), action->height());
    alert->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
