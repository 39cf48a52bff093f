/*
 * Keeps every event in tracked, but in queued only those a real tracker would still hold.
 */
#include "support/RecordingAnalyticsTracker.h"

namespace LumoraTest {

void RecordingAnalyticsTracker::setOptOut(bool optOut)
{
    std::lock_guard lock(mutex);
    optOuts.push_back(optOut);
    optedOut = optOut;
    if (optOut)
        queued.clear();
}

bool RecordingAnalyticsTracker::isOptedOut() const
{
    std::lock_guard lock(mutex);
    return optedOut;
}

void RecordingAnalyticsTracker::track(const Platform::AnalyticsEvent &event)
{
    std::lock_guard lock(mutex);
    // Recorded even while opted out, so tests can see withheld events.
    tracked.push_back(event);
    if (!optedOut)
        queued.push_back(event);
}

} // namespace LumoraTest
