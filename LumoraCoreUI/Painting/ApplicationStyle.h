#pragma once

#include <QPalette>
#include <QProxyStyle>

namespace Lumora {

// The application's look over the desktop's style (Fusion when the desktop names none): what the
// desktop's style draws too faintly to be seen is drawn here so that it stands out in both
// appearances, and what it packs too tightly is given room. Check boxes, radio buttons, fields,
// combo boxes and spin boxes get an outline of at least 3:1 against their box and what they sit
// on; push buttons keep a label padding however long their label; flat buttons, which have no
// frame to mark, show the keyboard focus with the application's focus ring.
class ApplicationStyle : public QProxyStyle {
    Q_OBJECT

public:
    explicit ApplicationStyle(QStyle *desktopStyle);

    // Between a push button's frame and its label, on each side.
    static constexpr int kPushButtonLabelPadding = 12;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget) const override;

    // The outline of a check box, a radio button or a field drawn on a box of the palette's base
    // colour.
    static QColor checkBoxOutline(const QPalette &palette, bool enabled);
};

// Puts the application's style over the one the desktop chose, and keeps the application palette on
// the design tokens. Called once at start-up, after the application object, by the application
// and by every program that pictures its screens.
void setUpApplicationStyle();

} // namespace Lumora
