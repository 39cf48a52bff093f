#include "tools/Gallery/GalleryRenderer.h"

#include "support/AppearancePalette.h"
#include "support/WidgetDemoServices.h"

#include <QApplication>
#include <QWidget>

namespace Gallery {

QPalette galleryPalette(Lumora::Appearance appearance)
{
    return LumoraTest::appearancePalette(appearance);
}

QImage renderEntry(const GalleryEntry &entry, Lumora::Appearance appearance)
{
    QApplication::setPalette(galleryPalette(appearance));
    WidgetDemoServices services(appearance);
    QWidget host;
    host.setAutoFillBackground(true);
    host.resize(entry.size);
    QWidget *widget = entry.build(services);
    widget->setParent(&host);
    widget->setGeometry(QRect(QPoint(0, 0), entry.size));
    host.show();
    Platform::VirtualClock::drainEvents();
    QImage image = host.grab().toImage();
    host.hide();
    return image;
}

} // namespace Gallery
