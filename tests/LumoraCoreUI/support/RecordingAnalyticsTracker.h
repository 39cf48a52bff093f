#pragma once

#include "Platform/Analytics/AnalyticsTracker.h"

#include <mutex>
#include <vector>

namespace LumoraTest {

// Records what it is told. Like a real tracker it discards events while opted out and drops
// its queue when opted out.
struct RecordingAnalyticsTracker : Platform::AnalyticsTracker {
    void setOptOut(bool optOut) override
    {
        std::lock_guard lock(mutex);
        optOuts.push_back(optOut);
        optedOut = optOut;
        if (optOut)
            queued.clear();
    }
    bool isOptedOut() const override
    {
        std::lock_guard lock(mutex);
        return optedOut;
    }
    void track(const Platform::AnalyticsEvent &event) override
    {
        std::lock_guard lock(mutex);
        tracked.push_back(event);
        if (!optedOut)
            queued.push_back(event);
    }

    mutable std::mutex mutex;
    bool optedOut = false;
    std::vector<bool> optOuts;
    std::vector<Platform::AnalyticsEvent> tracked;
    std::vector<Platform::AnalyticsEvent> queued;
};

} // namespace LumoraTest
