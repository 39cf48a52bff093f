#pragma once

#include "LumoraResources/Assets/Appearance.h"
#include "tools/Gallery/GalleryEntry.h"

#include <QImage>
#include <QPalette>

namespace Gallery {

// The application palette of an appearance, made of the design tokens' surface and text colours.
QPalette galleryPalette(Lumora::Appearance appearance);

// Builds the entry on fresh demo services in the appearance, shows it offscreen at its size on
// the window background and returns what it drew.
QImage renderEntry(const GalleryEntry &entry, Lumora::Appearance appearance);

} // namespace Gallery
