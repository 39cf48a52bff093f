/*
 * Wires a container so that error reports and log lines end in one recording client. The query
 * methods then separate the two again, by capture level and by breadcrumb. Each locks the client's
 * mutex while reading.
 */
#include "support/ReportingContainer.h"

namespace LumoraTest {

ReportingContainer::ReportingContainer()
{
    container.store(QuorvantixDI::Factory::of<Platform::ErrorReportingClient>(
        [client = client](const auto &, auto &) { return client; }));
    container.store(
        QuorvantixDI::Factory::of<Lumora::LogService>([client = client, lines = lines](const auto &, auto &) {
            // The log reporter gets the same client, so log lines land beside direct reports.
            return std::make_shared<Lumora::LogService>(
                Lumora::LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                std::make_unique<RecordingFileWriter>(lines), std::make_shared<Lumora::SentryLogReporter>(client),
                &Lumora::LogService::currentDate, [] { return QStringLiteral("1"); }, Lumora::LogLevel::debug, true);
        }));
}

QStringList ReportingContainer::reports()
{
    std::lock_guard lock(client->mutex);
    QStringList messages;
    for (const auto &capture : client->captures) {
        // Skips the logger's copy, so a reported error is listed once.
        if (!capture.scope.level)
            messages << capture.message;
    }
    return messages;
}

QStringList ReportingContainer::logMessages()
{
    std::lock_guard lock(client->mutex);
    QStringList messages;
    for (const auto &breadcrumb : client->breadcrumbs)
        messages << breadcrumb.message;
    return messages;
}

QStringList ReportingContainer::take()
{
    const QStringList taken = reports();
    // Drops the breadcrumbs too, so logMessages() also starts afresh after a take.
    clear();
    return taken;
}

void ReportingContainer::clear()
{
    std::lock_guard lock(client->mutex);
    client->captures.clear();
    client->breadcrumbs.clear();
}

} // namespace LumoraTest
