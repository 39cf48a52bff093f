#include "Lumora/Tray/MonochromeTrayIcon.h"

#include "LumoraCoreUI/Painting/ViewExtensions.h"

#include <QPixmap>

#include <array>

namespace Lumora {

namespace {
// The sizes tray hosts request, from a 16-pixel panel to a high-density one.
constexpr std::array kSizes{16, 22, 24, 32, 48, 64};
} // namespace

QColor MonochromeTrayIcon::colorFor(Appearance appearance)
{
    return appearance == Appearance::dark ? QColor(Qt::white) : QColor(Qt::black);
}

QIcon MonochromeTrayIcon::icon(const ImageAsset &asset, Appearance appearance)
{
    const std::pair<QString, int> key(asset.name(), int(appearance));
    auto found = m_rendered.constFind(key);
    if (found == m_rendered.cend())
        found = m_rendered.insert(key, render(asset, appearance));
    return *found;
}

QIcon MonochromeTrayIcon::render(const ImageAsset &asset, Appearance appearance)
{
    const QIcon source = asset.image();
    const QColor color = colorFor(appearance);
    QIcon icon;
    for (const int side : kSizes) {
        // Keeps the picture's shape (its alpha) and replaces every colour by the panel's one.
        const QPixmap pixmap = tintedPixmap(source, QSize(side, side), color);
        if (!pixmap.isNull())
            icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Lumora
