/*
 * Two recorders for different layers: one takes log events, the other the calls made to the error
 * reporting client. Their fields are public, so a test that reads them while other threads still
 * report has to hold the mutex itself.
 */
#pragma once

#include "LumoraCore/Logging/SentryLogReporting.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"

#include <mutex>
#include <vector>

namespace LumoraTest {

struct RecordingSentryLogReporter : Lumora::SentryLogReporting {
    void addBreadcrumb(const Lumora::LogEvent &event) override;
    void capture(const Lumora::LogEvent &event) override;
    std::mutex mutex;
    // The only list LogCapture reads; events in captures do not show in its answers.
    std::vector<Lumora::LogEvent> breadcrumbs;
    std::vector<Lumora::LogEvent> captures;
};

struct RecordingErrorReportingClient : Platform::ErrorReportingClient {
    struct Capture {
        QString message;
        Platform::ReportScope scope;
    };
    void start(const Platform::ErrorReportingOptions &startOptions) override;
    void addBreadcrumb(const Platform::Breadcrumb &breadcrumb) override;
    void captureMessage(const QString &message, const ScopeConfiguration &configureScope) override;
    std::mutex mutex;
    int starts = 0;
    // Those of the latest start.
    Platform::ErrorReportingOptions options;
    std::vector<Platform::Breadcrumb> breadcrumbs;
    std::vector<Capture> captures;
};

} // namespace LumoraTest
