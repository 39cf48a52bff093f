#pragma once

#include "Platform/ErrorReporting/ErrorReport.h"
#include "QuorvantixDI/TypeName.h"

#include <functional>
#include <optional>

namespace Platform {

struct ErrorReportingOptions {
    // Where events go; empty sends nothing.
    QString dsn;
    int maxBreadcrumbs = 100;
    // Gets every event before it leaves; returning nothing drops it. Called on the capturing thread.
    std::function<std::optional<ReportEvent>(ReportEvent)> beforeSend;
};

// The in-process error-reporting client. Before start(), and after a start without a usable
// destination, breadcrumbs and captures are dropped. Every operation may be called from any
// thread, also concurrently.
class ErrorReportingClient {
public:
    using ScopeConfiguration = std::function<void(ReportScope &)>;

    virtual ~ErrorReportingClient() = default;

    virtual void start(const ErrorReportingOptions &options) = 0;
    virtual void addBreadcrumb(const Breadcrumb &breadcrumb) = 0;
    virtual void captureMessage(const QString &message, const ScopeConfiguration &configureScope = {}) = 0;
};

} // namespace Platform

QX_DI_TYPE_NAME(Platform::ErrorReportingClient, "ErrorReportingClient");
