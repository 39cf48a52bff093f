/*
 * Names a file type by comparing its icon with that of each known kind. The test needs no equality
 * on the representations themselves.
 */
#include "support/FileTypeKind.h"

namespace LumoraTest {

std::string kindName(const Lumora::FileTypeRepresentation &representation)
{
    using Lumora::FileTypeRepresentation;
    // Factories rather than values: each kind is built only when the search reaches it.
    const std::pair<const char *, FileTypeRepresentation (*)()> kinds[] = {
        {"folder", &FileTypeRepresentation::folder}, {"archive", &FileTypeRepresentation::archive},
        {"audio", &FileTypeRepresentation::audio},   {"code", &FileTypeRepresentation::code},
        {"doc", &FileTypeRepresentation::doc},       {"font", &FileTypeRepresentation::font},
        {"grid", &FileTypeRepresentation::grid},     {"ics", &FileTypeRepresentation::ics},
        {"image", &FileTypeRepresentation::image},   {"pdf", &FileTypeRepresentation::pdf},
        {"point", &FileTypeRepresentation::point},   {"vcard", &FileTypeRepresentation::vcard},
        {"video", &FileTypeRepresentation::video},   {"unknown", &FileTypeRepresentation::unknown},
    };
    for (const auto &[name, kind] : kinds) {
        // The first match wins, so kinds sharing an icon would all get the earliest one's name.
        if (kind().icon() == representation.icon())
            return name;
    }
    return "?";
}

} // namespace LumoraTest
