/*
 * Draws link and information buttons off screen and reads their colours back from the grabbed
 * pixels, while counters captured by the action closures show when a press runs its action.
 * Children are found by object name, and their geometry tells where in the picture to look for
 * ink. A palette is set before each grab, so the colours do not depend on the system's appearance.
 */
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Buttons/ExternalLinkButton.h"
#include "LumoraResources/Assets/SystemSymbols.h"
#include "support/AppearancePalette.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace Lumora;

TEST(ExternalLinkButtonTest, TheRowDimsWhileHeldAndRunsItsActionOnRelease)
{
    // Declared before the host, so the counter outlives the button whose closure refers to it.
    int runs = 0;
    QWidget host;
    host.setPalette(LumoraTest::fusionPalette(Appearance::light));
    host.setAutoFillBackground(true);
    auto *button = new ExternalLinkButton(
        SystemSymbols::image(SystemSymbols::chevronForward), QStringLiteral("Open <b>the</b> web app & more"),
        [&runs] { ++runs; }, &host);
    // There is no layout here, so host and button are sized by hand. The button stays at the
    // host's origin, which lets a rectangle in the button's coordinates be used on a picture of
    // the host.
    host.resize(300, button->sizeHint().height());
    button->resize(host.size());
    EXPECT_EQ(button->titleLabel()->textFormat(), Qt::PlainText);
    EXPECT_EQ(button->titleLabel()->text(), QStringLiteral("Open <b>the</b> web app & more"));
    EXPECT_GE(button->sizeHint().height(), 32);
    const QRect icon = button->findChild<QWidget *>(QStringLiteral("icon"))->geometry();
    const QColor background = host.palette().color(QPalette::Window);
    // Grabs again at each call, so the same expression gives the ink before, during and after the
    // press.
    const auto iconInk = [&] { return LumoraTest::strongestInk(host.grab().toImage(), icon, background); };
    const QColor released = iconInk();

    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 10));
    const QColor held = iconInk();
    EXPECT_EQ(runs, 0);
    // Three quarters of the ink over a quarter of the background.
    EXPECT_NEAR(held.red(), released.red() * 0.75 + background.red() * 0.25, 4);
    // With ink at 0 over a background at 240, the held value would be 0 * 0.75 + 240 * 0.25 = 60,
    // give or take 4 for rounding and blending.
    EXPECT_NEAR(held.blue(), released.blue() * 0.75 + background.blue() * 0.25, 4);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(iconInk(), released);
    EXPECT_EQ(runs, 1);
}

TEST(ExternalLinkButtonTest, ItsSymbolsTakeTheirTokensInEachAppearance)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(int(appearance));
        ExternalLinkButton button(SystemSymbols::image(SystemSymbols::chevronForward), QStringLiteral("Shared"),
                                  nullptr, nullptr);
        button.setPalette(LumoraTest::fusionPalette(appearance));
        button.resize(240, button.sizeHint().height());
        const QImage drawn = button.grab().toImage();
        const QColor surface = asColor(ColorToken::surfacePrimary).resolved(appearance);
        // At x 120 and y 2 the pixel lies in the top margin, clear of the symbols at either end,
        // so it shows the bare surface.
        EXPECT_TRUE(LumoraTest::sameColor(drawn.pixelColor(button.width() / 2, 2), surface));
        const auto inkOf = [&](const char *name) {
            return LumoraTest::strongestInk(drawn, button.findChild<QWidget *>(QString::fromLatin1(name))->geometry(),
                                            surface);
        };
        EXPECT_TRUE(LumoraTest::sameColor(inkOf("icon"), asColor(ColorToken::actionPrimary).resolved(appearance), 12))
            << qPrintable(inkOf("icon").name());
        EXPECT_TRUE(LumoraTest::sameColor(inkOf("arrow"), asColor(ColorToken::textTertiary).resolved(appearance), 12))
            << qPrintable(inkOf("arrow").name());
    }
}

// The text passed in must end up as the accessible name: with no text on the button, a screen
// reader has nothing else to read.
TEST(InformationButtonTest, OnlyTheSymbolShowsAndTheTextNamesIt)
{
    int runs = 0;
    InformationButton button(
        QStringLiteral("About"), [&runs] { ++runs; }, nullptr);
    EXPECT_TRUE(button.text().isEmpty());
    EXPECT_EQ(button.accessibleName(), QStringLiteral("About"));
    EXPECT_FALSE(button.icon().isNull());
    button.click();
    EXPECT_EQ(runs, 1);
}
