#pragma once

#include "LumoraCoreUI/Tokens/ColorToken.h"

#include <QtGlobal>

namespace Lumora {

// A permission as its step shows it.
enum class MacOSPermissionState : quint8 {
    neutral, // not checked yet
    warning, // checked and missing
    done,    // granted
};

// The colour of the instruction's circles in that state.
constexpr ColorToken colorToken(MacOSPermissionState state)
{
    switch (state) {
    case MacOSPermissionState::neutral:
        return ColorToken::statusMediumSecurity;
    case MacOSPermissionState::warning:
        return ColorToken::statusMediumWarning;
    case MacOSPermissionState::done:
        return ColorToken::statusMediumSuccess;
    }
    return ColorToken::statusMediumSecurity;
}

} // namespace Lumora
