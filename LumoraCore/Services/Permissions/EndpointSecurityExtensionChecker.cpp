/*
 * Supplies the base checker with the extension's settings page and a test that reads only
 * nimbraExtEnabled; the full disk access flags do not affect the answer.
 */
#include "LumoraCore/Services/Permissions/EndpointSecurityExtensionChecker.h"

#include "LumoraCore/Constants/SystemPreferencesURL.h"

namespace Lumora {

EndpointSecurityExtensionChecker::EndpointSecurityExtensionChecker(
    std::shared_ptr<MacOSPermissionsProviding> permissionsProvider)
    : ProviderAuthorizationChecker(
          SystemPreferencesURL::endpointSecurityExtension(), std::move(permissionsProvider),
          [](const UtilityCheckMacOsPermissionsResponse &permissions) { return permissions.nimbraExtEnabled; })
{
}

} // namespace Lumora
