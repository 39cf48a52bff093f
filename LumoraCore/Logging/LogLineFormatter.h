#pragma once

#include "LumoraCore/Logging/LogEvent.h"

#include <QTimeZone>

#include <limits>

namespace Lumora {

// Turns an event into its log-file line (without the line feed):
// "yyyy-MM-dd HH:mm:ss:SSS [L] (threadID) file:line - message", the date in the time zone given
// at creation. The writer thread formats every line, so dates are formatted by hand with the
// zone's offset cached until its next transition, not through QDateTime::toString.
// Not thread-safe: one formatter per thread.
class LogLineFormatter {
public:
    explicit LogLineFormatter(const QTimeZone &timeZone);

    QString format(const LogEvent &event) const;
    // Only the date part, as it starts the line.
    QString formatDate(const QDateTime &date) const;

private:
    int offsetSecondsAt(qint64 utcMilliseconds) const;
    void appendDate(QString &out, const QDateTime &date) const;

    QTimeZone m_dateTimeZone;
    mutable int m_cachedOffset = 0;
    mutable qint64 m_cachedFrom = 1;
    mutable qint64 m_cachedUntil = 0;
};

} // namespace Lumora
