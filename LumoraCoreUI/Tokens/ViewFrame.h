#pragma once

#include <QSize>

class QWidget;

namespace Lumora {

// Puts view in a container of exactly size, the view centred in it, and returns the container
// (which takes ownership of the view). Used with AppIconSize for small icons, whose own size
// may be smaller than the frame they are laid out in.
QWidget *frame(QWidget *view, const QSize &size);

} // namespace Lumora
