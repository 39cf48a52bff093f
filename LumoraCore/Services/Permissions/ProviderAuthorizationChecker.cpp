/*
 * Fetches the permission facts and applies the checker's test to them; no facts means not granted.
 */
#include "LumoraCore/Services/Permissions/ProviderAuthorizationChecker.h"

namespace Lumora {

namespace {

// A free function with by-value parameters, so the running task does not depend on the checker's
// lifetime.
QCoro::Task<bool> granted(std::shared_ptr<MacOSPermissionsProviding> provider,
                          bool (*grant)(const UtilityCheckMacOsPermissionsResponse &))
{
    const std::optional<UtilityCheckMacOsPermissionsResponse> permissions = co_await provider->fetchPermissions();
    co_return permissions &&grant(*permissions);
}

} // namespace

QCoro::Task<bool> ProviderAuthorizationChecker::hasAccess() const
{
    return granted(m_permissionsProvider, m_grant);
}

} // namespace Lumora
