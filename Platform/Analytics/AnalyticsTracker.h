#pragma once

#include <QString>

#include <optional>

namespace Platform {

// One usage event as the analytics service records it.
struct AnalyticsEvent {
    QString category;
    QString action;
    QString name;
    std::optional<float> value;

    friend bool operator==(const AnalyticsEvent &, const AnalyticsEvent &) = default;
};

// A usage-analytics tracker: it queues events and sends them by itself. While opted out it
// discards what it is given, and opting out drops what is still queued. Called on the GUI
// thread; never fails.
class AnalyticsTracker {
public:
    virtual ~AnalyticsTracker() = default;

    virtual void setOptOut(bool optOut) = 0;
    virtual bool isOptedOut() const = 0;
    virtual void track(const AnalyticsEvent &event) = 0;
};

} // namespace Platform
