/*
 * Turns each log event into either a breadcrumb or a captured message of the shared
 * error-reporting client. Both paths map the level through sentryLevel and attach the same four
 * details under the same keys. Nothing is stored between events, so the client is the only state.
 */
#include "LumoraCore/Logging/SentryLogReporter.h"

namespace Lumora {

namespace {
const QString kBreadcrumbType = QStringLiteral("log");
const QString kLogContext = QStringLiteral("log");
const QString kCategoryKey = QStringLiteral("category");
const QString kFileKey = QStringLiteral("file");
const QString kLineKey = QStringLiteral("line");
const QString kThreadIdKey = QStringLiteral("thread_id");
} // namespace

// Both reporting methods dereference the client without a check, so it must not be null.
SentryLogReporter::SentryLogReporter(std::shared_ptr<Platform::ErrorReportingClient> client)
    : m_client(std::move(client))
{
}

QVariantMap SentryLogReporter::sentryData(const LogEvent &event)
{
    return {{kCategoryKey, event.category},
            {kFileKey, event.file},
            {kLineKey, QVariant::fromValue(event.line)},
            {kThreadIdKey, event.threadID}};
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
    // Reached only by a level value outside the five cases, which is then reported as info.
    return Platform::ReportLevel::info;
}

void SentryLogReporter::addBreadcrumb(const LogEvent &event)
{
    // Holds the same four entries as sentryData, built as the breadcrumb's own data type; a key
    // added to one belongs in the other.
    Platform::BreadcrumbData data{{kCategoryKey, event.category},
                                  {kFileKey, event.file},
                                  {kLineKey, QVariant::fromValue(event.line)},
                                  {kThreadIdKey, event.threadID}};
    m_client->addBreadcrumb(Platform::Breadcrumb{sentryLevel(event.level), event.category, event.message, event.date,
                                                 kBreadcrumbType, std::move(data)});
}

void SentryLogReporter::capture(const LogEvent &event)
{
    // The callback holds event by reference, so it may only run while the caller's event is still
    // alive.
    m_client->captureMessage(event.message, [&event](Platform::ReportScope &scope) {
        scope.setLevel(sentryLevel(event.level));
        scope.setContext(kLogContext, sentryData(event));
    });
}

} // namespace Lumora
