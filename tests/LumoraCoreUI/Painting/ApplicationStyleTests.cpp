#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/AppearancePalette.h"

#include <QCheckBox>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Lumora;

TEST(ApplicationStyleTest, TheLightFusionPaletteIsTheStylesOwnAndTheDarkOneKeepsADisabledLook)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette standard = fusion->standardPalette();
    const QPalette light = fusionPalette(Appearance::light);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Disabled}) {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                               QPalette::Button, QPalette::ButtonText, QPalette::Highlight}) {
            SCOPED_TRACE(testing::Message() << "group " << group << " role " << role);
            EXPECT_EQ(light.color(group, role), standard.color(group, role));
        }
    }
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        const QPalette palette = fusionPalette(appearance);
        EXPECT_EQ(PaletteAppearanceProvider::appearanceOf(palette), appearance);
        EXPECT_NE(palette.color(QPalette::Disabled, QPalette::WindowText),
                  palette.color(QPalette::Active, QPalette::WindowText));
        EXPECT_NE(palette.color(QPalette::Window), palette.color(QPalette::Base));
        // Links read on the window.
        EXPECT_GE(contrastRatio(palette.color(QPalette::Link), palette.color(QPalette::Window)), 4.5);
    }
}

// A check box's outline stands out at 3:1 from its box, checked or not, in both appearances.
TEST(ApplicationStyleTest, ACheckBoxOutlineStandsOutFromItsBox)
{
    ApplicationStyle style(nullptr);
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const bool checked : {false, true}) {
            SCOPED_TRACE(testing::Message() << (appearance == Appearance::dark ? "dark" : "light")
                                            << (checked ? " checked" : " unchecked"));
            QCheckBox box;
            box.setStyle(&style);
            box.setPalette(fusionPalette(appearance));
            box.setChecked(checked);
            box.resize(box.sizeHint());
            const QImage grab = box.grab().toImage();
            QStyleOptionButton option;
            option.initFrom(&box);
            const QRect indicator = style.subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
            const QColor inside = grab.pixelColor(indicator.left() + 2, indicator.center().y());
            const QColor outline = grab.pixelColor(indicator.left(), indicator.center().y());
            EXPECT_EQ(outline.rgb(), ApplicationStyle::checkBoxOutline(box.palette(), true).rgb());
            EXPECT_GE(contrastRatio(outline, inside), 3.0);
            EXPECT_GE(contrastRatio(outline, box.palette().color(QPalette::Window)), 3.0);
        }
    }
}

TEST(ApplicationStyleTest, ALongPushButtonLabelKeepsItsPadding)
{
    ApplicationStyle style(nullptr);
    for (const QString &label : {QStringLiteral("OK"), QStringLiteral("Close and don't ask again")}) {
        QPushButton button(label);
        button.setStyle(&style);
        const int text = button.fontMetrics().horizontalAdvance(label);
        EXPECT_GE(button.sizeHint().width(), text + 2 * ApplicationStyle::kPushButtonLabelPadding)
            << label.toStdString();
    }
}
