#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QWidget;
struct WidgetDemoServices;

namespace Gallery {

// One picture of the gallery: a screen in one state, built on the demo services at a fixed
// size. Written as "<screen>-<state>-<light|dark>.png"; a window's picture also under a desktop's
// own dark palette, as "<screen>-<state>-desktop-dark.png".
struct GalleryEntry {
    QString screen;
    QString state;
    QSize size;
    std::function<QWidget *(WidgetDemoServices &services)> build;
    bool underDesktopPalette = false;

    QString fileName(bool dark) const;
    QString desktopDarkFileName() const;
};

} // namespace Gallery
