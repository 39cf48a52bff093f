#pragma once

#include "LumoraCoreUI/Widgets/Labels/StyledText.h"

#include <QtGlobal>

namespace Lumora {

class LumoraLocalizable;

// One step of the instructions that walk the user through the system settings.
enum class MacOSPermissionInstruction : quint8 {
    openSystemSettings,
    openLoginItems,
    enableBackgroundActivity,
};

// The step's line: its words in the body font, the part it names emphasised and, where the step
// has a settings page, that part linked to it. The link stays data (StyledText), so opening it
// is the caller's choice.
StyledText attributedString(MacOSPermissionInstruction instruction, const LumoraLocalizable &texts);

} // namespace Lumora
