/*
 * Publishes the current sidebar notification and clears it again by a timer on the given clock.
 * Both show and hide work through the same state and the same pending task.
 */
#include "LumoraCoreUI/Utils/SidebarNotification/SidebarNotificationPresenter.h"

#include <chrono>
#include <cmath>

namespace Lumora {

SidebarNotificationPresenter::SidebarNotificationPresenter(std::shared_ptr<Platform::Clock> clock)
    : m_clock(std::move(clock)), m_state(std::nullopt)
{
}

Platform::Publisher<std::optional<SidebarNotificationState>> SidebarNotificationPresenter::statePublisher() const
{
    return m_state.publisher();
}

void SidebarNotificationPresenter::show(SidebarNotificationState state)
{
    m_hideTask.cancel();
    // Copied out before the state is moved away.
    const auto duration = state.duration;
    m_state = std::move(state);
    if (!duration)
        return;
    // Scheduled even for no whole second: the hide then comes on a later turn, never inside show.
    m_hideTask = m_clock->schedule(hideDelay(*duration), [this] { hide(); });
}

void SidebarNotificationPresenter::hide()
{
    m_hideTask.cancel();
    m_state = std::nullopt;
}

Platform::Duration SidebarNotificationPresenter::hideDelay(double durationSeconds)
{
    // Truncation turns 2.9 into 2 seconds and 0.5 into none; a negative duration such as -3 is
    // raised to zero below.
    const auto wholeSeconds = std::chrono::seconds(static_cast<qint64>(std::trunc(durationSeconds)));
    return std::max(Platform::Duration::zero(), std::chrono::duration_cast<Platform::Duration>(wholeSeconds));
}

} // namespace Lumora
