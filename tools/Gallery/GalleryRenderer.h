#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "tools/Gallery/GalleryEntry.h"

#include <QImage>
#include <QPalette>

namespace Gallery {

// Builds the entry on fresh demo services in the appearance, shows it offscreen at its size on
// the window background of the appearance's Fusion palette and returns what it drew, with the
// rectangles of its symbols.
QImage renderEntry(const GalleryEntry &entry, Lumora::Appearance appearance);
// The same under a palette a desktop hands the application.
QImage renderEntry(const GalleryEntry &entry, const QPalette &desktop);

} // namespace Gallery
