#pragma once

#include "LumoraCore/Logging/SentryLogReporting.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"

#include <memory>

namespace Lumora {

// Log events as breadcrumbs and captured messages of the error-reporting client.
class SentryLogReporter : public SentryLogReporting {
public:
    explicit SentryLogReporter(std::shared_ptr<Platform::ErrorReportingClient> client);

    void addBreadcrumb(const LogEvent &event) override;
    void capture(const LogEvent &event) override;

    // "category", "file", "line", "thread_id" of the event.
    static QVariantMap sentryData(const LogEvent &event);
    static Platform::ReportLevel sentryLevel(LogLevel level);

private:
    std::shared_ptr<Platform::ErrorReportingClient> m_client;
};

} // namespace Lumora
