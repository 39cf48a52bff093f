// The engine's log level into the front end's; unexpected engine values are reported.
#include "LumoraCore/Logging/LogLevel.h"
#include "LumoraCore/Sentry/ReportHelper.h"
#include "QuorvantixDI/SimpleResolver.h"

namespace Lumora {

namespace {
// The engine enumeration's end marker.
constexpr qint32 kLmcLogLevelEnumEnd = 5;
const QString kEnumEndReport = QStringLiteral("LogLevel init received LMC.LogLevel.EnumEnd case");
const QString kUnknownReport = QStringLiteral("LogLevel init received @unknown case");
} // namespace

LogLevel LogLevel::fromLmc(qint32 lmcLogLevel, QuorvantixDI::SimpleResolvable &container)
{
    if (const auto level = fromRawValue(lmcLogLevel))
        return *level;
    ReportHelper::reportToSentryIfProd(lmcLogLevel == kLmcLogLevelEnumEnd ? kEnumEndReport : kUnknownReport, container);
    return info;
}

} // namespace Lumora
