#pragma once

#include "LumoraCore/Logging/LogService.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"

#include <QStringList>

namespace LumoraTest {

// Registers a log service in a test container and keeps every logged event, as the log service
// hands it to error reporting: synchronously, on the logging thread.
class LogCapture {
public:
    explicit LogCapture(QuorvantixDI::SimpleResolver &container)
    {
        container.store(QuorvantixDI::Factory::of<Lumora::LogService>([reporter = m_reporter](const auto &, auto &) {
            return std::make_shared<Lumora::LogService>(
                Lumora::LogLineFormatter(QTimeZone(QByteArrayLiteral("UTC"))),
                std::make_unique<RecordingFileWriter>(std::make_shared<RecordedLines>()), reporter,
                [] { return QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC); },
                [] { return QStringLiteral("1"); }, Lumora::LogLevel::debug, false);
        }));
    }

    std::vector<Lumora::LogEvent> events() const
    {
        std::lock_guard lock(m_reporter->mutex);
        return m_reporter->breadcrumbs;
    }
    QStringList messages() const
    {
        QStringList result;
        for (const auto &event : events())
            result.append(event.message);
        return result;
    }
    // The messages that start with prefix, in order.
    QStringList messagesStartingWith(const QString &prefix) const
    {
        QStringList result;
        for (const QString &message : messages())
            if (message.startsWith(prefix))
                result.append(message);
        return result;
    }
    qsizetype count(const QString &message) const { return messages().count(message); }
    bool contains(const QString &message) const { return messages().contains(message); }
    qsizetype indexOf(const QString &message) const { return messages().indexOf(message); }
    std::optional<Lumora::LogLevel> levelOf(const QString &message) const
    {
        for (const auto &event : events())
            if (event.message == message)
                return event.level;
        return std::nullopt;
    }

private:
    std::shared_ptr<RecordingSentryLogReporter> m_reporter = std::make_shared<RecordingSentryLogReporter>();
};

} // namespace LumoraTest
