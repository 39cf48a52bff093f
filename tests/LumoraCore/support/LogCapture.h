#pragma once

#include "LumoraCore/Logging/LogService.h"
#include "QuorvantixDI/SimpleResolver.h"
#include "support/RecordingFileWriter.h"
#include "support/RecordingReporters.h"

#include <QRegularExpression>
#include <QStringList>

namespace LumoraTest {

// Registers a log service in a test container and keeps every logged event, as the log service
// hands it to error reporting: synchronously, on the logging thread.
class LogCapture {
public:
    explicit LogCapture(QuorvantixDI::SimpleResolver &container);

    std::vector<Lumora::LogEvent> events() const;
    QStringList messages() const;
    // The messages that start with prefix, in order.
    QStringList messagesStartingWith(const QString &prefix) const;
    qsizetype count(const QString &message) const { return messages().count(message); }
    bool contains(const QString &message) const { return messages().contains(message); }
    qsizetype indexOf(const QString &message) const { return messages().indexOf(message); }
    std::optional<Lumora::LogLevel> levelOf(const QString &message) const;

private:
    std::shared_ptr<RecordingSentryLogReporter> m_reporter = std::make_shared<RecordingSentryLogReporter>();
};

} // namespace LumoraTest
