/*
 * Checks the geometry and colours of small icon views and buttons by rendering them off screen and
 * reading pixels. Expected colours come from colour tokens resolved for the appearance that a
 * widget's palette stands for, so setting a palette is how a test chooses light or dark. Exact
 * colours are compared on flat areas, while glyphs and titles, whose edges are blended, are
 * checked by contrast or within a tolerance.
 */
#include "LumoraCoreUI/Painting/PlatformFeatures.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderedProminentButton.h"
#include "LumoraCoreUI/Widgets/Buttons/BorderlessButton.h"
#include "LumoraCoreUI/Widgets/Images/DriveSquareView.h"
#include "LumoraCoreUI/Widgets/Images/IconCircleView.h"
#include "LumoraCoreUI/Widgets/Images/StepCircleView.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "LumoraResources/Assets/SystemSymbols.h"

#include "support/AppearancePalette.h"

#include <gtest/gtest.h>

using namespace Lumora;

namespace {

// The geometry tests loop over this list, so a further set of features added here is covered by
// them without other changes.
std::vector<std::shared_ptr<const PlatformFeatures>> accessorySystems()
{
    return {std::make_shared<SystemPlatformFeatures>()};
}

QColor accessoryPixel(QWidget &widget, QPoint at)
{
    // grab() renders the widget without it being shown. The position is in pixels of the grabbed
    // image, which equal widget coordinates at a pixel ratio of 1.
    return widget.grab().toImage().pixelColor(at);
}

Appearance accessoryAppearance(const QWidget &widget)
{
    // Reads the appearance from the widget's palette, so expected colours are right even where a
    // test sets no palette of its own.
    return PaletteAppearanceProvider::appearanceOf(widget.palette());
}

} // namespace

TEST(DriveSquareViewTest, TheSquareFillsTheBoundsAndTheGlyphIsCentredOnEitherSystem)
{
    for (const auto &features : accessorySystems()) {
        DriveSquareView square(QColor(0xd0, 0x20, 0x20), features, nullptr);
        EXPECT_EQ(square.objectName(), QStringLiteral("DriveSquareView"));
        EXPECT_EQ(square.sizeHint(), QSize(20, 20));
        square.resize(20, 20);
        // The glyph keeps its 12 points and is centred: (20 - 12) / 2 = 4 here, and (40 - 12) / 2
        // = 14 after the resize below.
        EXPECT_EQ(square.glyphRect(), QRect(4, 4, 12, 12));
        // Larger than 20 × 20: the rounded square still fills it all.
        square.resize(40, 40);
        EXPECT_EQ(square.glyphRect(), QRect(14, 14, 12, 12));
        // The drive's own colour fills the square to its edge.
        const QColor edge = accessoryPixel(square, QPoint(36, 20));
        // The sampled point is four pixels from the right edge and clear of the glyph. A square
        // that had stayed at 20 x 20 would leave only background there. The limits are loose
        // around the given red of 0xd0 and green of 0x20.
        EXPECT_GT(edge.red(), 0xa0);
        EXPECT_LT(edge.green(), 0x70);
    }
}

TEST(IconCircleViewTest, TheCircleStaysAt20PointsAtTheOriginAndFollowsItsColour)
{
    for (const auto &features : accessorySystems()) {
        IconCircleView circle(SystemSymbols::image(SystemSymbols::infoCircle), features, nullptr);
        // Until a colour is set, the circle uses the primary action colour of its appearance.
        EXPECT_EQ(circle.color(), asColor(ColorToken::actionPrimary).resolved(accessoryAppearance(circle)));
        EXPECT_EQ(circle.circleRect(), QRectF(0, 0, 20, 20));
        // The view grows but the circle does not: it keeps its 20 points in the top left corner,
        // so (34, 34) lies outside it.
        circle.resize(40, 40);
        circle.setColor(QColor(0x10, 0xa0, 0x30));
        EXPECT_EQ(circle.color(), QColor(0x10, 0xa0, 0x30));
        const QImage image = circle.grab().toImage();
        // Inside the circle near its left edge (clear of the centred glyph), and far outside it.
        const QColor inside = image.pixelColor(3, 10);
        const QColor outside = image.pixelColor(34, 34);
        // Green minus red separates the circle from a grey background: the set colour gives 0xa0 -
        // 0x10 = 0x90, while a neutral grey gives about 0.
        EXPECT_GT(inside.green() - inside.red(), 0x40);
        EXPECT_LT(outside.green() - outside.red(), 0x20);
    }
}

// The glyph of an icon circle and the number of a step circle read on their circle, in both
// appearances and on a circle of any colour: 3:1 for the glyph, 4.5:1 for the number.
TEST(IconCircleViewTest, TheGlyphAndTheStepNumberReadOnTheirCircle)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        // An empty value leaves the default colour in place. The yellow is a light circle, on
        // which a fixed white glyph would be hard to read.
        for (const std::optional<QColor> colour : {std::optional<QColor>(), std::optional(QColor(0xf0, 0xc0, 0x20))}) {
            SCOPED_TRACE(testing::Message()
                         << (appearance == Appearance::dark ? "dark" : "light") << (colour ? " yellow" : " default"));
            IconCircleView circle(SystemSymbols::image(SystemSymbols::infoCircle),
                                  std::make_shared<SystemPlatformFeatures>(), nullptr);
            StepCircleView step(12, std::make_shared<SystemPlatformFeatures>(), nullptr);
            for (QWidget *view : {static_cast<QWidget *>(&circle), static_cast<QWidget *>(&step)}) {
                // The palette is set before anything is grabbed or any colour is read, since the
                // default circle colour depends on it.
                view->setPalette(fusionPalette(appearance));
                view->resize(20, 20);
            }
            if (colour) {
                circle.setColor(*colour);
                step.setColor(*colour);
            }
            // Lies wholly within the circle of radius 10: its corner (5, 5) is about 7.1 from the
            // centre. The background around the circle can therefore not be mistaken for ink.
            const QRect inside(5, 5, 10, 10);
            EXPECT_GE(inkContrast(circle.grab().toImage(), inside, circle.color()), 3.0);
            EXPECT_GE(inkContrast(step.grab().toImage(), inside, step.color()), 4.5);
        }
    }
}

TEST(BorderedProminentButtonTest, ANewTitleKeepsTheOnPrimaryColourAndReadsBackPlain)
{
    BorderedProminentButton button(QStringLiteral("Continue"), nullptr);
    EXPECT_EQ(button.objectName(), QStringLiteral("BorderedProminentButton"));
    button.setText(QStringLiteral("Start <b>now</b>"));
    // The tags come back as typed, so the title is treated as plain text and not as markup.
    EXPECT_EQ(button.text(), QStringLiteral("Start <b>now</b>"));
    EXPECT_EQ(button.titleColor(), asColor(ColorToken::actionOnPrimary).resolved(accessoryAppearance(button)));
    EXPECT_EQ(button.bezelColor(), asColor(ColorToken::actionPrimary).resolved(accessoryAppearance(button)));
    button.resize(button.sizeHint());
    // Three pixels in from the left at half height is bezel, outside the title and away from the
    // rounded corners.
    EXPECT_EQ(accessoryPixel(button, QPoint(3, button.height() / 2)), button.bezelColor());
}

// The title reads on its bezel, enabled or not, in both appearances; disabled, the bezel is no
// longer the accent.
TEST(BorderedProminentButtonTest, TheTitleReadsOnTheBezelAndADisabledOneLosesTheAccent)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const bool enabled : {true, false}) {
            SCOPED_TRACE(testing::Message() << (appearance == Appearance::dark ? "dark" : "light")
                                            << (enabled ? " enabled" : " disabled"));
            BorderedProminentButton button(QStringLiteral("Install now"), nullptr);
            button.setPalette(fusionPalette(appearance));
            button.setEnabled(enabled);
            button.resize(button.sizeHint());
            const QImage grab = button.grab().toImage();
            const QColor bezel = grab.pixelColor(3, button.height() / 2);
            EXPECT_EQ(bezel, button.bezelColor());
            // Compares two truths: an enabled button must have the accent as its bezel, and a
            // disabled one must not.
            EXPECT_EQ(bezel == asColor(ColorToken::actionPrimary).resolved(appearance), enabled);
            // The margins of 8 and 4 keep the corners and edges of the bezel out of the
            // measurement, so the strongest contrast found is that of the title.
            EXPECT_GE(inkContrast(grab, button.rect().adjusted(8, 4, -8, -4), bezel), 4.5);
        }
    }
}

TEST(BorderlessButtonTest, NoBorderAndThePrimaryTintDimmedWhenDisabled)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        SCOPED_TRACE(int(appearance));
        QWidget host;
        host.setPalette(LumoraTest::fusionPalette(appearance));
        // The button paints no bezel, so the host fills its own background to put a known colour
        // behind the title.
        host.setAutoFillBackground(true);
        auto *button = new BorderlessButton(QStringLiteral("Later"), &host);
        EXPECT_EQ(button->objectName(), QStringLiteral("BorderlessButton"));
        EXPECT_TRUE(button->isFlat());
        host.resize(button->sizeHint());
        // There is no layout, so host and button are both sized by hand.
        button->resize(button->sizeHint());
        const QColor background = host.palette().color(QPalette::Window);
        const QColor tint = asColor(ColorToken::actionPrimary).resolved(appearance);
        // Grabs the host and not the button, so the real background is in the picture; geometry()
        // is the button's place in host coordinates.
        const QColor enabledInk = LumoraTest::strongestInk(host.grab().toImage(), button->geometry(), background);
        EXPECT_TRUE(LumoraTest::sameColor(enabledInk, tint, 16)) << qPrintable(enabledInk.name());
        button->setEnabled(false);
        const QColor disabledInk = LumoraTest::strongestInk(host.grab().toImage(), button->geometry(), background);
        // Half the tint over the background is the mean of the two: a tint with red 40 on a
        // background with red 240 would give 140. The tolerance allows for rounding and blended
        // glyph edges.
        EXPECT_NEAR(disabledInk.red(), (tint.red() + background.red()) / 2, 8) << "half the tint";
    }
}
