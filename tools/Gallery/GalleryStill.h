#pragma once

#include <QSize>

class QDialog;
class QPixmap;
class QWidget;

namespace Gallery {

// A still of a widget laid out and shown at the picture's size, then hidden: the pages a picture
// shows live only as long as their world. With an alert, the alert is drawn centred over it.
QWidget *galleryStill(QWidget &shown, QSize size);
QWidget *galleryStill(QWidget &shown, QSize size, QWidget *alert);

// A still of a sheet as its host opens it: shown, so that what it loads on showing is in, then at
// its content's size within its window. With an alert, the alert is drawn centred over it.
QWidget *sheetStill(QDialog &sheet, QWidget *alert = nullptr);

struct PictureFacts;
// Draws a window (an alert, a sheet) centred over a still, as it shows over its parent, and
// puts its facts in place of those it covers.
void drawOver(QPixmap &still, PictureFacts &facts, QWidget *window);

} // namespace Gallery
