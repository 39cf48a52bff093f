/*
 * Checks what a search result row says: its tooltip, accessibility hint, browser arrow, subtitle
 * and file size. All of it is computed from a file, a few flags, a locale and a size formatter, so
 * no widget is needed. The tooltip table names its expected texts as pointers to LumoraLocalizable
 * methods, which are called on the English texts when the test runs. The subtitle tests pass in
 * their own formatter, which keeps the exact byte count visible.
 */
#include "Lumora/UI/MainWindow/Search/SearchResultRowContent.h"
#include "LumoraResources/Symbols/LumoraLocalizable.h"

#include "support/EnglishTexts.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace SearchResultRowContentTests {

// The name is whatever follows the last slash: "Docs/a.pdf" gives "a.pdf", and a path without a
// slash is its own name. The modification time is fixed, so date texts can be repeated.
UISearchResponse searchResultAt(const QString &path, qint64 size, bool availableLocally, bool hydrated)
{
    return UISearchResponse(QStringLiteral("n1"), path.section(QLatin1Char('/'), -1), UINodeType::file, path,
                            QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::LocalTime), size, availableLocally,
                            hydrated);
}

// Writes 1234 as "<1234>", so an expectation can show that the size went through the given
// formatter, unrounded.
QString bytesAsWritten(qint64 size)
{
    return QStringLiteral("<%1>").arg(size);
}

struct TooltipCase {
    const char *name;
    bool opensLocally;
    bool availableLocally;
    // Three cases in one field: paused, running, or nullopt when it is not known.
    std::optional<bool> paused;
    QString (LumoraLocalizable::*expected)() const; // null: no tooltip
    // This one is called without a null check, unlike `expected`, so each row has to set it.
    QString (LumoraLocalizable::*hint)() const;
};

void PrintTo(const TooltipCase &c, std::ostream *os)
{
    *os << c.name;
}

class SearchResultTooltipTest : public ::testing::TestWithParam<TooltipCase> {
protected:
    LumoraTest::EnglishTexts english;
};

} // namespace SearchResultRowContentTests

using namespace SearchResultRowContentTests;

TEST_P(SearchResultTooltipTest, TellsWhereTheResultOpens)
{
    const auto &c = GetParam();
    // The last argument is false for every row, so the outcome depends only on the three inputs
    // that the table varies.
    const UISearchResponse file = searchResultAt(QStringLiteral("Docs/a.pdf"), 10, c.availableLocally, false);
    const SearchResultRowContent content =
        SearchResultRowContent::make(file, c.opensLocally, c.paused, english.texts, QLocale::c(), bytesAsWritten);

    // A null and an empty QString compare equal, so either one counts as no tooltip.
    EXPECT_EQ(content.tooltip, c.expected ? (english.texts.*c.expected)() : QString());
    EXPECT_EQ(content.accessibilityHint, (english.texts.*c.hint)());
    EXPECT_EQ(content.showsBrowserArrow, !c.opensLocally);
}

// For results that do not open locally, the tooltip gives the reason. A missing local copy comes
// first, even when the sync is also paused. The pause is named only for a file that is available
// locally, and an unknown pause reads the same as a running sync.
INSTANTIATE_TEST_SUITE_P(
    Table, SearchResultTooltipTest,
    ::testing::Values(TooltipCase{"opensLocally", true, true, false, nullptr, &LumoraLocalizable::buttonOpenInFinder},
                      TooltipCase{"notOnThisDevice", false, false, true,
                                  &LumoraLocalizable::searchResultOpenInBrowserTooltip,
                                  &LumoraLocalizable::buttonOpenInBrowser},
                      TooltipCase{"localButPaused", false, true, true,
                                  &LumoraLocalizable::searchResultOpenInBrowserSyncPausedTooltip,
                                  &LumoraLocalizable::buttonOpenInBrowser},
                      TooltipCase{"localPauseUnknown", false, true, std::nullopt,
                                  &LumoraLocalizable::buttonOpenInBrowser, &LumoraLocalizable::buttonOpenInBrowser},
                      TooltipCase{"localRunning", false, true, false, &LumoraLocalizable::buttonOpenInBrowser,
                                  &LumoraLocalizable::buttonOpenInBrowser}),
    [](const auto &testInfo) { return std::string(testInfo.param.name); });

TEST(SearchResultSubtitleTest, JoinsFolderDateAndSizeAndLeavesOutAnEmptyFolder)
{
    const QLocale locale = QLocale::c();
    const UISearchResponse nested = searchResultAt(QStringLiteral("Docs/Reports/q1.pdf"), 1234, true, true);
    const UISearchResponse bare = searchResultAt(QStringLiteral("q1.pdf"), 0, true, true);
    // The expected date is written with the same locale and format, so the test holds no fixed
    // date text.
    const QString date = locale.toString(nested.modifiedDate, QLocale::ShortFormat);

    // Only the nearest folder is named, so "Docs/Reports/q1.pdf" gives "Reports". Without a folder
    // its separator goes too, and the line starts with the date.
    EXPECT_EQ(SearchResultRowContent::subtitleOf(nested, locale, bytesAsWritten),
              QStringLiteral("Reports - %1 - <1234>").arg(date));
    EXPECT_EQ(SearchResultRowContent::subtitleOf(bare, locale, bytesAsWritten), QStringLiteral("%1 - <0>").arg(date));
}

TEST(SearchResultSubtitleTest, SizesAreDecimalAndZeroIsAWord)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(SearchResultRowContent::fileSizeText(0, english), QStringLiteral("Zero bytes"));
    // Units go up in steps of 1000: 2000 is exactly 2 KB and 3000000 exactly 3 MB, neither of
    // which would come out whole with steps of 1024.
    EXPECT_EQ(SearchResultRowContent::fileSizeText(2000, english), QStringLiteral("2 KB"));
    EXPECT_EQ(SearchResultRowContent::fileSizeText(3000000, english), QStringLiteral("3 MB"));
    EXPECT_FALSE(SearchResultRowContent::fileSizeText(0, english).contains(QLatin1Char('0')));
}
