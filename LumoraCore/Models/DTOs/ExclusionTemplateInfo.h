#pragma once

#include <QString>

namespace Lumora {

// One file-name exclusion rule. Fields whose names are C++ keywords carry a trailing
// underscore.
struct ExclusionTemplateInfo {
    QString template_;     // "template": the file-name pattern
    bool warning = false;  // the user is told when a file is excluded by it
    bool default_ = false; // "default": from the engine's default list (shown fixed)
};

} // namespace Lumora
