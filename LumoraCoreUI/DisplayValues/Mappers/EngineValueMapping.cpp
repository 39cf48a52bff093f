/*
 * Widens a Latin-1 report text to a QString and passes it to the error reporting.
 */
#include "LumoraCoreUI/DisplayValues/Mappers/EngineValueMapping.h"

#include "LumoraCore/Sentry/ReportHelper.h"

namespace Lumora {

void reportUnexpectedValue(const char *text, QuorvantixDI::SimpleResolvable &container)
{
    ReportHelper::reportToSentryIfProd(QString::fromLatin1(text), container);
}

} // namespace Lumora
