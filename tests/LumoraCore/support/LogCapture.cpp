/*
 * Registers a log service that reports to a shared recorder, then answers queries from copies of
 * the recorded breadcrumbs. Message queries build on events, so each call takes a fresh snapshot.
 */
#include "support/LogCapture.h"

namespace LumoraTest {

LogCapture::LogCapture(QuorvantixDI::SimpleResolver &container)
{
    // The factory holds its own shared pointer to the reporter, so logging still has a target if
    // the container outlives this capture.
    container.store(QuorvantixDI::Factory::of<Lumora::LogService>([reporter = m_reporter](const auto &, auto &) {
        return std::make_shared<Lumora::LogService>(
            Lumora::LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
            std::make_unique<RecordingFileWriter>(std::make_shared<RecordedLines>()), reporter,
            [] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC); }, [] { return QStringLiteral("1"); },
            Lumora::LogLevel::debug, false);
    }));
}

std::vector<Lumora::LogEvent> LogCapture::events() const
{
    std::lock_guard lock(m_reporter->mutex);
    return m_reporter->breadcrumbs;
}

QStringList LogCapture::messages() const
{
    QStringList result;
    for (const auto &event : events())
        result.append(event.message);
    return result;
}

QStringList LogCapture::messagesStartingWith(const QString &prefix) const
{
    QStringList result;
    for (const QString &message : messages())
        if (message.startsWith(prefix))
            result.append(message);
    return result;
}

std::optional<Lumora::LogLevel> LogCapture::levelOf(const QString &message) const
{
    // The first event with exactly this text decides; later duplicates with another level are not
    // looked at.
    for (const auto &event : events())
        if (event.message == message)
            return event.level;
    return std::nullopt;
}

} // namespace LumoraTest
