#pragma once

#include "LumoraCore/Sentry/ReportingConsentObservable.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "QuorvantixDI/LazyInjectService.h"

#include <atomic>
#include <memory>
#include <optional>

namespace Platform {
class Settings;
}

namespace Lumora {

// Starts the error-reporting client and lets events leave only while the user allows it:
// first as last known in the settings, then as the engine's settings say.
// Create it once the reporting consent is registered: it subscribes at once.
class SentryService {
public:
    static constexpr int kMaxBreadcrumbs = 100;

    // The container's settings (last-known switch), service hosts (the DSN), settings cache and
    // error-reporting client.
    explicit SentryService(QuorvantixDI::SimpleResolvable &container);
    SentryService(const Platform::Settings &settings, QString dsn, QuorvantixDI::SimpleResolvable &container);

    SentryService(const SentryService &) = delete;
    SentryService &operator=(const SentryService &) = delete;

    // Call once, on the main thread.
    void initSentry();

private:
    void observeSettings();

    QuorvantixDI::LazyInjectService<ReportingConsentObservable> m_reportingConsent;
    QuorvantixDI::LazyInjectService<Platform::ErrorReportingClient> m_client;
    // Written on the thread that publishes the settings, read by the before-send filter on
    // whichever thread captures; the filter holds it weakly and drops everything once the
    // service is gone.
    std::shared_ptr<std::atomic<bool>> m_isSentryAuthorized;
    std::optional<Platform::Cancellable> m_cancellable;
    QString m_dsn;
};

} // namespace Lumora
