#pragma once

#include "LumoraResources/Assets/ColorAsset.h"
#include "LumoraResources/Assets/ImageAsset.h"
#include "Platform/FileTypes/UTType.h"

namespace Lumora {

// The icon and colour drawn for a file or folder: one of fourteen kinds, chosen from a file-name
// extension or a file type. Building a kind loads nothing; the assets load when drawn.
class FileTypeRepresentation {
public:
    const ImageAsset &icon() const { return m_icon; }
    const ColorAsset &color() const { return *m_color; }

    static FileTypeRepresentation folder();
    static FileTypeRepresentation archive();
    static FileTypeRepresentation audio();
    static FileTypeRepresentation code();
    static FileTypeRepresentation doc();
    static FileTypeRepresentation font();
    static FileTypeRepresentation grid();
    static FileTypeRepresentation ics();
    static FileTypeRepresentation image();
    static FileTypeRepresentation pdf();
    static FileTypeRepresentation point();
    static FileTypeRepresentation vcard();
    static FileTypeRepresentation video();
    static FileTypeRepresentation unknown();

    // The extension without its dot, as the path spells it (possibly empty). A few extensions
    // the file-type table files elsewhere are taken first by their exact spelling ("ts" is
    // code here, "TS" is looked up).
    static FileTypeRepresentation fromFilenameExtension(const QString &filenameExtension);
    // The first of fifteen tests that the type passes decides; unknown when none does.
    static FileTypeRepresentation fromUTType(const Platform::UTType &utType);

private:
    FileTypeRepresentation(ImageAsset icon, const ColorAsset &color) : m_icon(std::move(icon)), m_color(&color) {}

    ImageAsset m_icon;
    const ColorAsset *m_color;
};

} // namespace Lumora
