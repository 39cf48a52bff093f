#include "LumoraCore/Logging/SentryLogReporter.h"

namespace Lumora {

namespace {
const QString kBreadcrumbType = QStringLiteral("log");
const QString kLogContext = QStringLiteral("log");
} // namespace

SentryLogReporter::SentryLogReporter(std::shared_ptr<Platform::ErrorReportingClient> client)
    : m_client(std::move(client))
{
}

QVariantMap SentryLogReporter::sentryData(const LogEvent &event)
{
    return {{QStringLiteral("category"), event.category},
            {QStringLiteral("file"), event.file},
            {QStringLiteral("line"), QVariant::fromValue(event.line)},
            {QStringLiteral("thread_id"), event.threadID}};
}

Platform::ReportLevel SentryLogReporter::sentryLevel(LogLevel level)
{
    switch (level.value()) {
    case LogLevel::debug:
        return Platform::ReportLevel::debug;
    case LogLevel::info:
        return Platform::ReportLevel::info;
    case LogLevel::warning:
        return Platform::ReportLevel::warning;
    case LogLevel::error:
        return Platform::ReportLevel::error;
    case LogLevel::fatal:
        return Platform::ReportLevel::fatal;
    }
    return Platform::ReportLevel::info;
}

void SentryLogReporter::addBreadcrumb(const LogEvent &event)
{
    m_client->addBreadcrumb(Platform::Breadcrumb{sentryLevel(event.level), event.category, event.message, event.date,
                                                 kBreadcrumbType, sentryData(event)});
}

void SentryLogReporter::capture(const LogEvent &event)
{
    m_client->captureMessage(event.message, [&event](Platform::ReportScope &scope) {
        scope.setLevel(sentryLevel(event.level));
        scope.setContext(kLogContext, sentryData(event));
    });
}

} // namespace Lumora
