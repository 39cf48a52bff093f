#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "tools/Gallery/GalleryEntry.h"

#include <QImage>

namespace Gallery {

// Builds the entry on fresh demo services in the appearance, shows it offscreen at its size on
// the window background of the appearance's Fusion palette and returns what it drew, with the
// rectangles of its symbols.
QImage renderEntry(const GalleryEntry &entry, Lumora::Appearance appearance);

} // namespace Gallery
