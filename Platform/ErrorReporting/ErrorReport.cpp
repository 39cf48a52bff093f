/*
 * Maps each report level to its lowercase wire name.
 */
#include "Platform/ErrorReporting/ErrorReport.h"

namespace Platform {

QString reportLevelName(ReportLevel level)
{
    switch (level) {
    case ReportLevel::debug:
        return QStringLiteral("debug");
    case ReportLevel::info:
        return QStringLiteral("info");
    case ReportLevel::warning:
        return QStringLiteral("warning");
    case ReportLevel::error:
        return QStringLiteral("error");
    case ReportLevel::fatal:
        return QStringLiteral("fatal");
    }
    // Reached only by a value outside the enumerators, such as a cast integer, which is then
    // reported as "info".
    return QStringLiteral("info");
}

} // namespace Platform
