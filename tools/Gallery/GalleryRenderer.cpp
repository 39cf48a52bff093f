/*
 * Renders one gallery entry to an image that carries its facts. The palette is set first, then the
 * services and the widget are built under it, shown in a host, grabbed, and overlaid with the
 * windows the screen opened.
 */
#include "tools/Gallery/GalleryRenderer.h"

#include "LumoraResources/Assets/PaletteAppearanceProvider.h"
#include "support/AppearancePalette.h"
#include "support/WidgetDemoServices.h"
#include "tools/Gallery/GalleryStill.h"
#include "tools/Gallery/PictureFacts.h"
#include "tools/Gallery/RepresentativeFrames.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace Gallery {

QImage renderEntry(const GalleryEntry &entry, Lumora::Appearance appearance)
{
    return renderEntry(entry, LumoraTest::fusionPalette(appearance));
}

QImage renderEntry(const GalleryEntry &entry, const QPalette &desktop)
{
    // This is application-wide and is not put back on return; each render sets its own palette
    // before building anything.
    QApplication::setPalette(desktop);
    WidgetDemoServices services(Lumora::PaletteAppearanceProvider::appearanceOf(QApplication::palette()));
    // Declared after the services, so it is destroyed first, and takes the widget with it while
    // the services still exist.
    QWidget host;
    host.setAutoFillBackground(true);
    QWidget *widget = entry.build(services);
    // A window's picture is as large as the window came out.
    QSize size = entry.size;
    if (const auto *picture = qobject_cast<QLabel *>(widget); picture && !picture->pixmap().isNull())
        size = size.expandedTo(picture->pixmap().deviceIndependentSize().toSize());
    host.resize(size);
    widget->setParent(&host);
    widget->setGeometry(QRect(QPoint(0, 0), size));
    host.show();
    // Lets queued work run before the grab.
    Platform::VirtualClock::drainEvents();
    showRepresentativeFrames(&host);
    QPixmap still = host.grab();
    PictureFacts facts = factsUnder(&host);
    // An alert or a sheet the screen opened shows over it, as a person sees it.
    for (QWidget *window : host.findChildren<QWidget *>()) {
        if (window->isWindow() && window->isVisible())
            drawOver(still, facts, window);
    }
    QImage image = still.toImage();
    writeFacts(image, facts);
    host.hide();
    return image;
}

} // namespace Gallery
