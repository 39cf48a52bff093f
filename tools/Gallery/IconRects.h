#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace Gallery {

// Where the enabled symbols under a widget are drawn, in its coordinates: the small pixmaps of
// labels and the icons of buttons. A widget that holds a picture of other widgets (a grab) names
// their rectangles itself with setReportedIconRects, and its own pixmap is then not a symbol.
QList<QRect> iconRectsUnder(const QWidget *root);
void setReportedIconRects(QWidget *picture, const QList<QRect> &rects);

} // namespace Gallery
