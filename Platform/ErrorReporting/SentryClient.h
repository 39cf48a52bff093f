#pragma once

#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "Platform/ErrorReporting/ReportTransport.h"
#include "Platform/ErrorReporting/SentryDsn.h"

#include <deque>
#include <memory>
#include <mutex>

namespace Platform {

// Our own error-reporting client: a ring of the latest breadcrumbs, captured messages built
// into events with those breadcrumbs, the before-send filter, and Sentry envelopes handed to a
// transport. Without a usable DSN it keeps nothing and sends nothing.
class SentryClient : public ErrorReportingClient {
public:
    // Sends over HTTP(S).
    SentryClient();
    explicit SentryClient(std::shared_ptr<ReportTransport> transport);

    void start(const ErrorReportingOptions &options) override;
    void addBreadcrumb(const Breadcrumb &breadcrumb) override;
    // configureScope runs before this returns, on the calling thread; so does beforeSend.
    void captureMessage(const QString &message, const ScopeConfiguration &configureScope = {}) override;

private:
    std::shared_ptr<ReportTransport> m_transport;
    // Kept: breadcrumbs and captures arrive from whichever thread logs.
    std::mutex m_mutex;
    std::optional<SentryDsn> m_dsn;
    std::size_t m_maxBreadcrumbs = 0;
    std::function<std::optional<ReportEvent>(ReportEvent)> m_beforeSend;
    std::deque<Breadcrumb> m_breadcrumbs;
};

} // namespace Platform
