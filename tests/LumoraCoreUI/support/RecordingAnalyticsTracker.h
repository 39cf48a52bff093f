#pragma once

#include "Platform/Analytics/AnalyticsTracker.h"

#include <mutex>
#include <vector>

namespace LumoraTest {

// Records what it is told. Like a real tracker it discards events while opted out and drops
// its queue when opted out.
struct RecordingAnalyticsTracker : Platform::AnalyticsTracker {
    void setOptOut(bool optOut) override;
    bool isOptedOut() const override;
    void track(const Platform::AnalyticsEvent &event) override;

    mutable std::mutex mutex;
    bool optedOut = false;
    std::vector<bool> optOuts;
    std::vector<Platform::AnalyticsEvent> tracked;
    std::vector<Platform::AnalyticsEvent> queued;
};

} // namespace LumoraTest
