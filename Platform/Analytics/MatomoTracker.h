#pragma once

#include "Platform/Analytics/AnalyticsTracker.h"
#include "Platform/Async/Clock.h"

#include <QObject>
#include <QUrl>

#include <deque>

class QNetworkAccessManager;

namespace Platform {

// Sends events to a Matomo tracking endpoint in bulk: what was tracked is queued and posted
// as one request every kDispatchInterval. Only an https endpoint (or plain http to this very
// machine) with a site id is used; without one nothing is queued and nothing leaves the
// machine. A batch that fails is dropped, not retried. The queue holds at most kMaxQueued
// events; past that the oldest go. Lives and is called on the GUI thread, where it sends from.
class MatomoTracker final : public QObject, public AnalyticsTracker {
    Q_OBJECT

public:
    static constexpr Duration kDispatchInterval = std::chrono::seconds(30);
    static constexpr std::size_t kMaxQueued = 1000;

    MatomoTracker(QString siteId, QUrl endpoint, std::shared_ptr<Clock> clock = systemClock());
    ~MatomoTracker() override;

    void setOptOut(bool optOut) override;
    bool isOptedOut() const override;
    void track(const AnalyticsEvent &event) override;

    // Whether events can be sent at all (a usable endpoint and a site id).
    bool isConfigured() const { return m_configured; }
    static bool isUsableEndpoint(const QUrl &endpoint);
    // The tracking parameters of one event, as a query string starting with "?".
    QByteArray queryOf(const AnalyticsEvent &event) const;

private:
    void scheduleDispatch();
    void dispatch();

    const QString m_siteId;
    const QUrl m_endpoint;
    const bool m_configured;
    const std::shared_ptr<Clock> m_clock;

    bool m_optedOut = false;
    std::deque<AnalyticsEvent> m_queue;
    Cancellable m_dispatchTimer;
    QNetworkAccessManager *m_network = nullptr;
};

} // namespace Platform
