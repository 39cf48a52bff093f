/*
 * Builds the file names of gallery entries and keeps the registry free of two entries with the
 * same screen and state.
 */
#include "tools/Gallery/GalleryRegistry.h"

#include <stdexcept>

namespace Gallery {

QString GalleryEntry::fileName(bool dark) const
{
    return screen + QLatin1Char('-') + state + (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"));
}

QString GalleryEntry::desktopDarkFileName() const
{
    return screen + QLatin1Char('-') + state + QStringLiteral("-desktop-dark.png");
}

// The check comes before the append, so a refused entry leaves the list as it was.
void GalleryRegistry::add(GalleryEntry entry)
{
    for (const auto &existing : m_entries) {
        if (existing.screen == entry.screen && existing.state == entry.state)
            throw std::logic_error("Two gallery entries share a name: " + entry.fileName(false).toStdString());
    }
    m_entries.append(std::move(entry));
}

} // namespace Gallery
