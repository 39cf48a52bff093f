#pragma once

#include "LumoraCoreUI/DisplayValues/FileTypeRepresentation/FileTypeRepresentation.h"

#include <string>
#include <utility>

namespace LumoraTest {

// The name of the kind a representation is, told by its icon; "?" for none of the fourteen.
std::string kindName(const Lumora::FileTypeRepresentation &representation);

} // namespace LumoraTest
