#include "LumoraCore/Logging/LogService.h"

#include "LumoraCore/Logging/LogFileError.h"
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCore/Logging/SentryLogReporter.h"
#include "LumoraCore/Utils/UserDefaultsKeys.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "Platform/Settings/UserDefaults.h"
#include "QuorvantixDI/InjectService.h"

#include <QLoggingCategory>

#include <unistd.h>

namespace Lumora {

namespace {

Q_LOGGING_CATEGORY(lcLogService, "com.quorvantix.drive.log-service")

const QString kGeneralCategory = QStringLiteral("general");

QString normalizedMessage(const QString &message)
{
    if (!message.contains(u'\r') && !message.contains(u'\n'))
        return message;
    QString normalized = message;
    normalized.replace(u'\r', QStringLiteral("\\r"));
    normalized.replace(u'\n', QStringLiteral("\\n"));
    return normalized;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

std::unique_ptr<LogFileWriting> makeFileWriter(const QString &logDirectory)
{
    try {
        return std::make_unique<LogFileWriter>(logDirectory, LogService::currentDate(), QTimeZone::systemTimeZone());
    } catch (const LogFileError &error) {
        qCWarning(lcLogService, "%s", error.what());
        return nullptr;
    }
}

} // namespace

LogService::LogService(LogLineFormatter formatter, std::unique_ptr<LogFileWriting> fileWriter,
                       std::shared_ptr<SentryLogReporting> sentryReporter, DateProvider dateProvider,
                       ThreadIDProvider threadIDProvider, LogLevel minimumFileLevel, bool fileLoggingEnabled)
    : m_formatter(std::move(formatter)), m_fileWriter(std::move(fileWriter)),
      m_sentryReporter(std::move(sentryReporter)), m_dateProvider(std::move(dateProvider)),
      m_threadIDProvider(std::move(threadIDProvider)), m_minimumFileLevel(minimumFileLevel),
      m_fileLoggingEnabled(fileLoggingEnabled), m_queue(QString::fromLatin1(kLogServiceQueueLabel))
{
}

LogService::LogService(const Platform::UserDefaults &defaults, const QString &logDirectory,
                       std::shared_ptr<Platform::ErrorReportingClient> client)
    : LogService(LogLineFormatter(QTimeZone::systemTimeZone()), makeFileWriter(logDirectory),
                 std::make_shared<SentryLogReporter>(std::move(client)), &LogService::currentDate,
                 &LogService::currentThreadID, lastKnownFileLogLevel(defaults), lastKnownFileLoggingEnabled(defaults))
{
}

LogService::LogService()
    : LogService(Platform::UserDefaults(), LogFileWriter::defaultLogDirectory(),
                 QuorvantixDI::InjectService<Platform::ErrorReportingClient>().wrappedValue())
{
}

LogService::~LogService() = default;

QDateTime LogService::currentDate()
{
    return QDateTime::currentDateTimeUtc();
}

QString LogService::currentThreadID()
{
    // Asked once per thread: the identifier never changes and the call is on every log line.
    thread_local const QString identifier = QString::number(qint64(::gettid()));
    return identifier;
}

QString LogService::fileName(const char *path)
{
    const QString whole = QString::fromUtf8(path);
    const auto pieces = QStringView(whole).split(u'/', Qt::SkipEmptyParts);
    return pieces.isEmpty() ? whole : pieces.last().toString();
}

void LogService::log(LogLevel level, const QString &category, const QString &message, const char *file, quint64 line)
{
    LogEvent event{m_dateProvider(),          level, category, m_threadIDProvider(), fileName(file), line,
                   normalizedMessage(message)};
    m_sentryReporter->addBreadcrumb(event);
    if (level > LogLevel::warning)
        m_sentryReporter->capture(event);
    m_queue.async([this, event = std::move(event)] {
        if (event.level >= m_minimumFileLevel)
            write(event);
    });
}

void LogService::configureFileLogging(bool enabled, LogLevel minimumLevel)
{
    m_queue.async([this, enabled, minimumLevel] {
        if (m_fileLoggingEnabled == enabled && m_minimumFileLevel == minimumLevel)
            return;
        const bool oldEnabled = std::exchange(m_fileLoggingEnabled, enabled);
        const LogLevel oldLevel = std::exchange(m_minimumFileLevel, minimumLevel);
        const QString message = QStringLiteral("File logging changed from enabled=") + boolText(oldEnabled) +
                                QStringLiteral(", minimumLevel=") + oldLevel.name() + QStringLiteral(" ") +
                                QStringLiteral("to enabled=") + boolText(enabled) + QStringLiteral(", minimumLevel=") +
                                minimumLevel.name();
        // Straight to the file: no breadcrumb, no capture, no level test.
        write(LogEvent{m_dateProvider(), LogLevel::info, kGeneralCategory, m_threadIDProvider(), fileName(__FILE__),
                       __LINE__, message});
    });
}

void LogService::flush()
{
    m_queue.sync();
}

void LogService::write(const LogEvent &event)
{
    if (!m_fileLoggingEnabled || !m_fileWriter)
        return;
    try {
        m_fileWriter->append(m_formatter.format(event));
    } catch (const std::exception &error) {
        // The reason goes in as an argument: it may hold a '%'.
        qCCritical(lcLogService, kFailedToWriteLogLineFormat, error.what());
    }
}

} // namespace Lumora
