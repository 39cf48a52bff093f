/*
 * Follows a tinted symbol from a bare pixmap through an icon and a tool button to a SymbolView,
 * judging each by the pixels it yields. Pictures on a transparent ground are read by their alpha,
 * grabbed widgets by the ink that differs most from the background. The icon tests switch the
 * application's appearance, while the SymbolView test changes only the widget's own palette.
 */
#include "LumoraCoreUI/Painting/TintedIconEngine.h"
#include "LumoraCoreUI/Painting/ViewExtensions.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Images/SymbolView.h"
#include "LumoraResources/Assets/LumoraResources.h"
#include "support/AppearancePalette.h"
#include "support/WideSvgIcon.h"

#include <QToolButton>

#include <gtest/gtest.h>

using namespace Lumora;
using LumoraTest::sameColor;
using LumoraTest::strongestInk;

namespace {

// The most opaque pixel of a picture drawn on nothing.
QColor mostOpaque(const QImage &image)
{
    // Edge pixels are partly transparent, so the most opaque one shows the ink itself. An image
    // with nothing drawn gives back this transparent start value.
    QColor found(Qt::transparent);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > found.alpha())
                found = image.pixelColor(x, y);
    return found;
}

} // namespace

TEST(TintedPixmapTest, ASymbolKeepsItsProportionsInsideTheSizeAskedFor)
{
    const LumoraTest::WideSvgIcon wide;
    const QImage drawn = tintedPixmap(wide.icon, QSize(20, 20), Qt::red).toImage();
    ASSERT_EQ(drawn.size(), QSize(20, 20));
    int filledRows = 0;
    // Walks down column 10, the middle of the picture, and counts the rows that are more than half
    // opaque. Five rows centred in twenty start at row 7 or 8, so row 10 checked below lies inside
    // them and row 0 far above.
    for (int y = 0; y < drawn.height(); ++y)
        filledRows += qAlpha(drawn.pixel(10, y)) > 128 ? 1 : 0;
    EXPECT_EQ(filledRows, 5) << "20 wide, so 5 high";
    EXPECT_EQ(qAlpha(drawn.pixel(10, 0)), 0) << "centred: transparent above";
    EXPECT_TRUE(sameColor(drawn.pixelColor(10, 10), Qt::red));
}

TEST(TintedIconTest, TheSymbolFollowsTheApplicationsAppearanceAndDimsWhenDisabled)
{
    // Made once, before any appearance is set, so it passes only if the colour is looked up when a
    // pixmap is requested.
    const QIcon icon = tintedIcon(LumoraResources::cog().image(), ColorToken::textPrimary);
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(int(appearance));
        const LumoraTest::ScopedAppearance scoped(appearance);
        const QColor expected = asColor(ColorToken::textPrimary).resolved(appearance);
        const QColor ink = mostOpaque(icon.pixmap(QSize(24, 24), QIcon::Normal).toImage());
        EXPECT_TRUE(sameColor(ink, expected)) << qPrintable(ink.name() + QStringLiteral(" for ") + expected.name());
        EXPECT_EQ(ink.alpha(), 255);
        const QColor dimmed = mostOpaque(icon.pixmap(QSize(24, 24), QIcon::Disabled).toImage());
        EXPECT_NEAR(dimmed.alpha(), 255 * TintedIconEngine::kDisabledOpacity, 3);
    }
}

TEST(TintedIconTest, AToolButtonDrawsItInTheDarkValueOnADarkDesktop)
{
    const LumoraTest::ScopedAppearance dark(Appearance::dark);
    QToolButton button;
    // Auto-raise leaves the idle button without a frame, so the corner pixel read below is plain
    // background.
    button.setAutoRaise(true);
    button.setIcon(tintedIcon(LumoraResources::magnifyingGlass().image(), ColorToken::textPrimary));
    button.setIconSize(QSize(20, 20));
    button.resize(32, 32);
    const QImage drawn = button.grab().toImage();
    const QColor background = drawn.pixelColor(0, 0);
    // The inset of 4 keeps the button's edge out of the search; the 20-pixel icon centred in 32
    // starts at 6 and stays inside. Thin strokes blend with the background, hence the tolerance of
    // 12.
    const QColor ink = strongestInk(drawn, drawn.rect().adjusted(4, 4, -4, -4), background);
    EXPECT_TRUE(sameColor(ink, asColor(ColorToken::textPrimary).resolved(Appearance::dark), 12))
        << qPrintable(ink.name());
}

TEST(SymbolViewTest, DrawsItsSymbolInItsTokenInTheAppearanceOfItsPalette)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(int(appearance));
        SymbolView view(LumoraResources::squareArrowDiagonalUp().swiftUIImage(), ColorToken::textTertiary, 12, nullptr);
        view.setPalette(LumoraTest::fusionPalette(appearance));
        view.setAutoFillBackground(true);
        const QImage drawn = view.grab().toImage();
        ASSERT_EQ(drawn.size(), QSize(12, 12));
        const QColor background = LumoraTest::fusionPalette(appearance).color(QPalette::Window);
        const QColor expected = asColor(ColorToken::textTertiary).resolved(appearance);
        // The tint is compared exactly, the drawn ink below only within 12, because a 12-pixel
        // symbol may have no fully covered pixel.
        EXPECT_EQ(view.tint(), expected);
        EXPECT_TRUE(sameColor(strongestInk(drawn, drawn.rect(), background), expected, 12));
    }
}
