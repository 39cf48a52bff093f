#pragma once

#include "LumoraCore/Logging/LogLevel.h"

#include <QString>

#include <source_location>

class QLoggingCategory;

namespace QuorvantixDI {
class SimpleResolvable;
}

namespace Lumora {

// The logging front end. Each call goes to the container's LogService (breadcrumb, captured
// message for errors, file line) and to the system log: a QLoggingCategory named
// "<subsystem>.<category>", debug off unless QT_LOGGING_RULES turns it on. Holds no mutable
// state; callable from any thread.
class Logger {
public:
    using Location = std::source_location;

    // A logger whose LogService comes from the given container.
    Logger(const QString &category, QuorvantixDI::SimpleResolvable &container);

    // The front end's categories.
    static const QString &viewCategory();
    static const QString &xpcCategory();
    static const QString &dataCategory();
    static const QString &cacheCategory();
    static const QString &generalCategory();
    static const QString &debugCategory();

    const QString &subsystem() const;
    const QString &category() const { return m_category; }

    void log(const QString &message, Location where = Location::current()) const;
    void debug(const QString &message, Location where = Location::current()) const;
    void info(const QString &message, Location where = Location::current()) const;
    void warning(const QString &message, Location where = Location::current()) const;
    void error(const QString &message, Location where = Location::current()) const;
    void fatal(const QString &message, Location where = Location::current()) const;
    // At a level chosen at run time.
    void log(LogLevel level, const QString &message, Location where = Location::current()) const;

    // The same with an explicit call site.
    void log(const QString &message, const char *file, quint64 line) const;
    void info(const QString &message, const char *file, quint64 line) const;
    void warning(const QString &message, const char *file, quint64 line) const;
    void error(const QString &message, const char *file, quint64 line) const;
    void fatal(const QString &message, const char *file, quint64 line) const;

private:
    void send(LogLevel level, const QString &message, const char *file, quint64 line) const;

    QString m_category;
    QuorvantixDI::SimpleResolvable *m_container;
    // A line logged once the container is gone (a job ending after it) goes to the system log only.
    std::weak_ptr<const void> m_containerLifetime;
    const QLoggingCategory *m_systemLog;
};

} // namespace Lumora
