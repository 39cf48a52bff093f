#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationState.h"
#include "Platform/Reactive/Publisher.h"
#include "QuorvantixDI/TypeName.h"

#include <optional>

namespace Lumora {

// Shows or hides the one notification of the main window's sidebar, from any screen.
class SidebarNotificationPresenting {
public:
    virtual ~SidebarNotificationPresenting() = default;

    // The notification shown (absent: none) when subscribed, then every change.
    virtual Platform::Publisher<std::optional<SidebarNotificationState>> statePublisher() const = 0;
    // Replaces any notification at once; a state with a duration hides itself after it.
    virtual void show(SidebarNotificationState state) = 0;
    // Removes the notification, and publishes the absent value even when none is shown.
    virtual void hide() = 0;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::SidebarNotificationPresenting, "SidebarNotificationPresenting");
