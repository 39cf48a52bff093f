#include "tools/Gallery/GalleryStill.h"

#include "Platform/Async/VirtualClock.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

namespace Gallery {

QWidget *galleryStill(QWidget &shown, QSize size)
{
    return galleryStill(shown, size, nullptr);
}

QWidget *galleryStill(QWidget &shown, QSize size, QWidget *alert)
{
    shown.resize(size);
    shown.show();
    Platform::VirtualClock::drainEvents();
    QPixmap still = shown.grab();
    if (alert) {
        alert->adjustSize();
        const QPixmap over = alert->grab();
        const QRect frame(QPoint((size.width() - over.width()) / 2, (size.height() - over.height()) / 2), over.size());
        QPainter painter(&still);
        // A window of its own draws its background in the window system, not in the grab.
        painter.fillRect(frame, alert->palette().color(QPalette::Window));
        painter.drawPixmap(frame.topLeft(), over);
        painter.setPen(alert->palette().color(QPalette::Mid));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    shown.hide();
    auto *picture = new QLabel;
    picture->setPixmap(still);
    return picture;
}

} // namespace Gallery
