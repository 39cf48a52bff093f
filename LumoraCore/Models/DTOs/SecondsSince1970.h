#pragma once

#include <QDateTime>

namespace Lumora {

// The engine's seconds since 1970-01-01 00:00 UTC as a date to the millisecond. A number that is
// not finite or lies beyond what a date holds (some 292 million years either way) gives an
// invalid date: no date at all rather than an overflowed, made-up one.
QDateTime dateFromSecondsSince1970(double seconds);

} // namespace Lumora
