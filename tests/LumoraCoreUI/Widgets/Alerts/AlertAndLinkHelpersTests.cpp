#include "LumoraCoreUI/Widgets/Alerts/ErrorAlert.h"
#include "LumoraCoreUI/Widgets/Alerts/GenericErrorAlert.h"
#include "LumoraCoreUI/Widgets/Labels/WithLink.h"
#include "support/EnglishTexts.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Lumora;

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
        EXPECT_EQ(result.plainText(), QString::fromUtf8(linkCase.text));
    }
    // The text around the link is escaped, never read as markup.
    const StyledText marked = withLink(QStringLiteral("<b>x</b> help"), QStringLiteral("help"), url);
    EXPECT_FALSE(marked.html().contains(QStringLiteral("<b>")));
    EXPECT_EQ(marked.links().size(), 1);
}

namespace {
struct AlertTestError {
    int code;
    friend bool operator==(const AlertTestError &, const AlertTestError &) = default;
};

QString describeAlertTestError(const AlertTestError &error)
{
    return QStringLiteral("Failure %1").arg(error.code);
}
} // namespace

TEST(ErrorAlertTest, TheAlertFollowsChangesOfTheErrorOnly)
{
    QWidget host;
    ErrorAlert<AlertTestError> alert(&host, describeAlertTestError, AlertTestError{1});
    // A value present from the start shows nothing.
    EXPECT_FALSE(alert.isShowingAlert());

    struct ChangeCase {
        std::optional<AlertTestError> next;
        bool dismissFirst;
        bool shows;
        const char *title;
    };
    const std::vector<ChangeCase> cases{
        {AlertTestError{1}, false, false, nullptr},    {std::nullopt, false, false, nullptr},
        {AlertTestError{2}, false, true, "Failure 2"}, {AlertTestError{2}, true, false, nullptr},
        {AlertTestError{3}, false, true, "Failure 3"}, {AlertTestError{4}, true, true, "Failure 4"},
        {std::nullopt, false, false, nullptr},
    };
    int step = 0;
    for (const ChangeCase &change : cases) {
        SCOPED_TRACE(step++);
        if (change.dismissFirst && alert.alert()) {
            alert.alert()->button(QMessageBox::Ok)->click();
            QCoreApplication::processEvents();
            EXPECT_FALSE(alert.isShowingAlert());
            EXPECT_TRUE(alert.error().has_value());
        }
        alert.setError(change.next);
        EXPECT_EQ(alert.isShowingAlert(), change.shows);
        if (change.shows) {
            EXPECT_EQ(alert.alert()->text(), QString::fromLatin1(change.title));
            EXPECT_EQ(alert.alert()->textFormat(), Qt::PlainText);
        }
    }
}

TEST(GenericErrorAlertTest, ShownWhileTheBindingIsTrueAndDismissalWritesFalse)
{
    LumoraTest::EnglishTexts texts;
    QWidget host;
    bool presented = true;
    std::vector<bool> writes;
    GenericErrorAlert alert(Binding<bool>([&] { return presented; },
                                          [&](const bool &value) {
                                              presented = value;
                                              writes.push_back(value);
                                          }),
                            texts.texts, &host);

    ASSERT_NE(alert.alert(), nullptr);
    EXPECT_TRUE(alert.alert()->isVisible());
    EXPECT_EQ(alert.alert()->text(), QStringLiteral("An unexpected error occurred"));
    EXPECT_EQ(alert.alert()->informativeText(),
              QStringLiteral("Please try again in a few moments.\nIf the problem persists, please contact support."));
    EXPECT_EQ(alert.alert()->buttons().size(), 1);

    alert.alert()->button(QMessageBox::Ok)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(writes, std::vector<bool>{false});
    EXPECT_EQ(alert.alert(), nullptr);

    presented = true;
    alert.refresh();
    ASSERT_NE(alert.alert(), nullptr);
    EXPECT_TRUE(alert.alert()->isVisible());
}
