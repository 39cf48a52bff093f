#pragma once

#include <QImage>

class QWidget;

namespace LumoraTest {

// Shows the window and moves the focus to `target` with the Tab key, from `before`, the control
// that precedes it: the keyboard brings the focus as a person would. False when the Tab did not
// land on the target.
bool tabInto(QWidget &window, QWidget &before, QWidget &target);

// A picture of `control` without the focus and one with the keyboard's focus, in the same state.
struct FocusPictures {
    QImage unfocused;
    QImage focused;
};
FocusPictures focusPictures(QWidget &window, QWidget &before, QWidget &control);

// The ring keyboard focus adds: how many pixels of the focused picture stand out at `contrast`
// from the same pixel unfocused, which is what the ring is drawn on.
int focusRingPixels(const FocusPictures &pictures, double contrast = 3.0);

} // namespace LumoraTest
