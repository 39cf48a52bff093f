/*
 * Carries a log call from the calling thread to the log file. log() builds the event, passes it to
 * the reporter and queues it if its level reaches an atomic threshold; on the queue's thread run()
 * tests the level again and write() formats and appends the line. Changes to the file settings
 * travel through the same queue, so they take their place among the lines. A failure to write ends
 * as a system-log message and does not reach the code that logged.
 */
#include "LumoraCore/Logging/LogService.h"

#include "LumoraCore/Logging/LastKnownLogLevel.h"
#include "LumoraCore/Logging/LogFileError.h"
#include "LumoraCore/Logging/LogFileWriter.h"
#include "LumoraCore/Logging/SentryLogReporter.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "Platform/Settings/Settings.h"
#include "Platform/Settings/SettingsKeys.h"

#include <QLoggingCategory>

#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

namespace Lumora {

namespace {

Q_LOGGING_CATEGORY(lcLogService, "lumora.log-service")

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

// Folds the switch and the level into one number, so that log() needs a single comparison.
// Switched off gives 5, one above fatal, which no level reaches.
qint64 lowestWrittenLevel(bool enabled, LogLevel minimumLevel)
{
    return enabled ? minimumLevel.rawValue() : LogLevel(LogLevel::fatal).rawValue() + 1;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Returns null when the log file cannot be set up, so the service still starts and serves the
// reporter; write() and flushFile() both test for that null.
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

// The queue's callbacks use this object's members, so m_queue must be initialised after them,
// which its place as the last member ensures. The atomic threshold is computed from the same two
// arguments as the writer's own switch and level, so both sides start in agreement.
LogService::LogService(LogLineFormatter formatter, std::unique_ptr<LogFileWriting> fileWriter,
                       std::shared_ptr<SentryLogReporting> sentryReporter, DateProvider dateProvider,
                       ThreadIDProvider threadIDProvider, LogLevel minimumFileLevel, bool fileLoggingEnabled)
    : m_formatter(std::move(formatter)), m_fileWriter(std::move(fileWriter)),
      m_sentryReporter(std::move(sentryReporter)), m_dateProvider(std::move(dateProvider)),
      m_threadIDProvider(std::move(threadIDProvider)), m_minimumFileLevel(minimumFileLevel),
      m_fileLoggingEnabled(fileLoggingEnabled),
      m_lowestWrittenLevel(lowestWrittenLevel(fileLoggingEnabled, minimumFileLevel)),
      m_queue(
          QString::fromLatin1(kLogServiceQueueLabel), [this](Task &task) { run(task); }, [this] { flushFile(); })
{
}

LogService::LogService(const Platform::Settings &settings, const QString &logDirectory,
                       std::shared_ptr<Platform::ErrorReportingClient> client)
    : LogService(LogLineFormatter(QTimeZone::systemTimeZone()), makeFileWriter(logDirectory),
                 std::make_shared<SentryLogReporter>(std::move(client)), &LogService::currentDate,
                 &LogService::currentThreadID, lastKnownFileLogLevel(settings),
                 settings.value(Platform::SettingsKeys::lastKnownFileLoggingEnabled))
{
}

LogService::~LogService() = default;

// UTC is enough here, because the formatter adds the zone's offset itself.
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

// The last non-empty piece between "/"; the whole path when there is none. Call sites pass
// string literals, so each thread keeps the names it made and allocates no more; a slot is
// chosen by address but matched by text, as a buffer may hold another path on the next call.
QString LogService::fileName(const char *path)
{
    struct Cached {
        std::string path;
        QString name;
    };
    thread_local std::array<Cached, 256> cache;
    // The slot comes from the address without its low three bits, so paths 2048 bytes apart share
    // a slot and replace each other's entry.
    Cached &slot = cache[(reinterpret_cast<quintptr>(path) >> 3) % cache.size()];
    // A null name marks a slot not filled yet; without that test an empty path would match the
    // empty text of an unused slot.
    if (!slot.name.isNull() && slot.path == path)
        return slot.name;

    // Trailing slashes are skipped first: "/src/Logging/" gives "Logging". A path of slashes alone
    // leaves end at path and is returned whole.
    const char *end = path + std::strlen(path);
    while (end > path && end[-1] == '/')
        --end;
    const char *start = end;
    while (start > path && start[-1] != '/')
        --start;
    slot.path = path;
    slot.name = end == path ? QString::fromUtf8(path) : QString::fromUtf8(start, end - start);
    return slot.name;
}

void LogService::log(LogLevel level, const QString &category, const QString &message, const char *file, quint64 line)
{
    // Line breaks are escaped here, once, so the reporter and the file get the same message.
    LogEvent event{m_dateProvider(),          level, category, m_threadIDProvider(), fileName(file), line,
                   normalizedMessage(message)};
    // Comes before the threshold test, so the reporter also receives lines that the file leaves
    // out, and before the event is moved into the queue.
    m_sentryReporter->addBreadcrumb(event);
    if (level > LogLevel::warning)
        m_sentryReporter->capture(event);
    // This only saves needless queuing. A line that passed the old threshold but lands behind a
    // stricter change is still dropped by run().
    if (level.rawValue() >= m_lowestWrittenLevel.load(std::memory_order_relaxed))
        m_queue.async(std::move(event));
}

void LogService::configureFileLogging(bool enabled, LogLevel minimumLevel)
{
    // Both steps are done before this returns, so a line this thread logs next meets the new
    // threshold and is queued behind the change.
    m_lowestWrittenLevel.store(lowestWrittenLevel(enabled, minimumLevel), std::memory_order_relaxed);
    m_queue.async(FileLoggingChange{enabled, minimumLevel});
}

void LogService::run(Task &task)
{
    if (const auto *event = std::get_if<LogEvent>(&task)) {
        if (event->level >= m_minimumFileLevel)
            write(*event);
    } else {
        apply(std::get<FileLoggingChange>(task));
    }
}

void LogService::apply(const FileLoggingChange &change)
{
    // Setting the same values again leaves no line in the file.
    if (m_fileLoggingEnabled == change.enabled && m_minimumFileLevel == change.minimumLevel)
        return;
    // The new values are in place before write() is called, and write() tests the new switch:
    // turning file logging on is recorded in the file, turning it off is not.
    const bool oldEnabled = std::exchange(m_fileLoggingEnabled, change.enabled);
    const LogLevel oldLevel = std::exchange(m_minimumFileLevel, change.minimumLevel);
    const QString message = QStringLiteral("File logging changed from enabled=") + boolText(oldEnabled) +
                            QStringLiteral(", minimumLevel=") + oldLevel.name() + QStringLiteral(" ") +
                            QStringLiteral("to enabled=") + boolText(change.enabled) +
                            QStringLiteral(", minimumLevel=") + change.minimumLevel.name();
    // Straight to the file: no breadcrumb, no capture, no level test.
    write(LogEvent{m_dateProvider(), LogLevel::info, kGeneralCategory, m_threadIDProvider(), fileName(__FILE__),
                   __LINE__, message});
}

void LogService::flush()
{
    m_queue.sync();
}

// The queue calls this on its own thread. Lines the writer held back can fail only now, long after
// their append() returned, so errors are caught here as well.
void LogService::flushFile()
{
    if (!m_fileWriter)
        return;
    try {
        m_fileWriter->flush();
    } catch (const std::exception &error) {
        qCCritical(lcLogService, kFailedToWriteLogLineFormat, error.what());
    }
}

// Event lines and change notices both end here, on the queue's thread. The formatter is used
// nowhere else in the service, which keeps its offset cache on one thread.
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
