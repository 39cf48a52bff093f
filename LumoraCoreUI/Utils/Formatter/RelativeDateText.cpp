/*
 * Writes the distance between two moments as short localized text with a single unit.
 * abbreviatedRelativeText() puts both ends on one UTC offset and orders them, so that
 * largestUnit() gets the earlier one first. The direction comes back as the sign of the count
 * given to ICU.
 */
#include "LumoraCoreUI/Utils/Formatter/RelativeDateText.h"

#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

#include <array>
#include <utility>

namespace Lumora {

namespace {

constexpr qint64 kMinute = 60;
constexpr qint64 kHour = 60 * kMinute;
constexpr qint64 kDay = 24 * kHour;
constexpr qint64 kWeek = 7 * kDay;

// The largest non-zero unit of the calendar difference from `earlier` to `later` (earlier <=
// later) with its count, or seconds and 0 when they are equal.
std::pair<URelativeDateTimeUnit, qint64> largestUnit(const QDateTime &earlier, const QDateTime &later)
{
    qint64 months =
        qint64(later.date().year() - earlier.date().year()) * 12 + (later.date().month() - earlier.date().month());
    // Counting calendar months alone can overshoot: 31 January to 1 March counts 2, but two months
    // on is 31 March, after the later date, so 1 remains.
    if (months > 0 && earlier.addMonths(int(months)) > later)
        --months;
    qint64 seconds = earlier.addMonths(int(months)).secsTo(later);

    // Each entry holds what the larger units leave over. With no whole month, 90,000 seconds give
    // 0 weeks, 1 day and 1 hour; the first non-zero entry wins, so the result is 1 day.
    const std::array<std::pair<URelativeDateTimeUnit, qint64>, 7> units{{
        {UDAT_REL_UNIT_YEAR, months / 12},
        {UDAT_REL_UNIT_MONTH, months % 12},
        {UDAT_REL_UNIT_WEEK, seconds / kWeek},
        {UDAT_REL_UNIT_DAY, seconds % kWeek / kDay},
        {UDAT_REL_UNIT_HOUR, seconds % kDay / kHour},
        {UDAT_REL_UNIT_MINUTE, seconds % kHour / kMinute},
        {UDAT_REL_UNIT_SECOND, seconds % kMinute},
    }};
    for (const auto &unit : units) {
        if (unit.second != 0)
            return unit;
    }
    return {UDAT_REL_UNIT_SECOND, 0};
}

} // namespace

QString abbreviatedRelativeText(const QDateTime &date, const QDateTime &now, const QLocale &locale)
{
    // One fixed offset for both ends, so a daylight-saving change between them shifts nothing.
    const int offset = now.toLocalTime().offsetFromUtc();
    const QDateTime localDate = date.toOffsetFromUtc(offset);
    const QDateTime localNow = now.toOffsetFromUtc(offset);
    const bool past = localDate <= localNow;
    const auto [unit, count] = past ? largestUnit(localDate, localNow) : largestUnit(localNow, localDate);

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toLatin1().constData());
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_SHORT, UDISPCTX_CAPITALIZATION_NONE,
                                             status);
    icu::UnicodeString text;
    // A negative count selects the past wording: -5 with minutes reads as five minutes ago.
    formatter.formatNumeric(double(past ? -count : count), unit, text, status);
    // ICU calls do nothing once status holds a failure, so this one check covers both the
    // constructor and the formatting.
    if (U_FAILURE(status))
        return locale.toString(date, QLocale::ShortFormat);
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

} // namespace Lumora
