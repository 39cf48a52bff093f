/*
 * Measures a focus ring by comparing two grabs of one control. The unfocused grab comes first,
 * then a real Tab press moves the focus for the second. Pixels are compared one to one, so both
 * grabs need the same size.
 */
#include "support/FocusRingProbe.h"

#include "LumoraCoreUI/Tokens/ColorContrast.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace LumoraTest {

bool tabInto(QWidget &window, QWidget &before, QWidget &target)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    before.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&before, Qt::Key_Tab);
    return target.hasFocus();
}

FocusPictures focusPictures(QWidget &window, QWidget &before, QWidget &control)
{
    window.show();
    // Keeps the focus off the control for the first grab.
    before.setFocus(Qt::MouseFocusReason);
    FocusPictures pictures;
    pictures.unfocused = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (tabInto(window, before, control))
        pictures.focused = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return pictures;
}

int focusRingPixels(const FocusPictures &pictures, double contrast)
{
    // When the Tab missed, the focused picture is null and its size differs, giving 0.
    if (pictures.focused.size() != pictures.unfocused.size())
        return 0;
    int pixels = 0;
    for (int y = 0; y < pictures.focused.height(); ++y)
        for (int x = 0; x < pictures.focused.width(); ++x)
            if (Lumora::contrastRatio(pictures.focused.pixelColor(x, y), pictures.unfocused.pixelColor(x, y)) >=
                contrast)
                ++pixels;
    return pixels;
}

} // namespace LumoraTest
