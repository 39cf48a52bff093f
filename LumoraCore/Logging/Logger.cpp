/*
 * Sends each log call to two places: the LogService of a container and a Qt logging category. The
 * public overloads differ only in the level and in where the file and line come from, and all of
 * them end in send(). A logger finds its Qt category once, when it is constructed, so logging a
 * line does not touch the shared, locked table of categories. The LogService, by contrast, is
 * asked for on each line, and only while the container lives.
 */
#include "LumoraCore/Logging/Logger.h"

#include "LumoraCore/Constants/Constants.h"
#include "LumoraCore/Logging/LogService.h"
#include "QuorvantixDI/InjectService.h"

#include <QLoggingCategory>

#include <map>
#include <mutex>

namespace Lumora {

namespace {

// One QLoggingCategory per category text, created once and kept for the process: Qt keeps a
// pointer to the name, and loggers are values copied freely.
class SystemLogCategories {
public:
    // Entries are never removed and live on the heap behind their own pointers, so the returned
    // pointer stays valid while the map grows. The same text gives the same category each time.
    const QLoggingCategory *categoryFor(const QString &category)
    {
        // Held over both the search and the insertion, so two threads asking for the same new text
        // end up with one entry.
        std::lock_guard lock(m_mutex);
        auto found = m_categories.find(category);
        if (found == m_categories.end()) {
            auto entry = std::make_unique<Entry>();
            // The bytes are stored in the entry before the category is built on their constData();
            // the data of a temporary would be gone after the statement.
            entry->name = (Constants::bundleID() + u'.' + category).toUtf8();
            // Like the system log, debug messages are kept only when asked for.
            entry->category = std::make_unique<QLoggingCategory>(entry->name.constData(), QtInfoMsg);
            found = m_categories.emplace(category, std::move(entry)).first;
        }
        return found->second->category.get();
    }

private:
    struct Entry {
        QByteArray name;
        std::unique_ptr<QLoggingCategory> category;
    };
    // Kept: loggers are made on any thread.
    std::mutex m_mutex;
    std::map<QString, std::unique_ptr<Entry>> m_categories;
};

// Created on first use, so a logger built during static initialisation already finds the table.
SystemLogCategories &systemLogCategories()
{
    static auto *categories = new SystemLogCategories; // outlives every logger, also static ones
    return *categories;
}

void sendToSystemLog(const QLoggingCategory &category, LogLevel level, const QString &message, const char *file,
                     quint64 line)
{
    // Nothing is built for a level the category leaves off (debug, by default, on every line). The
    // message is always an argument, never the format: it may hold '%'.
    switch (level.value()) {
    case LogLevel::debug:
        if (category.isDebugEnabled())
            QMessageLogger(file, int(line), nullptr, category.categoryName()).debug("%s", qUtf8Printable(message));
        break;
    case LogLevel::info:
        if (category.isInfoEnabled())
            QMessageLogger(file, int(line), nullptr, category.categoryName()).info("%s", qUtf8Printable(message));
        break;
    case LogLevel::warning:
    case LogLevel::error:
    // Qt's own fatal() would end the process, so a fatal line goes through critical() too.
    case LogLevel::fatal:
        // Warnings go out at error type, like errors; faults have no Qt type of their own.
        if (category.isCriticalEnabled())
            QMessageLogger(file, int(line), nullptr, category.categoryName()).critical("%s", qUtf8Printable(message));
        break;
    }
}

} // namespace

// The container is kept as a plain pointer, which does not keep it alive; the lifetime token taken
// beside it tells send() whether the pointer may still be used.
Logger::Logger(const QString &category, QuorvantixDI::SimpleResolvable &container)
    : m_category(category), m_container(&container), m_containerLifetime(container.lifetime()),
      m_systemLog(systemLogCategories().categoryFor(category))
{
}

const QString &Logger::subsystem() const
{
    return Constants::bundleID();
}

// Each use defines an accessor around a function-local static: the text is built on the first
// call, and the returned reference stays good for later ones.
#define QX_LOGGER_CATEGORY(member, text)                                                                               \
    const QString &Logger::member()                                                                                    \
    {                                                                                                                  \
        static const QString category = QStringLiteral(text);                                                          \
        return category;                                                                                               \
    }
QX_LOGGER_CATEGORY(viewCategory, "view")
QX_LOGGER_CATEGORY(xpcCategory, "XPC")
QX_LOGGER_CATEGORY(dataCategory, "data")
QX_LOGGER_CATEGORY(cacheCategory, "cache")
QX_LOGGER_CATEGORY(generalCategory, "general")
QX_LOGGER_CATEGORY(debugCategory, "debug")
#undef QX_LOGGER_CATEGORY

void Logger::send(LogLevel level, const QString &message, const char *file, quint64 line) const
{
    // Must come before any use of m_container, which dangles once the container is destroyed.
    if (!m_containerLifetime.expired()) {
        QuorvantixDI::InjectService<LogService> logService(std::nullopt, std::nullopt, m_container);
        logService->log(level, m_category, message, file, line);
    }
    // Runs in either case and gets the message as it was passed in, line breaks included;
    // LogService escapes them only in its own copy.
    sendToSystemLog(*m_systemLog, level, message, file, line);
}

// The default Location::current() is evaluated where the call is written, so file and line are
// those of the calling code.
void Logger::log(const QString &message, Location where) const
{
    send(LogLevel::debug, message, where.file_name(), where.line());
}

void Logger::log(LogLevel level, const QString &message, Location where) const
{
    send(level, message, where.file_name(), where.line());
}

// The location has to be handed on: without it, log() would take its default here and report this
// line instead of the caller's.
void Logger::debug(const QString &message, Location where) const
{
    log(message, where);
}

void Logger::info(const QString &message, Location where) const
{
    send(LogLevel::info, message, where.file_name(), where.line());
}

void Logger::warning(const QString &message, Location where) const
{
    send(LogLevel::warning, message, where.file_name(), where.line());
}

void Logger::error(const QString &message, Location where) const
{
    send(LogLevel::error, message, where.file_name(), where.line());
}

// Logs at the highest level and returns; it does not end the process.
void Logger::fatal(const QString &message, Location where) const
{
    send(LogLevel::fatal, message, where.file_name(), where.line());
}

// For callers that already hold a file and line. LogService measures the file text with strlen, so
// it must be a non-null, null-terminated string; the same holds for the overloads below.
void Logger::log(const QString &message, const char *file, quint64 line) const
{
    send(LogLevel::debug, message, file, line);
}

void Logger::info(const QString &message, const char *file, quint64 line) const
{
    send(LogLevel::info, message, file, line);
}

void Logger::warning(const QString &message, const char *file, quint64 line) const
{
    send(LogLevel::warning, message, file, line);
}

void Logger::error(const QString &message, const char *file, quint64 line) const
{
    send(LogLevel::error, message, file, line);
}

void Logger::fatal(const QString &message, const char *file, quint64 line) const
{
    send(LogLevel::fatal, message, file, line);
}

} // namespace Lumora
