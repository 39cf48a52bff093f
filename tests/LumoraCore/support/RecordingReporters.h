#pragma once

#include "LumoraCore/Logging/SentryLogReporting.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"

#include <mutex>
#include <vector>

namespace LumoraTest {

struct RecordingSentryLogReporter : Lumora::SentryLogReporting {
    void addBreadcrumb(const Lumora::LogEvent &event) override
    {
        std::lock_guard lock(mutex);
        breadcrumbs.push_back(event);
    }
    void capture(const Lumora::LogEvent &event) override
    {
        std::lock_guard lock(mutex);
        captures.push_back(event);
    }
    std::mutex mutex;
    std::vector<Lumora::LogEvent> breadcrumbs;
    std::vector<Lumora::LogEvent> captures;
};

struct RecordingErrorReportingClient : Platform::ErrorReportingClient {
    struct Capture {
        QString message;
        Platform::ReportScope scope;
    };
    void start(const Platform::ErrorReportingOptions &startOptions) override
    {
        std::lock_guard lock(mutex);
        options = startOptions;
        ++starts;
    }
    void addBreadcrumb(const Platform::Breadcrumb &breadcrumb) override
    {
        std::lock_guard lock(mutex);
        breadcrumbs.push_back(breadcrumb);
    }
    void captureMessage(const QString &message, const ScopeConfiguration &configureScope) override
    {
        Platform::ReportScope scope;
        if (configureScope)
            configureScope(scope);
        std::lock_guard lock(mutex);
        captures.push_back({message, scope});
    }
    std::mutex mutex;
    int starts = 0;
    Platform::ErrorReportingOptions options;
    std::vector<Platform::Breadcrumb> breadcrumbs;
    std::vector<Capture> captures;
};

} // namespace LumoraTest
