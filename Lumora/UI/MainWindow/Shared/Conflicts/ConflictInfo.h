#pragma once

#include "LumoraCoreUI/DisplayValues/UINodeConflictInfo.h"

namespace Lumora {

// Author, size and modification date of both copies of one conflicting file.
struct ConflictInfo {
    UINodeConflictInfo local;
    UINodeConflictInfo remote;
};

} // namespace Lumora
