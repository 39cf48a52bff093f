#include "LumoraCoreUI/Painting/ApplicationPalette.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/AppearancePalette.h"

#include <QApplication>

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

struct PaletteCase {
    const char *name;
    QPalette desktop;
    Appearance appearance;
};

} // namespace

// Whatever the desktop hands Qt, pages, fields and text come from the tokens of its appearance:
// text reads on every background it is drawn on, and links are the accent.
TEST(ApplicationPaletteTest, BackgroundsTextAndLinksComeFromTheTokensOfTheDesktopsAppearance)
{
    for (const PaletteCase &c : {PaletteCase{"light", fusionPalette(Appearance::light), Appearance::light},
                                 PaletteCase{"dark", fusionPalette(Appearance::dark), Appearance::dark},
                                 PaletteCase{"desktop dark", LumoraTest::desktopDarkPalette(), Appearance::dark}}) {
        SCOPED_TRACE(c.name);
        const QPalette palette = ApplicationPalette::onTokens(c.desktop);
        EXPECT_EQ(ApplicationPalette::appearanceOf(c.desktop), c.appearance);
        EXPECT_EQ(PaletteAppearanceProvider::appearanceOf(palette), c.appearance);
        const QColor page = asColor(ColorToken::surfaceSecondary).resolved(c.appearance);
        // One page background, the grouped forms' included.
        EXPECT_EQ(palette.color(QPalette::Window), page);
        EXPECT_EQ(palette.color(QPalette::AlternateBase), page);
        for (const QPalette::ColorRole background :
             {QPalette::Window, QPalette::AlternateBase, QPalette::Base, QPalette::Button}) {
            SCOPED_TRACE(testing::Message() << "background " << background);
            EXPECT_GE(contrastRatio(palette.color(QPalette::WindowText), palette.color(background)), 4.5);
            EXPECT_GE(contrastRatio(palette.color(QPalette::Text), palette.color(background)), 4.5);
            EXPECT_GE(contrastRatio(palette.color(QPalette::Link), palette.color(background)), 4.5);
        }
        EXPECT_EQ(palette.color(QPalette::Link), asColor(ColorToken::accentPrimary).resolved(c.appearance));
        EXPECT_EQ(palette.color(QPalette::LinkVisited), palette.color(QPalette::Link));
        EXPECT_GE(contrastRatio(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight)), 4.5);
        // Made once, it stays as it is.
        EXPECT_EQ(ApplicationPalette::onTokens(palette), palette);
    }
}

// The keeper puts a palette the desktop (or anyone) sets back on the tokens.
TEST(ApplicationPaletteTest, ThePaletteKeeperFollowsTheDesktopsChanges)
{
    const QPalette previous = QApplication::palette();
    {
        ApplicationPalette keeper(nullptr);
        QApplication::setPalette(LumoraTest::desktopDarkPalette());
        EXPECT_EQ(QApplication::palette().color(QPalette::AlternateBase),
                  asColor(ColorToken::surfaceSecondary).resolved(Appearance::dark));
        QApplication::setPalette(fusionPalette(Appearance::light));
        EXPECT_EQ(QApplication::palette().color(QPalette::Window),
                  asColor(ColorToken::surfaceSecondary).resolved(Appearance::light));
    }
    QApplication::setPalette(previous);
}
