/*
 * Appends what logging and error reporting hand over, each recorder under its own mutex because
 * calls may come from several threads.
 */
#include "support/RecordingReporters.h"

namespace LumoraTest {

void RecordingSentryLogReporter::addBreadcrumb(const Lumora::LogEvent &event)
{
    std::lock_guard lock(mutex);
    breadcrumbs.push_back(event);
}

void RecordingSentryLogReporter::capture(const Lumora::LogEvent &event)
{
    std::lock_guard lock(mutex);
    captures.push_back(event);
}

void RecordingErrorReportingClient::start(const Platform::ErrorReportingOptions &startOptions)
{
    std::lock_guard lock(mutex);
    options = startOptions;
    ++starts;
}

void RecordingErrorReportingClient::addBreadcrumb(const Platform::Breadcrumb &breadcrumb)
{
    std::lock_guard lock(mutex);
    breadcrumbs.push_back(breadcrumb);
}

void RecordingErrorReportingClient::captureMessage(const QString &message, const ScopeConfiguration &configureScope)
{
    Platform::ReportScope scope;
    // Runs before the lock is taken, so a callback that calls back into this client does not
    // deadlock. Without a callback the capture keeps a default scope.
    if (configureScope)
        configureScope(scope);
    std::lock_guard lock(mutex);
    captures.push_back({message, scope});
}

} // namespace LumoraTest
