#pragma once

#include "Platform/FileTypes/UTType.h"

namespace Lumora {

// The document and calendar types the file-type icons name beyond the system's own constants.
// Each is looked up once, on first use; a type the registry lacks stops the process.
class FileTypeConstants {
public:
    FileTypeConstants() = delete;

    static const Platform::UTType &onlyOffice();
    static const Platform::UTType &pages();
    static const Platform::UTType &wordDoc();
    static const Platform::UTType &wordDocm();
    static const Platform::UTType &wordDocx();
    static const Platform::UTType &ics();
};

} // namespace Lumora
