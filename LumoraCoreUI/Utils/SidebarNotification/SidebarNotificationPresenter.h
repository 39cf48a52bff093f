#pragma once

#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenting.h"
#include "Platform/Async/Clock.h"
#include "Platform/Reactive/Published.h"

#include <memory>

namespace Lumora {

// Holds the sidebar's notification and hides a timed one when its whole seconds have passed.
// Every show and hide cancels the pending hide first, so an older timer never removes a newer
// notification. The timer dies with the presenter. GUI thread only.
class SidebarNotificationPresenter final : public SidebarNotificationPresenting {
public:
    explicit SidebarNotificationPresenter(std::shared_ptr<Platform::Clock> clock);

    Platform::Publisher<std::optional<SidebarNotificationState>> statePublisher() const override;
    void show(SidebarNotificationState state) override;
    void hide() override;

    // The delay of a timed hide: the duration's fraction is dropped.
    static Platform::Duration hideDelay(double durationSeconds);

private:
    std::shared_ptr<Platform::Clock> m_clock;
    Platform::Published<std::optional<SidebarNotificationState>> m_state;
    Platform::Cancellable m_hideTask;
};

} // namespace Lumora
