#pragma once

#include <QSize>

class QWidget;

namespace Gallery {

// A still of a widget laid out and shown at the picture's size, then hidden: the pages a picture
// shows live only as long as their world. With an alert, the alert is drawn centred over it.
QWidget *galleryStill(QWidget &shown, QSize size);
QWidget *galleryStill(QWidget &shown, QSize size, QWidget *alert);

} // namespace Gallery
