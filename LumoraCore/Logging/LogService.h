#pragma once

#include "LumoraCore/Logging/LogEvent.h"
#include "LumoraCore/Logging/LogFileWriting.h"
#include "LumoraCore/Logging/LogLineFormatter.h"
#include "LumoraCore/Logging/SentryLogReporting.h"
#include "LumoraCore/Logging/SerialQueue.h"
#include "QuorvantixDI/TypeName.h"

#include <atomic>
#include <functional>
#include <memory>
#include <variant>

namespace Platform {
class ErrorReportingClient;
class Settings;
} // namespace Platform

namespace Lumora {

inline constexpr char kLogServiceQueueLabel[] = "com.quorvantix.lumora.log-service";
// The system-log message of a line the file writer could not take; the reason is its argument.
inline constexpr char kFailedToWriteLogLineFormat[] = "Failed to write Lumora log line: %s";

// The one sink of every log call. On the caller's thread it builds the event and hands it to
// error reporting (a breadcrumb; for error and fatal also a captured message); the file line is
// written later on the service's own writer thread, which alone touches the file and the file
// logging switch and level.
class LogService {
public:
    using DateProvider = std::function<QDateTime()>;
    using ThreadIDProvider = std::function<QString()>;

    LogService(LogLineFormatter formatter, std::unique_ptr<LogFileWriting> fileWriter,
               std::shared_ptr<SentryLogReporting> sentryReporter, DateProvider dateProvider,
               ThreadIDProvider threadIDProvider, LogLevel minimumFileLevel, bool fileLoggingEnabled);
    // A log file in logDirectory (none when it cannot be created), the switch and level last
    // known in the settings.
    LogService(const Platform::Settings &settings, const QString &logDirectory,
               std::shared_ptr<Platform::ErrorReportingClient> client);
    // Writes what was logged before, then stops the writer thread.
    ~LogService();

    LogService(const LogService &) = delete;
    LogService &operator=(const LogService &) = delete;

    // Never fails, never waits for the file; callable from any thread.
    void log(LogLevel level, const QString &category, const QString &message, const char *file, quint64 line);
    // Applies from the next line on; logs the change when it changes anything.
    void configureFileLogging(bool enabled, LogLevel minimumLevel);
    // Returns once everything logged or configured before has reached the file.
    void flush();

    static QDateTime currentDate();
    // The calling thread's system-wide identifier (its kernel thread id) in decimal.
    static QString currentThreadID();
    // The file name of a path (call sites pass string literals: names are kept, matched by text).
    static QString fileName(const char *path);

private:
    struct FileLoggingChange {
        bool enabled;
        LogLevel minimumLevel;
    };
    // What the writer thread is given: a line to write, or a new switch and level.
    using Task = std::variant<LogEvent, FileLoggingChange>;

    void run(Task &task);
    void apply(const FileLoggingChange &change);
    void write(const LogEvent &event);
    // After each burst of lines: the writer writes what it gathered.
    void flushFile();

    LogLineFormatter m_formatter;
    std::unique_ptr<LogFileWriting> m_fileWriter;
    std::shared_ptr<SentryLogReporting> m_sentryReporter;
    DateProvider m_dateProvider;
    ThreadIDProvider m_threadIDProvider;
    LogLevel m_minimumFileLevel;
    bool m_fileLoggingEnabled;
    // The lowest level the writer would write, as last configured (past fatal: none), read by the
    // threads that log: a line the file would drop is not handed to the writer, whose every wake-up
    // costs the sender a switch to its thread.
    std::atomic<qint64> m_lowestWrittenLevel;
    // Last, so it is the first to go: its thread uses everything above.
    SerialQueue<Task> m_queue;
};

} // namespace Lumora

QX_DI_TYPE_NAME(Lumora::LogService, "LogService");
