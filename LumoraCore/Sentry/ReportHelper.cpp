/*
 * Sends one message down two paths in turn: an error line from the general logger, then a capture
 * by the error-reporting client injected from the same container.
 */
#include "LumoraCore/Sentry/ReportHelper.h"

#include "LumoraCore/Logging/Logger.h"
#include "Platform/ErrorReporting/ErrorReportingClient.h"
#include "QuorvantixDI/InjectService.h"

namespace Lumora {

void ReportHelper::reportToSentryIfProd(const QString &message, QuorvantixDI::SimpleResolvable &container)
{
    Logger(Logger::generalCategory(), container).error(message);
    QuorvantixDI::InjectService<Platform::ErrorReportingClient> client(std::nullopt, std::nullopt, &container);
    client->captureMessage(message);
}

} // namespace Lumora
