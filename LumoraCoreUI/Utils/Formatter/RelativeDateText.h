#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

namespace Lumora {

// The locale's short numeric relative text for `date` seen from `now`: "3 min. ago",
// "in 2 hr." in English. The unit is the largest non-zero one of the calendar difference in
// years, months, weeks, days, hours, minutes and seconds (truncated, never rounded up), taken
// in the local time zone's offset at `now`.
QString abbreviatedRelativeText(const QDateTime &date, const QDateTime &now, const QLocale &locale);

} // namespace Lumora
