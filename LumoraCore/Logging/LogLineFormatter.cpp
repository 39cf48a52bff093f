/*
 * Builds a log line's text by plain arithmetic on milliseconds since the epoch. The moment is
 * shifted by the zone's offset and split into whole days and a rest within the day, and the parts
 * are appended as padded digits. The offset is kept with the span of time it holds for, so the
 * zone is asked again only for a moment outside that span.
 */
#include "LumoraCore/Logging/LogLineFormatter.h"

namespace Lumora {

namespace {

constexpr qint64 kMillisecondsPerDay = 86'400'000;

// Digits come out lowest first, so they are gathered in a buffer and appended backwards. The width
// is a minimum: 7 at width 3 gives "007", while 12345 at width 4 stays whole. The value must not
// be negative.
void appendDigits(QString &out, qint64 value, int width)
{
    char digits[20];
    int count = 0;
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 && count < 20);
    for (int pad = count; pad < width; ++pad)
        out.append(u'0');
    while (count > 0)
        out.append(QLatin1Char(digits[--count]));
}

// Days since 1970-01-01 to a proleptic Gregorian civil date.
void civilFromDays(qint64 days, qint64 &year, int &month, int &day)
{
    // The shift makes years start in March, which puts the leap day at the end. Day 0 becomes
    // 719468: era 4, year 369 of it, day 306, shifted month 10, hence 1 January 1970.
    days += 719468;
    const qint64 era = (days >= 0 ? days : days - 146096) / 146097;
    const qint64 dayOfEra = days - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

LogLineFormatter::LogLineFormatter(const QTimeZone &timeZone) : m_dateTimeZone(timeZone)
{
}

int LogLineFormatter::offsetSecondsAt(qint64 utcMilliseconds) const
{
    // The span includes its start and excludes its end. It begins as 1 to 0, which holds no
    // moment, so the first call asks the zone.
    if (utcMilliseconds >= m_cachedFrom && utcMilliseconds < m_cachedUntil)
        return m_cachedOffset;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(utcMilliseconds, Qt::UTC);
    m_cachedOffset = m_dateTimeZone.offsetFromUtc(at);
    m_cachedFrom = std::numeric_limits<qint64>::min();
    m_cachedUntil = std::numeric_limits<qint64>::max();
    if (m_dateTimeZone.hasTransitions()) {
        // previousTransition looks strictly before its argument; the extra millisecond lets a
        // transition exactly at this moment count as the start of the span.
        const auto previous = m_dateTimeZone.previousTransition(at.addMSecs(1));
        const auto next = m_dateTimeZone.nextTransition(at);
        // With no earlier transition known, the span starts at this very moment, and anything
        // before it asks the zone again.
        m_cachedFrom = previous.atUtc.isValid() ? previous.atUtc.toMSecsSinceEpoch() : utcMilliseconds;
        if (next.atUtc.isValid())
            m_cachedUntil = next.atUtc.toMSecsSinceEpoch();
    }
    return m_cachedOffset;
}

void LogLineFormatter::appendDate(QString &out, const QDateTime &date) const
{
    const qint64 utc = date.toMSecsSinceEpoch();
    const qint64 local = utc + qint64(offsetSecondsAt(utc)) * 1000;
    qint64 days = local / kMillisecondsPerDay;
    qint64 inDay = local % kMillisecondsPerDay;
    // Division rounds towards zero, so moments before 1970 need a correction: -1 ms gives day 0
    // and rest -1, which becomes day -1 at 23:59:59:999.
    if (inDay < 0) {
        inDay += kMillisecondsPerDay;
        --days;
    }
    qint64 year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    appendDigits(out, year, 4);
    out.append(u'-');
    appendDigits(out, month, 2);
    out.append(u'-');
    appendDigits(out, day, 2);
    out.append(u' ');
    appendDigits(out, inDay / 3'600'000, 2);
    out.append(u':');
    appendDigits(out, inDay / 60'000 % 60, 2);
    out.append(u':');
    appendDigits(out, inDay / 1000 % 60, 2);
    out.append(u':');
    appendDigits(out, inDay % 1000, 3);
}

QString LogLineFormatter::formatDate(const QDateTime &date) const
{
    QString out;
    appendDate(out, date);
    return out;
}

QString LogLineFormatter::format(const LogEvent &event) const
{
    QString line;
    // The fixed parts take 35 characters, 23 of them the date, which leaves 13 of the 48 for the
    // line number.
    line.reserve(48 + event.threadID.size() + event.file.size() + event.message.size());
    appendDate(line, event.date);
    line.append(u" [");
    line.append(event.level.logLetter());
    line.append(u"] (");
    line.append(event.threadID);
    line.append(u") ");
    line.append(event.file);
    line.append(u':');
    appendDigits(line, qint64(event.line), 1);
    line.append(u" - ");
    line.append(event.message);
    return line;
}

} // namespace Lumora
