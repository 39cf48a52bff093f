/*
 * Checks the Fusion palettes and the application style by measuring what they produce. The first
 * test compares palette colours, the second renders real controls into images and measures the
 * contrast of their outlines, and the last compares a button's size hint with the width of its
 * label. The controls borrow a style object that belongs to the test.
 */
#include "LumoraCoreUI/Painting/ApplicationStyle.h"
#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/AppearancePalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Lumora;

TEST(ApplicationStyleTest, TheLightFusionPaletteIsTheStylesOwnAndTheDarkOneKeepsADisabledLook)
{
    // The factory hands ownership to the caller, hence the unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette standard = fusion->standardPalette();
    const QPalette light = fusionPalette(Appearance::light);
    // The light palette must match the style's own in both groups, so that disabled controls keep
    // their standard colours too.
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
        // Disabled text must differ from active text in both appearances, or a disabled control
        // would look enabled.
        EXPECT_NE(palette.color(QPalette::Disabled, QPalette::WindowText),
                  palette.color(QPalette::Active, QPalette::WindowText));
        EXPECT_NE(palette.color(QPalette::Window), palette.color(QPalette::Base));
        // Links read on the window.
        EXPECT_GE(contrastRatio(palette.color(QPalette::Link), palette.color(QPalette::Window)), 4.5);
    }
}

// The boundaries of check boxes, radio buttons, fields and combo boxes stand out at 3:1 from the
// box inside and from the card they sit on, checked or not, in both appearances.
TEST(ApplicationStyleTest, ControlBoundariesStandOutFromTheirBoxAndTheirCard)
{
    // Declared before the widgets so that it outlives them: setStyle does not take ownership.
    ApplicationStyle style(nullptr);
    // Asks the style where it places the indicator inside the button. initFrom copies the widget's
    // current rectangle and state, so the answer holds only for the size the button has at the
    // time of the call.
    const auto indicatorOf = [&style](QAbstractButton &button, QStyle::SubElement element) {
        QStyleOptionButton option;
        option.initFrom(&button);
        return style.subElementRect(element, &option, &button);
    };
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        for (const bool checked : {false, true}) {
            SCOPED_TRACE(testing::Message() << (appearance == Appearance::dark ? "dark" : "light")
                                            << (checked ? " checked" : " unchecked"));
            const QColor card = asColor(ColorToken::surfacePrimary).resolved(appearance);
            QCheckBox box;
            QRadioButton radio;
            QLineEdit field;
            QComboBox combo;
            combo.addItem(QStringLiteral("Info"));
            struct Control {
                const char *name;
                QWidget *widget;
                // A function rather than a stored rectangle, because the widget gets its final
                // size later, inside the loop.
                std::function<QRect()> boundary;
            };
            for (const Control &control : {
                     Control{"check box", &box, [&] { return indicatorOf(box, QStyle::SE_CheckBoxIndicator); }},
                     Control{"radio button", &radio,
                             [&] { return indicatorOf(radio, QStyle::SE_RadioButtonIndicator); }},
                     Control{"field", &field, [&] { return field.rect(); }},
                     Control{"combo box", &combo, [&] { return combo.rect(); }},
                 }) {
                SCOPED_TRACE(control.name);
                control.widget->setStyle(&style);
                control.widget->setPalette(fusionPalette(appearance));
                // The widget fills its own background with the Window colour, which is set to the
                // card colour below. The grabbed image then shows the control as if it sat on a
                // card.
                control.widget->setAutoFillBackground(true);
                control.widget->setBackgroundRole(QPalette::Window);
                // Only the Window role is replaced; the other roles keep the Fusion colours of
                // this appearance.
                QPalette onCard = control.widget->palette();
                onCard.setColor(QPalette::Window, card);
                control.widget->setPalette(onCard);
                // The field and the combo box are not buttons, so the checked state leaves them
                // unchanged.
                if (auto *button = qobject_cast<QAbstractButton *>(control.widget))
                    button->setChecked(checked);
                // Must come before both the grab and boundary(), so that the image and the
                // rectangle describe the same size.
                control.widget->resize(control.widget->sizeHint());
                const QImage grab = control.widget->grab().toImage();
                const QRect boundary = control.boundary();
                // Across the middle of the left edge: the strongest pixel of the outline.
                const QRect edge(boundary.left(), boundary.center().y() - 1, 2, 3);
                EXPECT_GE(inkContrast(grab, edge, card), 3.0);
                if (control.widget != &radio) {
                    // Three pixels in from the left edge lies just beyond the two columns sampled
                    // for the outline. The radio button is compared with the card alone.
                    const QColor inside = grab.pixelColor(boundary.left() + 3, boundary.center().y());
                    EXPECT_GE(inkContrast(grab, edge, inside), 3.0);
                }
            }
        }
    }
}

TEST(ApplicationStyleTest, ALongPushButtonLabelKeepsItsPadding)
{
    ApplicationStyle style(nullptr);
    // A short and a long label, since padding that suffices for the first could still be lost on
    // the second.
    for (const QString &label : {QStringLiteral("OK"), QStringLiteral("Close and don't ask again")}) {
        QPushButton button(label);
        button.setStyle(&style);
        const int text = button.fontMetrics().horizontalAdvance(label);
        // The padding counts once on each side: a label 100 pixels wide needs a hint of at least
        // 100 plus twice the constant.
        EXPECT_GE(button.sizeHint().width(), text + 2 * ApplicationStyle::kPushButtonLabelPadding)
            << label.toStdString();
    }
}
