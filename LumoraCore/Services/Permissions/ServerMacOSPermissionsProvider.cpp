/*
 * Asks the engine for the permission facts through UtilityJobs and turns a failure into a logged
 * error and an empty result.
 */
#include "LumoraCore/Services/Permissions/ServerMacOSPermissionsProvider.h"

#include "QuorvantixDI/SimpleResolver.h"

#include "LumoraCore/Logging/Logger.h"
#include "LumoraCore/ServerBridge/Jobs/UtilityJobs.h"

namespace Lumora {

namespace {

// Takes the container rather than the provider object, so the task does not use the latter; the
// container must outlive the task.
QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> askEngine(QuorvantixDI::SimpleResolvable *container)
{
    try {
        co_return co_await UtilityJobs(container).checkMacOsPermissions();
    } catch (const std::exception &error) {
        Logger(Logger::generalCategory(), *container)
            .error(QLatin1String(kPermissionsCheckFailed) + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<UtilityCheckMacOsPermissionsResponse>> ServerMacOSPermissionsProvider::fetchPermissions()
{
    return askEngine(m_container);
}

} // namespace Lumora
