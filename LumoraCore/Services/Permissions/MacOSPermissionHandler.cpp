/*
 * Picks the checker for a permission and forwards the question to it. Both public methods go
 * through authorizationChecker, which builds a new checker per call and keeps none.
 */
#include "LumoraCore/Services/Permissions/MacOSPermissionHandler.h"

#include "LumoraCore/Services/Permissions/EndpointSecurityExtensionChecker.h"
#include "LumoraCore/Services/Permissions/FullDiskChecker.h"

namespace Lumora {

MacOSPermissionHandler::MacOSPermissionHandler(std::shared_ptr<MacOSPermissionsProviding> permissionsProvider,
                                               QuorvantixDI::SimpleResolvable *container)
    : m_permissionsProvider(std::nullopt, std::nullopt, container),
      m_injectedPermissionsProvider(std::move(permissionsProvider))
{
}

QCoro::Task<bool> MacOSPermissionHandler::isAuthorized(MacOSPermission permission) const
{
    // The checker is released when this statement ends, possibly before the task finishes; that
    // works because the task holds the provider itself.
    return authorizationChecker(permission)->hasAccess();
}

std::optional<QUrl> MacOSPermissionHandler::systemPreferencesURL(MacOSPermission permission) const
{
    // Building the checker also obtains the provider, though only the stored link is read.
    return authorizationChecker(permission)->systemPreferencesURL();
}

std::shared_ptr<AuthorizationChecker> MacOSPermissionHandler::authorizationChecker(MacOSPermission permission) const
{
    // The container's provider is looked up only when none was injected.
    std::shared_ptr<MacOSPermissionsProviding> provider =
        m_injectedPermissionsProvider ? m_injectedPermissionsProvider : m_permissionsProvider.wrappedValue();
    switch (permission) {
    case MacOSPermission::fullDiskAccess:
        return std::make_shared<FullDiskChecker>(std::move(provider));
    // Leaves the switch for the return below, which also serves as the fallback for a value
    // outside the enum.
    case MacOSPermission::endpointSecurityExtension:
        break;
    }
    return std::make_shared<EndpointSecurityExtensionChecker>(std::move(provider));
}

} // namespace Lumora
