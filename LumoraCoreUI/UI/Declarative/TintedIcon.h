#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace Lumora {

// A template image drawn in one colour: its shape, filled with color, at size (in device-independent
// pixels) for the given pixel ratio.
QPixmap tintedPixmap(const QIcon &icon, QSize size, qreal devicePixelRatio, const QColor &color);

} // namespace Lumora
