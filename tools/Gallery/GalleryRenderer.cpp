#include "tools/Gallery/GalleryRenderer.h"

#include "support/AppearancePalette.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/IconRects.h"
#include "tools/Gallery/PictureChecks.h"
#include "tools/Gallery/RepresentativeFrames.h"

#include <QApplication>
#include <QWidget>

namespace Gallery {

QImage renderEntry(const GalleryEntry &entry, Lumora::Appearance appearance)
{
    QApplication::setPalette(LumoraTest::fusionPalette(appearance));
    WidgetDemoServices services(appearance);
    QWidget host;
    host.setAutoFillBackground(true);
    host.resize(entry.size);
    QWidget *widget = entry.build(services);
    widget->setParent(&host);
    widget->setGeometry(QRect(QPoint(0, 0), entry.size));
    host.show();
    Platform::VirtualClock::drainEvents();
    showRepresentativeFrames(&host);
    QImage image = host.grab().toImage();
    setIconRects(image, iconRectsUnder(&host));
    host.hide();
    return image;
}

} // namespace Gallery
