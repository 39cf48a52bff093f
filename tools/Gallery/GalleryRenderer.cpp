#include "tools/Gallery/GalleryRenderer.h"

#include "LumoraCoreUI/Tokens/ColorToken.h"
#include "support/WidgetDemoServices.h"

#include <QApplication>
#include <QWidget>

namespace Gallery {

QPalette galleryPalette(Lumora::Appearance appearance)
{
    using Lumora::ColorToken;
    const auto color = [appearance](ColorToken token) { return Lumora::asColor(token).resolved(appearance); };
    QPalette palette;
    palette.setColor(QPalette::Window, color(ColorToken::surfacePrimary));
    palette.setColor(QPalette::Base, color(ColorToken::surfacePrimary));
    palette.setColor(QPalette::AlternateBase, color(ColorToken::surfaceSecondary));
    palette.setColor(QPalette::Button, color(ColorToken::surfaceSecondary));
    palette.setColor(QPalette::WindowText, color(ColorToken::textPrimary));
    palette.setColor(QPalette::Text, color(ColorToken::textPrimary));
    palette.setColor(QPalette::ButtonText, color(ColorToken::textPrimary));
    palette.setColor(QPalette::PlaceholderText, color(ColorToken::textTertiary));
    palette.setColor(QPalette::Highlight, color(ColorToken::accentPrimary));
    palette.setColor(QPalette::Link, color(ColorToken::accentPrimary));
    return palette;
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
