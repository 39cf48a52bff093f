#pragma once

#include "LumoraCoreUI/DisplayValues/Parameters/UINotificationState.h"

namespace Lumora {

// The notifications switch over the engine's "disabled for" state: on unless they are always
// off; switching on clears any pause for good, switching off silences them for good.
struct NotificationSwitch {
    static bool isOn(UINotificationState state) { return state != UINotificationState::always; }
    static UINotificationState state(bool isOn)
    {
        return isOn ? UINotificationState::never : UINotificationState::always;
    }
};

} // namespace Lumora
