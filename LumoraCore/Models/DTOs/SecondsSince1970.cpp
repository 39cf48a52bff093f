#include "LumoraCore/Models/DTOs/SecondsSince1970.h"

#include <cmath>

namespace Lumora {

QDateTime dateFromSecondsSince1970(double seconds)
{
    // Rounded half away from zero; 2^63 is exact as a double, the largest qint64 is not.
    const double milliseconds = std::round(seconds * 1000.0);
    constexpr double kBound = 9223372036854775808.0;
    if (!(milliseconds > -kBound && milliseconds < kBound))
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(milliseconds), Qt::UTC);
}

} // namespace Lumora
