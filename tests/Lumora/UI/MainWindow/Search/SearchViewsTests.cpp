/*
 * Builds the search bar and the result rows as real widgets with English texts and checks what a
 * person sees, hears from a screen reader or triggers. Child widgets are found by object name, so
 * those names are part of what the tests rely on. Input is sent as Qt key, mouse and hover events,
 * and the dark appearance is checked on the pixels of a grabbed image.
 */
#include "Lumora/UI/MainWindow/Search/SearchBarView.h"
#include "Lumora/UI/MainWindow/Search/SearchResultRowView.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"

#include "support/AppearancePalette.h"
#include "support/EnglishTexts.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(SearchBarViewTest, TheClearButtonShowsOnlyWithTextAndEmptiesIt)
{
    LumoraTest::EnglishTexts english;
    SearchBarView bar(english.texts);
    // isVisible() is true only if the parents are shown too, so without this the clear button
    // would count as hidden even with text in the field.
    bar.show();
    auto *field = bar.findChild<QLineEdit *>(QStringLiteral("searchText"));
    auto *clear = bar.findChild<QToolButton *>(QStringLiteral("accessibilitySearchClear"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(clear, nullptr);
    QSignalSpy changes(&bar, &SearchBarView::searchTextChanged);

    EXPECT_EQ(field->placeholderText(), QStringLiteral("Search..."));
    EXPECT_EQ(clear->accessibleName(), QStringLiteral("Clear search"));
    EXPECT_FALSE(clear->isVisible());

    QTest::keyClicks(field, QStringLiteral("r"));
    EXPECT_TRUE(clear->isVisible());
    EXPECT_EQ(bar.searchText(), QStringLiteral("r"));

    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_EQ(bar.searchText(), QString());
    // One change for the typed "r" and one for the clearing, the second carrying the empty text.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes.at(1).at(0).toString(), QString());
}

TEST(SearchResultRowViewTest, ABrowserResultShowsTheArrowAndItsTooltipAndTracksHover)
{
    LumoraTest::EnglishTexts english;
    PaletteAppearanceProvider appearance;
    const UISearchResponse file(QStringLiteral("42"), QStringLiteral("q1.pdf"), UINodeType::file,
                                QStringLiteral("Reports/q1.pdf"), QDateTime::currentDateTime(), 10, false, false);
    // The first flag says where the result opens: false here gives the arrow and the browser
    // texts, while true in the next test gives "Open in file manager" and no tooltip.
    SearchResultRowView row(file, false, false, english.texts, appearance);

    EXPECT_EQ(row.objectName(), QStringLiteral("SearchResultRowView_42"));
    EXPECT_TRUE(row.content().showsBrowserArrow);
    EXPECT_EQ(row.toolTip(), english.texts.searchResultOpenInBrowserTooltip());
    EXPECT_EQ(row.accessibleDescription(), QStringLiteral("Open in browser"));
    EXPECT_TRUE(row.content().subtitle.startsWith(QStringLiteral("Reports - ")));

    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent() delivers at once, so the hover state can be read on the next line without
    // running the event loop or moving the real pointer.
    QApplication::sendEvent(&row, &enter);
    EXPECT_TRUE(row.isHovered());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&row, &leave);
    EXPECT_FALSE(row.isHovered());
}

TEST(SearchResultRowViewTest, ALocalResultHasNoArrowAndNoTooltip)
{
    LumoraTest::EnglishTexts english;
    PaletteAppearanceProvider appearance;
    const UISearchResponse file(QStringLiteral("7"), QStringLiteral("a.txt"), UINodeType::file, QStringLiteral("a.txt"),
                                QDateTime::currentDateTime(), 0, true, true);
    SearchResultRowView row(file, true, false, english.texts, appearance);

    EXPECT_FALSE(row.content().showsBrowserArrow);
    EXPECT_TRUE(row.toolTip().isEmpty());
    EXPECT_EQ(row.accessibleDescription(), QStringLiteral("Open in file manager"));
}

TEST(SearchBarViewTest, OnADarkDesktopItsSymbolsTakeTheirTokensDarkValues)
{
    LumoraTest::EnglishTexts english;
    // Comes before the bar, so that the bar is built and drawn under the dark appearance, and
    // lasts until the end of the test.
    const LumoraTest::ScopedAppearance dark(Appearance::dark);
    SearchBarView bar(english.texts);
    // The bar paints its own window colour behind the symbols, which gives the ink measurement
    // below a known background.
    bar.setAutoFillBackground(true);
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    // The clear button shows only with text, so one letter is typed to get both symbols into the
    // picture.
    QTest::keyClicks(bar.findChild<QLineEdit *>(QStringLiteral("searchText")), QStringLiteral("r"));
    const QImage drawn = bar.grab().toImage();
    const QColor background = QApplication::palette().color(QPalette::Window);
    const struct {
        const char *name;
        ColorToken token;
    } symbols[] = {
        {"magnifyingGlass", ColorToken::textSecondary},
        {"accessibilitySearchClear", ColorToken::textTertiary},
    };
    for (const auto &symbol : symbols) {
        SCOPED_TRACE(symbol.name);
        auto *widget = bar.findChild<QWidget *>(QString::fromLatin1(symbol.name));
        ASSERT_NE(widget, nullptr);
        // The grabbed picture covers the whole bar, so the symbol's area is converted from its own
        // coordinates to those of the bar.
        const QRect area(widget->mapTo(&bar, QPoint(0, 0)), widget->size());
        const QColor ink = LumoraTest::strongestInk(drawn, area, background);
        EXPECT_TRUE(LumoraTest::sameColor(ink, asColor(symbol.token).resolved(Appearance::dark), 16))
            << qPrintable(ink.name());
    }
}
